#pragma once
// A bot that plays the play scene: it flies the ship through its actions
// (move, fire main, special and wormhole; Player::Intend), whatever keys the
// player bound to them, keeping its distance from enemies, slipping
// out of the path of hostile bullets (under fire it looks ahead along each
// heading the keys give and takes the safest), staying off the walls and
// collecting coins (and hearts when hurt) when it is safe, and moving out
// from behind obstacles that block its line of fire. It aims with the
// mouse at the nearest enemy that shoots back, holds the main weapon's button
// while that enemy is in reach (in bursts, so the energy can recover), fires
// the special weapon at a boss or a crowd once charged, and the wormhole by
// its kind: deflect and rebound against incoming fire, the annihilate pair
// toward an enemy in reach (the ship faces it, so they stand between), the
// teleport pair across and behind the line of fire while no hostile fire is
// near (so what it moves misses the ship). Between levels
// it shops (see Shop). When the ship is lost it closes the game-over screen.
// A first-play guide that stops the clock it closes with a click on its
// button (the object named kGuideCloseButton), as a player would.
//
// It reads the scene and asks for actions, aims with the mouse as a desktop
// player does and shops with the keys the screens answer, so a seed replays
// the same run.
#include <functional>
#include <vector>

#include "combat/player.h"
#include "frame/run_record.h"
#include "platform/component.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/object.h"

namespace rift {

class BulletBase;
class EnemyBase;
class GoldCoinOrHeart;
class World;

class AutoplayBot : public Component {
 public:
  // Distance the bot keeps from ordinary enemies (within these bounds, by
  // the main weapon's reach) and at least from bosses; it closes in on the
  // nearest enemy when that is beyond the reach.
  static constexpr float kKeepAwayMin = 3.5f;
  static constexpr float kKeepAway = 6.f;
  static constexpr float kKeepAwayBoss = 7.f;
  // The ship's auto-aim looks this far; the bot fires no farther.
  static constexpr float kAimRadius = 10.f;
  // Ships without a weapon count as this much farther when choosing a target.
  static constexpr float kHarmlessPenalty = 6.f;
  // Beyond this distance from the middle the bot circles back inward.
  static constexpr float kTurnBackRadius = 7.f;
  // Bullets that would pass this close within this many seconds are dodged.
  static constexpr float kDodgeWidth = 1.1f;
  static constexpr float kDodgeHorizon = 1.3f;
  // Under fire the bot tries each of the keyboard's eight headings and
  // standing still, following the ship and the bullets ahead in steps of
  // this many seconds, and takes the heading that the fewest would hit (a
  // bullet counts as a hit when it passes within kHitClearance of the ship's
  // centre); among equally safe headings, the one nearest its wish.
  static constexpr float kLookAheadStep = 0.1f;
  static constexpr float kHitClearance = 0.6f;
  // A bot that wants to move and has stayed within kStuckDistance for
  // kStuckSeconds breaks away for kSlideSeconds (see Unstick).
  static constexpr float kStuckDistance = 0.3f;
  static constexpr float kStuckSeconds = 2.f;
  static constexpr float kSlideSeconds = 1.5f;
  // The bot stays this far inside the arena's edge when it can.
  static constexpr float kWallMargin = 4.f;
  // The main weapon lets go when the energy cannot pay for a shot, and comes
  // back once it pays for this many (or holds this share of the bar).
  static constexpr float kBurstShots = 4.f;
  static constexpr float kEnergyResume = 0.7f;
  // A teleport pair is launched once the ship faces within this cosine of
  // the heading AcrossFire gives, or given up after this many seconds.
  static constexpr float kAcrossFacing = 0.94f;
  static constexpr float kLayingPatience = 0.6f;
  static constexpr float kLayRetrySeconds = 2.f;
  // No hostile bullet may be this near when a teleport pair goes up.
  static constexpr float kQuietRadius = 7.f;
  // Room the bot leaves between its line of fire and an obstacle.
  static constexpr float kLineMargin = 0.4f;
  // Seconds between looks for the scene's bullets and pickups.
  static constexpr float kRescanSeconds = 0.25f;
  // A rebound wormhole goes up when a bullet would land within this time.
  static constexpr float kShieldHorizon = 0.8f;
  // A level in which no enemy has lost hit points for this many seconds is
  // stalled (say, support drones that never fire, behind an obstacle or a
  // wormhole pair that takes every shot): the bot then holds its wormholes,
  // steps out of the obstacle's shadow and closes in on its target until a
  // hit lands, so every level ends.
  static constexpr float kStallSeconds = 20.f;
  // Seconds the game-over screen is shown before the bot closes it.
  static constexpr float kGameOverPause = 2.f;
  // The name of the first-play guide's close button.
  static constexpr const char* kGuideCloseButton = "CloseXinshou";

  // Seconds the bot looks at the upgrade screen before its first key, and
  // between keys.
  static constexpr float kShopFirstLook = 0.6f;
  static constexpr float kShopKeyPause = 0.15f;

  // Whether the bot buys on the upgrade screen; off, it leaves at once (to
  // measure what buying is worth).
  static inline bool buysUpgrades = true;
  // Whether the bot's ship is kept from losing hit points (to time how long
  // each boss takes to fall to its guns).
  static inline bool cannotBeHurt = false;
  // Whether the bot leaves the ship alone in play (how long does a ship
  // nobody flies last?).
  static inline bool idles = false;
  // Whether the bot holds the main weapon's button whenever a target is in
  // reach, energy or not (what a held trigger delivers).
  static inline bool holdsTrigger = false;

