#pragma once
// The ship the user flies: the one character of kind `player`. It keeps
// copies of the run model's values it needs, reads the controls, moves and
// turns, fires its three weapon slots, turns hits into HPChangeCmd, grants
// itself three buffs (unhurt for 5 s, standing still for 3 s, energy running
// low), resets the run's values when a game starts, and declares the game
// lost when its hit points run out.
//
// The class is defined across files by responsibility:
//   player.cpp              first frame, model bindings, game-start values
//   player_motion.cpp       controls, movement, turning, aiming
//   player_self_buffs.cpp   the three self-buffs
//   player_hits.cpp         hit handling and death
//   player_weapon_slots.cpp equipping and using the weapon slots
#include <deque>
#include <memory>
#include <vector>

#include "buffs/i_player_buff_target.h"
#include "characters/chara_base.h"
#include "combat/player_controls.h"
#include "frame/game_state.h"
#include "frame/tables/weapon_table.h"
#include "frame/weapon_kinds.h"
#include "platform/bindable.h"
#include "platform/event.h"
#include "platform/object.h"
#include "weapons/i_weapon_ship.h"
#include "wormholes/i_wormhole_ship.h"

namespace rift {

class BulletBase;
class MoveUPBuff;
class NoHurtedATKupBuff;
class NoMoveEPdownBuff;
class PlayerTouchControls;
class PlayerWeapon;
class RuntimeDataModel;

class Player : public CharaBase, public IPlayerBuffTarget, public IWeaponShip, public IWormholeShip {
 public:
  // A plain-amount hit must exceed this to count as a hit the player feels
  // (flash, shake, hurt sound).
  static constexpr int MIN_DMG2Invoke = 10;
  // Seconds without losing hit points before the unhurt attack bonus.
  static constexpr float kNotHurtSeconds = 5.f;
  // Seconds standing still before the energy-cost reduction.
  static constexpr float kStandStillSeconds = 3.f;
  // Seconds of the speed-up granted when energy runs low.
  static constexpr float kRunOutBuffSeconds = 3.f;
  // Tap-to-aim looks this far for an enemy, in any direction.
  static constexpr float kAutoAimRadius = 10.f;
  static constexpr float kAutoAimAngle = 360.f;
  // Spacing of the main weapon's parallel bullets.
  static constexpr float kMainWeaponSpacing = 0.2f;
  // Infinity mode lets the special and wormhole slots fire this often.
  static constexpr float kInfinityInterval = 0.5f;
  // Wormhole placement: the first teleport hole's distance in front of the
  // fire point, and the sideways offset of each annihilate hole.
  static constexpr float distancePlaceShunYi = 0.65f;
  static constexpr float yanMieStartX = 0.5f;

  // The ship of the loaded play scene, from creation on.
  static inline Handle<Player> instance;

  Player();
  ~Player() override;

  // ---- copies of the run model and the ship's own state ----
  int atk = 0;                           // PlayerATK
  float timeNoHurted = 0.f;              // seconds since hit points were last lost, up to 5
  std::shared_ptr<rift::NoHurtedATKupBuff> NoHurtedATKupBuff;  // the unhurt bonus granted, if any
  float NotHurtAtkUpLevel = 0.f;         // PlayerNotHurtAtkValue
  std::shared_ptr<rift::NoMoveEPdownBuff> NoMoveEPdownBuff;    // the standing-still bonus granted, if any
  float NotMoveEPdownValue = 0.f;        // PlayerNotMoveEPDownValue
  Vector2 moveVector3;                   // the last movement input
  bool isCanMove = true;                 // while false the ship neither moves nor turns by itself
  Event<> onHitByEnemy;                  // the ship was hit (feedback listens)
  int maxEP = 0;                         // PlayerMaxEP
  std::shared_ptr<RuntimeDataModel> runtimeDataModel;  // fetched on the first frame
  float noMoveTime_3 = 0.f;              // game time from which standing still counts
  float Ep_lowSpeedUpBuffValue = 0.f;    // Ep_EPLowSpeedUpValue
  float angleToMouse = 0.f;              // turn toward the mouse in the last physics step
  bool padDriving_ = false;              // the last physics step read the gamepad
  bool isDead = false;
  float wormholeWeaponChargeNum = 0.f;   // WormholeWeaponChargeNum, read by wormholes
  // The controls in use, chosen on the first frame from the settings and
  // the device (see ChooseControlScheme).
  ControlScheme controlScheme = ControlScheme::Desktop;

  // ---- weapon slots ----
  const WeaponConfigFile* weaponConfigInfos = nullptr;  // the weapon table
  Handle<PlayerWeapon> mainWeapon, finalWeapon, wormholeWeapon;
  bool cooldowning_mainWeapon = false;
  // Game time of the latest main-weapon use refused for want of energy
  // (-1 before any); the HUD marks the energy bar and sounds it.
  float mainWeaponRefusedAt = -1.f;
  bool cooldowning_specWeapon2 = true;   // locked until the first full charge
  bool cooldowning_wormhole = false;
  bool isCanUseMainWeapon = false;       // set on the first frame; the rebound wormhole may clear it
  bool isPlaceShunYi2Sides = false;      // shunYi_isPlaceShunYi2Sides
  float MaxShunYiDistance = 0.f;         // shunYi_MaxShunYiDistance
  float extraFinAtkUpPct = 0.f;          // extra attack fraction of special-weapon bullets
  float nextCritialTime = 0.f;           // game time from which a timed critical is allowed
  BindableProperty<float> extraWormholeSize{0.f};  // size bonus for the next wormhole launch
  bool infinityWeaponMode = false;       // debug: special and wormhole slots ignore cool-down
  float infiniWeaponTimepoint = 0.f;     // last special or wormhole use + 0.5 s

