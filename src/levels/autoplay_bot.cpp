#include "levels/autoplay_bot.h"

#include <algorithm>
#include <cmath>

#include "combat/enemy_base.h"
#include "combat/player.h"
#include "frame/runtime_data_model.h"
#include "levels/in_upgrade_screen.h"
#include "levels/level_mgr.h"
#include "levels/scene_flow.h"
#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/world.h"
#include "weapons/bullet_base.h"
#include "weapons/gold_coin_or_heart.h"
#include "weapons/player_weapon.h"
#include "weapons/zhang_ai_wu.h"

namespace rift {
namespace {

// Wishes to move weaker than this leave the keys up.
constexpr float kSteerDeadZone = 0.15f;
// A ship at this fraction of its hit points goes for hearts.
constexpr float kHurt = 0.6f;
// Enemies this close make picking up coins unsafe.
constexpr float kSafeToCollect = 5.f;
// The special weapon waits for a boss or for this many enemies near.
constexpr int kCrowd = 3;
constexpr float kCrowdRadius = 8.f;

// The bot's order of preference on the upgrade screen (1 first; 0 never):
// what makes its main weapon hit harder and longer and its ship last, then
// the rest of the ship's upgrades, then the wormhole's, and last a main or
// special weapon: gold that no upgrade on the screen takes would otherwise
// lie idle, and it fights with any of them. It keeps its wormhole, whose
// upgrades it has been buying (and another kind laid in a hurry would move
// hostile fire onto the ship). It fights from beyond 3.5 m, so the bonus against
// near enemies (2 m and closer) would never pay and ranks with the rest.
// A teleport pair stands where it was laid and moves hostile fire too, so
// with one the bot never makes its holes bigger or longer lived.
int ShopRank(const IInUpgradeScreen::Card& card, bool teleport) {
  constexpr std::string_view kWiderHoles[] = {"虫洞的体积增加n%", "虫洞的持续时间增加n%", "虫洞影响5次后,延长n%持续时间",
                                              "发射后,生效5次时体积变大n%"};
  constexpr std::string_view kFirst[] = {"主武器对远距离的敌人造成额外n%伤害", "生命值提升n%,恢复10%生命值", "攻击力提升n%",
                                         "每秒能量恢复n", "能量恢复间隔n秒"};
  if (card.kind == UpgradeItemType::无) return 0;
  if (card.kind == UpgradeItemType::装备) return card.slot == PlayerWeaponType::虫洞武器 ? 0 : 4;
  for (std::string_view key : kFirst)
    if (card.key == key) return 1;
  if (teleport)
    for (std::string_view key : kWiderHoles)
      if (card.key == key) return 0;
  return card.kind == UpgradeItemType::飞机 ? 2 : 3;
}

}  // namespace

void AutoplayBot::OnDisable() {
  intent_ = {};
  if (Player* ship = Player::instance.get()) ship->Intend(intent_);
}

void AutoplayBot::Update() {
  if (Time::timeScale() <= 0.f) {
    CloseGuide();
    return;
  }
  LevelMgr* levels = LevelMgr::Instance();
  Player* ship = Player::instance.get();
  if (levels && levels->gameState == GameState::PlayerDead) {
    intent_ = {};
    if (ship) ship->Intend(intent_);
    CloseGameOver();
    return;
  }
  if (!ship || ship->isDead) return;
  if (cannotBeHurt) ship->isLockHP = true;
  if (idles) return;
  if (GameObject* screen = levels ? levels->InUpgradePanel.get() : nullptr; screen && screen->activeSelf()) Shop(*screen);
  else shopWait_ = kShopFirstLook;

  Look(*ship);
  const Vector2 at = ship->transform()->position();
  const auto model = ship->runtimeDataModel;
  const float hpFraction =
      model && model->PlayerMaxHP.Value() > 0
          ? static_cast<float>(model->PlayerHP.Value()) / static_cast<float>(model->PlayerMaxHP.Value())
          : 1.f;
  Threat threat;
  const PlayerWeapon* gun = ship->mainWeapon.get();
  const float reach = gun && gun->range > 0.f ? gun->range : kKeepAway;
  EnemyBase* target = ChooseTarget(at);
  desired_ = AvoidEnemies(at, reach) + Dodge(at, threat) + Collect(at, hpFraction, reach) + AvoidWalls(at) +
             ClearLineOfFire(at, target);
  desired_ += Unstick(at);
  stalled_ = Stalled();
  if (stalled_ && target) {
    // First out from behind an obstacle in the line of fire, then straight
    // at the target, to the near edge of the keeping distance.
    const Vector2 toward = target->transform()->position() - at;
    const Vector2 clear = ClearLineOfFire(at, target);
    if (clear.sqrMagnitude() > 0.f) desired_ = clear.normalized() + toward.normalized() * 0.3f;
    else desired_ = toward.magnitude() > kKeepAwayMin ? toward.normalized() : Vector2{};
    Threat counted;  // `threat` has them already
    desired_ += Dodge(at, counted) * 0.5f;
  }
  Steer(threat.count > 0 ? SafestHeading(at, ship->Speed(), desired_) : desired_);
  if (target)
    Aim(layingPair_ ? at + AcrossFire(at, target->transform()->position()) * 3.f : target->transform()->position());
  Fire(*ship, target, std::min(reach, kAimRadius), threat);
  ship->Intend(intent_);
}

bool AutoplayBot::Stalled() {
  long mark = static_cast<long>(enemies_.size());
  for (const EnemyBase* e : enemies_) mark += e->HP();
  if (enemies_.empty() || mark != progressMark_) {
    progressMark_ = mark;
    stalledFor_ = 0.f;
    return false;
  }
  stalledFor_ += Time::deltaTime();
  return stalledFor_ >= kStallSeconds;
}

void AutoplayBot::Look(const Player& ship) {
  enemies_.clear();
  nearest_ = nullptr;
  nearestDistance_ = 1e9f;
  const Vector2 at = ship.transform()->position();
  if (LevelMgr* levels = LevelMgr::Instance()) {
    for (const Handle<EnemyBase>& handle : levels->livedEnemy) {
      EnemyBase* e = handle.get();
      if (!e || !e->gameObject()->activeInHierarchy()) continue;
      enemies_.push_back(e);
      const float d = Vector2::Distance(e->transform()->position(), at);
      if (d < nearestDistance_) {
        nearestDistance_ = d;
        nearest_ = e;
      }
    }
  }
  // Bullets and pickups are pooled: they stay in the scene, so the bot
  // looks for them now and then and checks each frame which are out.
  rescanIn_ -= Time::deltaTime();
  if (rescanIn_ <= 0.f) {
    rescanIn_ = kRescanSeconds;
    allBullets_.clear();
    for (BulletBase* b : world().FindObjectsOfType<BulletBase>(true)) allBullets_.emplace_back(b);
    allPickups_.clear();
    for (GoldCoinOrHeart* p : world().FindObjectsOfType<GoldCoinOrHeart>(true)) allPickups_.emplace_back(p);
  }
  bullets_.clear();
  for (const Handle<BulletBase>& h : allBullets_)
    if (BulletBase* b = h.get(); b && b->isActiveAndEnabled() && b->OwnerType() != CharaType::player)
      bullets_.push_back(b);
  pickups_.clear();
  for (const Handle<GoldCoinOrHeart>& h : allPickups_)
    if (GoldCoinOrHeart* p = h.get(); p && p->isActiveAndEnabled()) pickups_.push_back(p);
}

Vector2 AutoplayBot::AvoidEnemies(Vector2 at, float reach) {
  // Stand off at a good part of the main weapon's reach, never so close that
  // short-range ships can close in.
  const float keepAway = Mathf::Clamp(reach * 0.7f, kKeepAwayMin, kKeepAway);
  Vector2 move;
  for (EnemyBase* e : enemies_) {
    const Vector2 away = at - e->transform()->position();
    const float d = away.magnitude();
    const float keep = e->IsBoss() ? std::max(keepAway, kKeepAwayBoss) : keepAway;
    if (d < keep && d > 1e-4f) move += away / d * ((keep - d) / keep * 1.6f);
  }
  if (!nearest_) return move;
  const Vector2 toward = nearest_->transform()->position() - at;
  if (nearestDistance_ > reach * 0.85f) {
    // Out of reach of the guns: close in on the nearest one.
    move += toward.normalized() * 0.8f;
  } else {
    // Circle it. The turn is kept until it leads toward a wall, so backing
    // off never ends in a corner and the bot does not dither in the middle.
    Vector2 tangent = Vector2{-toward.y, toward.x}.normalized() * orbitSign_;
    if (at.magnitude() > kTurnBackRadius && Vector2::Dot(tangent, -at) < 0.f) {
      orbitSign_ = -orbitSign_;
      tangent = -tangent;
    }
    move += tangent * 0.7f;
  }
  // A light pull to the middle keeps room to move in every direction.
  move += -at / LevelMgr::kArenaHalf * 0.4f;
  return move;
}

Vector2 AutoplayBot::Dodge(Vector2 at, Threat& threat) {
  Vector2 move;
  for (BulletBase* b : bullets_) {
    const float speed = b->Movespeed();
    if (speed <= 0.f) continue;
    const Vector2 dir = b->transform()->up();
    const Vector2 rel = at - b->transform()->position();
    const float along = Vector2::Dot(rel, dir);
    const float t = along / speed;
    if (t <= 0.f || t > kDodgeHorizon) continue;
    Vector2 side = rel - dir * along;  // from the bullet's path to the ship
    const float miss = side.magnitude();
    if (miss > kDodgeWidth) continue;
    ++threat.count;
    threat.soonest = std::min(threat.soonest, t);
    // Step off the path on the side the ship already is; dead centre goes left.
    if (miss < 1e-3f) side = Vector2{-dir.y, dir.x};
    move += side.normalized() * ((kDodgeWidth - miss + 0.4f) * (kDodgeHorizon - t + 0.2f) * 2.5f);
  }
  return move;
}

Vector2 AutoplayBot::Collect(Vector2 at, float hpFraction, float reach) const {
  // Fighting comes first: an enemy too near, or one still to be reached.
  if (nearest_ && (nearestDistance_ < kSafeToCollect || nearestDistance_ > reach * 0.85f)) return {};
  const GoldCoinOrHeart* best = nullptr;
  float bestDistance = 1e9f;
  for (const GoldCoinOrHeart* p : pickups_) {
    if (p->isPicked) continue;  // already on its way
    if (p->isHeart && hpFraction > kHurt) continue;
    // Drops outside the arena can be had only from near its edge.
    const Vector2 q = p->transform()->position();
    const float reachable = LevelMgr::kArenaHalf + GoldCoinOrHeart::kPickDistance * 0.8f;
    if (std::fabs(q.x) > reachable || std::fabs(q.y) > reachable) continue;
    const float d = Vector2::Distance(p->transform()->position(), at);
    if (d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  if (!best) return {};
  return (best->transform()->position() - at).normalized() * (best->isHeart ? 1.4f : 0.9f);
}

Vector2 AutoplayBot::ClearLineOfFire(Vector2 at, const EnemyBase* target) const {
  // Obstacles stop bullets both ways: with one between the ship and its
  // target, step sideways until the line is clear.
  const LevelMgr* levels = LevelMgr::Instance();
  if (!target || !levels) return {};
  const Vector2 to = target->transform()->position() - at;
  const float length = to.magnitude();
  if (length < 1e-3f) return {};
  const Vector2 dir = to / length;
  for (const ZhangAiWu* obstacle : levels->allZhangAiWu) {
    const SpriteRenderer* sprite = obstacle->gameObject()->GetComponent<SpriteRenderer>();
    if (!sprite) continue;
    const Transform* t = obstacle->transform();
    // The slab turns, so it may block anywhere within its half-length.
    const float radius = std::max(sprite->size().x * std::fabs(t->lossyScale().x),
                                  sprite->size().y * std::fabs(t->lossyScale().y)) * 0.5f + kLineMargin;
    const Vector2 rel = t->position() - at;
    const float along = Vector2::Dot(rel, dir);
    if (along <= 0.f || along >= length) continue;
    const Vector2 off = rel - dir * along;  // from the line to the obstacle
    if (off.magnitude() > radius) continue;
    const Vector2 side = off.magnitude() > 1e-3f ? -off.normalized() : Vector2{-dir.y, dir.x};
    return side * 1.2f;
  }
  return {};
}

Vector2 AutoplayBot::Unstick(Vector2 at) {
  // Pressed against an obstacle the wish and the wall cancel out: a bot that
  // wants to go somewhere and has not moved for a while breaks away, each
  // time it is held again the next of: sideways, the other side, back.
  if (slideFor_ > 0.f) {
    slideFor_ -= Time::deltaTime();
    return slide_ * 1.5f;
  }
  if (desired_.magnitude() < kSteerDeadZone || Vector2::Distance(at, stillAt_) > kStuckDistance) {
    stillAt_ = at;
    stillFor_ = 0.f;
    return {};
  }
  stillFor_ += Time::deltaTime();
  if (stillFor_ >= kStuckSeconds) {
    stillFor_ = 0.f;
    slideFor_ = kSlideSeconds;
    const Vector2 wish = desired_.normalized();
    const Vector2 side{-wish.y, wish.x};
    const int way = slides_++ % 3;
    slide_ = way == 0 ? side : way == 1 ? side * -1.f : wish * -1.f;
  }
  return {};
}

Vector2 AutoplayBot::AvoidWalls(Vector2 at) {
  Vector2 move;
  const float inner = LevelMgr::kArenaHalf - kWallMargin;
  auto push = [inner](float v) {
    if (v > inner) return -(v - inner) / kWallMargin * 2.f;
    if (v < -inner) return (-inner - v) / kWallMargin * 2.f;
    return 0.f;
  };
  move.x = push(at.x);
  move.y = push(at.y);
  return move;
}

void AutoplayBot::Steer(Vector2 move) {
  // Eight directions, as the keyboard gives them: a component counts when
  // it is a fair share of the wish.
  const float m = move.magnitude();
  const float share = 0.38f * m;
  auto axis = [&](float v) { return m > kSteerDeadZone ? (v > share ? 1.f : v < -share ? -1.f : 0.f) : 0.f; };
  intent_.move = {axis(move.x), axis(move.y)};
}

Vector2 AutoplayBot::SafestHeading(Vector2 at, float speed, Vector2 wish) const {
  // The wish weighs fleeing, keeping range and collecting together: it
  // stands unless a heading is safer; of equally safe headings, the one
  // nearest the wish.
  constexpr float kDiagonal = 0.70710678f;
  constexpr Vector2 kHeadings[] = {{0.f, 0.f},   {1.f, 0.f},   {kDiagonal, kDiagonal},   {0.f, 1.f},
                                   {-kDiagonal, kDiagonal}, {-1.f, 0.f}, {-kDiagonal, -kDiagonal}, {0.f, -1.f},
                                   {kDiagonal, -kDiagonal}};
  const bool moving = wish.magnitude() > kSteerDeadZone;
  const Vector2 wishDir = moving ? wish.normalized() : Vector2{};
  Vector2 best = wish;
  float bestHits = HitsAlong(at, wishDir * speed);
  float bestFit = 2.f;  // above any heading's, so the wish wins ties
  for (const Vector2& heading : kHeadings) {
    const float hits = HitsAlong(at, heading * speed);
    if (hits > bestHits + 1e-3f) continue;  // less safe
    const float fit = Vector2::Dot(heading, wishDir);
    if (hits < bestHits - 1e-3f || fit > bestFit) {
      best = heading;
      bestHits = hits;
      bestFit = fit;
    }
  }
  return best;
}

float AutoplayBot::HitsAlong(Vector2 at, Vector2 velocity) const {
  const float edge = LevelMgr::kArenaHalf - 0.5f;
  float hits = 0.f;
  for (const BulletBase* b : bullets_) {
    const float speed = b->Movespeed();
    if (speed <= 0.f) continue;
    const Vector2 start = b->transform()->position();
    const Vector2 step = b->transform()->up() * speed;
    for (float t = kLookAheadStep; t <= kDodgeHorizon + 1e-4f; t += kLookAheadStep) {
      Vector2 ship = at + velocity * t;
      // The edge of the arena stops the ship.
      ship.x = Mathf::Clamp(ship.x, -edge, edge);
      ship.y = Mathf::Clamp(ship.y, -edge, edge);
      if (Vector2::Distance(ship, start + step * t) < kHitClearance) {
        hits += kDodgeHorizon + kLookAheadStep - t;
        break;
      }
    }
  }
  return hits;
}

EnemyBase* AutoplayBot::ChooseTarget(Vector2 at) const {
  // The nearest ship that shoots back; a support drone only when nothing
  // else is near.
  EnemyBase* best = nullptr;
  float bestScore = 1e9f;
  for (EnemyBase* e : enemies_) {
    float score = Vector2::Distance(e->transform()->position(), at);
    if (!e->weapon) score += kHarmlessPenalty;
    if (score < bestScore) {
      bestScore = score;
      best = e;
    }
  }
  return best;
}

void AutoplayBot::Aim(Vector2 target) {
  // The desktop ship turns toward the mouse: keep the pointer on the target.
  const Camera* camera = Camera::main();
  if (!camera) return;
  InputEvent e;
  e.type = InputEventType::MouseMove;
  e.position = camera->WorldToScreenPoint(target);
  world().input().Push(e);
}

void AutoplayBot::Fire(const Player& ship, EnemyBase* target, float reach, const Threat& threat) {
  // Requests of the special and wormhole weapons last one frame.
  intent_.fireSpecial = intent_.fireWormhole = false;
  const Vector2 at = ship.transform()->position();
  const bool inReach = target && Vector2::Distance(target->transform()->position(), at) <= reach;

  // Fire in bursts the energy can pay for: let go when the bar cannot pay
  // for a shot, and come back when it holds a few (still under the line
  // above which a drop pauses recovery, so the refill never waits).
  const PlayerWeapon* gun = ship.mainWeapon.get();
  const float cost = gun ? static_cast<float>(gun->EPcost) : 0.f;
  const float energy = static_cast<float>(ship.EP());
  if (energy <= cost && !holdsTrigger) recharging_ = true;
  if (energy >= std::min(cost * kBurstShots, kEnergyResume * static_cast<float>(ship.maxEP))) recharging_ = false;
  if (!target) layingPair_ = false;
  intent_.fireMain = inReach && !recharging_ && !layingPair_;
  if (!target) return;

  const auto model = ship.runtimeDataModel;
  if (model && model->PlayerFinalWeaponCharge.Value() >= 100.f) {
    int near = 0;
    bool boss = false;
    for (EnemyBase* e : enemies_) {
      if (Vector2::Distance(e->transform()->position(), at) > kCrowdRadius) continue;
      ++near;
      boss = boss || e->IsBoss();
    }
    if (inReach && (boss || near >= kCrowd)) intent_.fireSpecial = true;
  }
  const PlayerWeapon* hole = ship.wormholeWeapon.get();
  const bool holeReady = model && model->WormholeWeaponCDremain.Value() <= 0.f;
  if (hole && hole->weaponType == WeaponType::瞬移) {
    // Turning away costs aim: only for a pair that can go up now.
    if (!holeReady) {
      layingPair_ = false;
      return;
    }
    LayTeleportPair(ship, target->transform()->position(), !stalled_ && WantsWormhole(ship, inReach, threat));
    return;
  }
  if (!stalled_ && WantsWormhole(ship, inReach, threat)) intent_.fireWormhole = true;
}

bool AutoplayBot::HostileFireWithin(Vector2 at, float radius) const {
  for (const BulletBase* b : bullets_)
    if (Vector2::Distance(b->transform()->position(), at) < radius) return true;
  return false;
}

Vector2 AutoplayBot::AcrossFire(Vector2 at, Vector2 enemy) {
  const Vector2 toward = (enemy - at).normalized();
  Vector2 across{-toward.y, toward.x};
  // Of the two sides, the one toward the middle, so the far hole stays in
  // the arena; and half turned away from the enemy, so fire that enters a
  // hole has already passed the ship and comes out moving away from it.
  if (Vector2::Dot(across, at) > 0.f) across = across * -1.f;
  return (across - toward).normalized();
}

void AutoplayBot::LayTeleportPair(const Player& ship, Vector2 enemy, bool wanted) {
  // The pair goes out along the ship's facing, the far hole first in the
  // path of anything coming from ahead: laid toward the enemy it would move
  // their fire closer. Laid across and behind the line of fire, what enters
  // a hole comes out beside or behind the ship, heading away. So the bot
  // turns that way, and launches once the ship faces it.
  if (!layingPair_) {
    // After a turn that did not come round, fight a while before the next.
    layRetryIn_ -= Time::deltaTime();
    layingPair_ = wanted && layRetryIn_ <= 0.f;
    layingFor_ = 0.f;
    return;
  }
  layingFor_ += Time::deltaTime();
  const Vector2 at = ship.transform()->position();
  const Vector2 up = ship.transform()->up();
  if (Vector2::Dot(up, AcrossFire(at, enemy)) >= kAcrossFacing) {
    intent_.fireWormhole = true;
    layingPair_ = false;
  } else if (layingFor_ > kLayingPatience) {
    layingPair_ = false;
    layRetryIn_ = kLayRetrySeconds;
  }
}

bool AutoplayBot::WantsWormhole(const Player& ship, bool inReach, const Threat& threat) const {
  const PlayerWeapon* gun = ship.wormholeWeapon.get();
  if (!gun) return false;
  switch (gun->weaponType) {
    // A rebound is held just ahead: raise it when fire is about to land.
    case WeaponType::反弹: return threat.count > 0 && threat.soonest < kShieldHorizon;
    // The ship faces its target, so a pair launched now stands between the
    // ship and the enemies. It takes the ship's own shots too (equal sizes
    // annihilate), which can hold a level still against a target it shields;
    // a stalled level launches none (see Stalled), so this need not wait for
    // incoming fire, which would bring that fire through the pair.
    case WeaponType::消除: return inReach;
    // A teleport pair stands a while and moves whatever enters it, the
    // enemies' fire too: lay it only while no hostile bullet is near.
    case WeaponType::瞬移: return inReach && !HostileFireWithin(ship.transform()->position(), kQuietRadius);
    // A deflect flies out ahead and bends the incoming fire away.
    default: return threat.count >= 2 || (threat.count > 0 && threat.soonest < 0.5f);
  }
}

void AutoplayBot::CloseGameOver() {
  LevelMgr* levels = LevelMgr::Instance();
  if (!levels) return;
  // Without a screen to show there is nothing to wait for but the pause.
  GameObject* screen = levels->GameOverPanel.get();
  if (screen && !screen->activeSelf()) return;
  gameOverShown_ += Time::deltaTime();
  if (gameOverShown_ < kGameOverPause) return;
  gameOverShown_ = 0.f;
  levels->BackToMainMenu();
}

void AutoplayBot::CloseGuide() {
  for (Button* button : world().FindObjectsOfType<Button>()) {
    if (button->gameObject()->name() != kGuideCloseButton || !button->isActiveAndEnabled()) continue;
    const Canvas* canvas = button->gameObject()->GetComponentInParent<Canvas>();
    const RectTransform* rect = button->rectTransform();
    if (!canvas || !rect->laidOut()) return;
    const Vector2 at = rect->worldRect().center() * canvas->ScaleFactor(world().screenSize());
    for (InputEventType type : {InputEventType::MouseMove, InputEventType::MouseDown, InputEventType::MouseUp}) {
      InputEvent e;
      e.type = type;
      e.position = at;
      world().input().Push(e);
    }
    return;
  }
}

void AutoplayBot::Shop(GameObject& screenObject) {
  IInUpgradeScreen* screen = screenObject.GetComponent<IInUpgradeScreen>();
  if (!screen) return;
  shopWait_ -= Time::deltaTime();
  if (shopWait_ > 0.f) return;
  shopWait_ = kShopKeyPause;
  const Player* ship = Player::instance.get();
  const PlayerWeapon* hole = ship ? ship->wormholeWeapon.get() : nullptr;
  const bool teleport = hole && hole->weaponType == WeaponType::瞬移;
  int want = -1;
  int wantRank = 0;
  for (int i = 0; buysUpgrades && i < screen->CardCount(); ++i) {
    const IInUpgradeScreen::Card card = screen->CardAt(i);
    if (!card.shown || card.bought || !card.affordable) continue;
    // Nothing is kept back: gold left at the ship's loss buys nothing, and
    // the screens draw their offers at random, so no later one is sure to
    // bring what the bot wants most.
    const int rank = ShopRank(card, teleport);
    if (rank > 0 && (want < 0 || rank < wantRank || (rank == wantRank && card.price < screen->CardAt(want).price))) {
      want = i;
      wantRank = rank;
    }
  }
  if (want < 0) {
    Tap(KeyCode::Escape);
    return;
  }
  Tap(screen->Focus() == want ? KeyCode::Return : KeyCode::RightArrow);
}

void AutoplayBot::Tap(KeyCode key) {
  InputEvent down;
  down.type = InputEventType::KeyDown;
  down.key = key;
  world().input().Push(down);
  InputEvent up = down;
  up.type = InputEventType::KeyUp;
  world().input().Push(up);
}

void AutoplayDirector::Update() {
  World& w = world();
  const std::string& scene = w.activeSceneName();
  if (scene == kPlayScene) {
    played_ = true;
    // The bot goes with its scene; a new play scene gets a new one.
    if (!bot_) bot_ = w.CreateGameObject("AutoplayBot")->AddComponent<AutoplayBot>();
    return;
  }
  if (scene != kMenuScene || finished_) return;
  if (played_) {
    // Back home after a run: book it, then the next run starts as the
    // first did, from the home screen after the same pause.
    played_ = false;
    ++runsEnded_;
    if (onRunEnded) onRunEnded(RunRecord::Latest());
    if (runsEnded_ >= runs_) {
      finished_ = true;
      return;
    }
    started_ = false;
    homeTime_ = 0.f;
  }
  homeTime_ += Time::unscaledDeltaTime();
  if (!started_ && homeTime_ >= kStartDelay) {
    started_ = true;
    StartEndlessGame();
  }
}

AutoplayDirector* InstallAutoplay(World& world, int runs) {
  GameObject* go = world.CreateGameObject("AutoplayDirector");
  world.DontDestroyOnLoad(go);
  return go->AddComponent<AutoplayDirector>(runs);
}

}  // namespace rift