  // The movement the bot wants this frame (not normalised), from what it
  // sees; exposed for tests.
  Vector2 DesiredMove() const { return desired_; }
  // The level has stood still for kStallSeconds (see there).
  bool stalled() const { return stalled_; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  struct Threat {
    int count = 0;          // bullets on course to hit
    float soonest = 1e9f;   // seconds to the nearest of them
  };

  void Look(const Player& ship);
  Vector2 AvoidEnemies(Vector2 at, float reach);
  Vector2 Dodge(Vector2 at, Threat& threat);
  Vector2 Collect(Vector2 at, float hpFraction, float reach) const;
  Vector2 ClearLineOfFire(Vector2 at, const EnemyBase* target) const;
  static Vector2 AvoidWalls(Vector2 at);
  // A sideways push while the bot is held in place against its wish.
  Vector2 Unstick(Vector2 at);
  void Steer(Vector2 move);
  // The heading to steer while bullets are on course (see kLookAheadStep).
  Vector2 SafestHeading(Vector2 at, float speed, Vector2 wish) const;
  // How badly the bullets in flight would hit a ship leaving `at` with this
  // velocity: sooner hits weigh more.
  float HitsAlong(Vector2 at, Vector2 velocity) const;
  EnemyBase* ChooseTarget(Vector2 at) const;
  void Aim(Vector2 target);
  void Fire(const Player& ship, EnemyBase* target, float reach, const Threat& threat);
  // Whether to launch the wormhole now, by its kind.
  bool WantsWormhole(const Player& ship, bool inReach, const Threat& threat) const;
  // Notes whether the level moved on this frame; true once it has stood
  // still for kStallSeconds.
  bool Stalled();
  // A unit heading across and behind the line from `at` to `enemy` (half
  // turned away from it), on the side of the arena's middle.
  static Vector2 AcrossFire(Vector2 at, Vector2 enemy);
  bool HostileFireWithin(Vector2 at, float radius) const;
  // Turns the ship across the line of fire and launches the teleport pair
  // once it faces that way (see the .cpp).
  void LayTeleportPair(const Player& ship, Vector2 enemy, bool wanted);
  void CloseGameOver();
  void CloseGuide();
  // The buying policy on the upgrade screen: of the offers the gold covers,
  // the main weapon's long-range damage, hit points, attack and energy
  // recovery first, then the ship's other upgrades, then the wormhole's,
  // then weapons, the cheapest first within each group, keeping no gold back,
  // until none is left; then it leaves for the next level. It moves the keyboard's choice with
  // the arrow keys and buys with Enter, as a player would.
  void Shop(GameObject& screenObject);
  void Tap(KeyCode key);

  std::vector<Handle<BulletBase>> allBullets_;
  std::vector<Handle<GoldCoinOrHeart>> allPickups_;
  float rescanIn_ = 0.f;
  std::vector<EnemyBase*> enemies_;
  std::vector<BulletBase*> bullets_;
  std::vector<GoldCoinOrHeart*> pickups_;
  EnemyBase* nearest_ = nullptr;
  float nearestDistance_ = 1e9f;
  Vector2 desired_;
  Player::Intent intent_;  // what the bot asks of the ship this frame
  float gameOverShown_ = 0.f;
  float shopWait_ = 0.f;  // until the next key on the upgrade screen
  bool recharging_ = false;
  bool layingPair_ = false;  // turning to lay a teleport pair
  float layingFor_ = 0.f;
  float layRetryIn_ = 0.f;  // until the next try after a turn given up
  Vector2 stillAt_;         // where the bot has been held since stillFor_ began
  float stillFor_ = 0.f;
  float slideFor_ = 0.f;
  Vector2 slide_;           // the way of the running slide
  int slides_ = 0;
  float orbitSign_ = 1.f;  // which way the bot circles
  long progressMark_ = -1;  // live enemies' hit points and count, last seen
  float stalledFor_ = 0.f;  // seconds since the mark last changed
  bool stalled_ = false;
};

// Lets the game play itself: from the home scene it starts a run, puts the
// bot into every play scene, and once the bot has closed the game-over screen
// and the home scene is back, starts the next run, until `runs` runs are
// over; then it reports itself finished.
class AutoplayDirector : public Component {
 public:
  // Seconds on the home screen before the bot presses start.
  static constexpr float kStartDelay = 0.5f;

  explicit AutoplayDirector(int runs = 1) : runs_(runs < 1 ? 1 : runs) {}

  bool finished() const { return finished_; }
  int runsEnded() const { return runsEnded_; }
  // A run has started and is not over yet.
  bool runInProgress() const { return played_; }
  // Called with the record of each run as it ends (back on the home scene).
  std::function<void(const RunRecord&)> onRunEnded;

 protected:
  void Update() override;

 private:
  int runs_;
  int runsEnded_ = 0;
  float homeTime_ = 0.f;
  bool started_ = false;
  bool played_ = false;
  bool finished_ = false;
  Handle<AutoplayBot> bot_;
};

// Adds the director for `runs` runs on an object that survives scene loads.
AutoplayDirector* InstallAutoplay(World& world, int runs = 1);

}  // namespace rift