  // ---- properties ----
  float ExtraHPPercent() const { return extraHPPercent; }
  // Stores the total extra maximum-HP fraction and sends IncreaseMaxHPCmd.
  void ExtraHPPercent(float total);
  float ExtraATKPercent() const override { return extraATKPercent; }
  // Stores the total extra attack fraction and sends IncreaseATKCmd.
  void ExtraATKPercent(float total) override;
  float PlayerEpDownPercent() const override { return playerEpDownPercent; }
  void PlayerEpDownPercent(float fraction) override { playerEpDownPercent = fraction; }
  CriticalQueue& MW_NextBulletCriticalNumber() override { return criticalQueue_; }
  int MW_NextBulletCriticalNumberDebug() const override { return criticalCount_; }
  void MW_NextBulletCriticalNumberDebug(int count) override { criticalCount_ = count; }
  float atkBuff_FanTan() const override { return atkBuffFanTan_; }
  void atkBuff_FanTan(float value) override { atkBuffFanTan_ = value; }
  int EP() const { return ep_; }  // PlayerEP, truncated
  float EPpct() const override;  // EP / maxEP
  BindableProperty<float>& ExtraWormholeSize() override { return extraWormholeSize; }
  // ---- what the wormholes ask of the ship ----
  CharaBase& ShipCharacter() override { return *this; }
  float WormholeChargePerEffect() const override { return wormholeWeaponChargeNum; }
  void MainWeaponUsable(bool usable) override { isCanUseMainWeapon = usable; }
  // The attack every bullet is based on: atk with the wormhole-effect bonus.
  int FinalATK() const;

  // ---- hits (player_hits.cpp) ----
  void ChangeHP(IBullet& ibullet) override;
  void ChangeHP(float value) override;
  // The ship heals only through HPChangeCmd with a negative amount.
  void Heal(int value) override {}

  // ---- what a program flying the ship asks for (player_motion.cpp) ----
  // By action, not by key, so the player's bindings never change what it
  // does: `move` joins the desktop controls' movement, the main weapon fires
  // while `fireMain` holds, and the other two fire once per request. Read
  // with the desktop scheme, as the keys it stands for.
  struct Intent {
    Vector2 move;
    bool fireMain = false;
    bool fireSpecial = false;
    bool fireWormhole = false;
  };
  void Intend(const Intent& intent) { intent_ = intent; }

  // ---- turning and firing from the controls (player_motion.cpp) ----
  // Turns about the z axis by `angle` degrees; exactly 0 does nothing.
  void Rot(float angle);
  // Turns so that the ship's up points along `v`.
  void RotToV2(Vector2 v);
  // Turns toward the nearest enemy within 10 units, if any, and fires.
  void FindClosedEnemyAndFire(PlayerWeaponType kind);
  // Fires a slot without turning.
  void TouchInput(PlayerWeaponType kind);

  // ---- weapon slots (player_weapon_slots.cpp) ----
  // Puts the row's weapon into the slot the row names; null does nothing.
  void EquipWeapon(const WeaponConfigInfo* weaponConfig);
  void EquipWeapon(WeaponType weaponType);
  // The starting loadout this run took (0 to 3), -1 before the first frame.
  int startingLoadout = -1;
  // Equips starting loadout `r` (0 to 3).
  void EquipStartingLoadout(int r);
  // A dead ship, a run that is over and a paused one (time standing still)
  // take no shot, so nothing fires and nothing counts toward the missions.
  bool MayFire() const;
  void UsePlayerWeaponType(PlayerWeaponType kind);
  // The run model's slot-ready event.
  void CDOK(PlayerWeaponType kind);
  // The in-level upgrade category of the equipped wormhole: 2 to 5 for the
  // four wormhole kinds, else 0.
  int GetWormholeType() const;

  // ---- self-buffs (player_self_buffs.cpp) ----
  void NoMoveUpdate(float x, float y);
  void AddRunOutBuff();

  void GameStateChanged(GameState state);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  Intent intent_;
  // First-frame steps.
  void BindRunModel();
  void HookFireButtons();
  // Per frame and per physics step.
  void NotHurtUpdate(float dt);
  void FireFromDesktop();
  void FireFromPad();
  void MoveStep();
  void TurnTowardMouse();
  void Died();
  // One use of each slot.
  void UseMainWeapon();
  void UseSpecialWeapon();
  void UseWormholeWeapon();
  void FireWormhole(const std::vector<BulletBase*>& projectiles);
  void ReplaceSlot(Handle<PlayerWeapon>& slot, const WeaponConfigInfo& row);

  float extraHPPercent = 0.f;
  float extraATKPercent = 0.f;
  float playerEpDownPercent = 0.f;
  int ep_ = 0;
  CriticalQueue criticalQueue_;
  int criticalCount_ = 0;
  float atkBuffFanTan_ = 0.f;

  PlayerTouchControls* touchControls_ = nullptr;
  Handle<Component> touchControlsOwner_;  // the component that provides them
  std::vector<EventToken> tokens_;       // every registration, ended on destroy
  std::vector<BulletBase*> fired_;       // the last volley, reused
};

}  // namespace rift
