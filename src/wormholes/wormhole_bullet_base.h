#pragma once
// The base of the four wormhole kinds. A wormhole is a pooled bullet that is
// never used up by a contact: each bullet (or, for the teleport kind, each
// character) that enters it goes through the shared contact handling here:
// target and size checks, the riders that in-level upgrades switch on, the
// kind's own effect (`Active`), then the effect sound, the first-effect
// bonuses and the count of effects, whose thresholds give a one-time
// cool-down refund and one-time growth. It fades over its life.
#include <limits>
#include <memory>

#include "platform/math.h"
#include "weapons/bullet_base.h"
#include "wormholes/i_wormhole.h"

namespace rift {

class CharaBase;
class Collider2D;
class IWormholeEffectable;
class RuntimeDataModel;

class WormholeBulletBase : public BulletBase, public IWormhole {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // First-effect and counting constants of every kind.
  static constexpr float kFrozenZoneValue = -0.3f;    // enemies inside move 30 % slower
  static constexpr float kFrozenZoneLife = 3.f;
  static constexpr float kAtkUpSeconds = 5.f;
  static constexpr float kFarDistance = 4.f;          // free far effects from this far
  static constexpr float kCloseDistance = 2.f;        // free close effects up to this far
  static constexpr float kHostileDamageStep = 0.1f;   // own damage gained per hostile bullet
  static constexpr float kFuShiShare = 0.1f;          // corrosion per tick, of the bullet's attack
  static constexpr float kFuShiSeconds = 2.f;
  static constexpr float kFuShiInterval = 1.f;
  static constexpr float kRefundCount = 6.f;          // refund at this count or more
  static constexpr float kGrowthCount = 5.f;          // growth above this count
  static constexpr float kFlashSeconds = 0.15f;       // the flash on a bullet a wormhole changed

  float MaxEffect = 0.f;  // set by the showcase; no rule reads it
  bool isEffectedBulletHurtEnemy = false;
  int WormholeFirstFewExtraFuShi = 0;
  int WormholeFirstFewCritical = 0;
  float WormholeFrozenRange = 0.f;
  float Wh_EffectCriticalDuration = 0.f;
  float Wh_after5_SizeUpPct = 0.f;
  float Wh_effectExtraAtkToFar = 0.f;
  float Wh_AtkUpGetPct = 0.f;
  float Wh_after5_FlyTimeUpPct = 0.f;
  float Wh_ExtraNumOnlyFromCloseEnemy = 0.f;
  float Wh_ExtraNumOnlyFromFarEnemy = 0.f;
  bool worked = false;
  float Wh_effect_6_CD_reducePct = 0.f;
  bool _Wh_effect_6_CD_flag = false;

  // The kind's colour: its flash on changed bullets and its pair link.
  Color kindColor = Color::white();
  // The other hole of a linked pair (the paired kinds), else null; the
  // first hole of a pair draws the link between them.
  virtual WormholeBulletBase* PairPartner() const { return nullptr; }
  bool linkLeader = false;

  // Effects counted so far; every assignment runs the count thresholds.
  float EffectedCount() const { return effectedCount_; }
  void EffectedCount(float value);

  // Clears the count (through its thresholds) and the per-launch flags;
  // kinds clear their own fields too.
  virtual void ResetWormhole();
  bool Active(Collider2D* collision) override = 0;
  bool IsWormhole() const final { return true; }

  // Adds corrosion to `charaBase`: a tenth of the bullet's attack each
  // second for 2 s.
  void AddFuShiBuff(CharaBase& charaBase, const BulletBase& bullet);
  // The same, for a rider that outlives the call: needs no hole at hand.
  static void Corrode(CharaBase& charaBase, const BulletBase& bullet);

  // Whether this wormhole belongs to the player.
  bool IsPlayers() const { return OwnerType() == CharaType::player; }

 protected:
  // What entered, as the contact handling found it; the kinds' Active reads
  // it rather than looking the object's components up again.
  struct Entering {
    const Collider2D* collider = nullptr;
    BulletBase* bullet = nullptr;
    CharaBase* chara = nullptr;
    IWormholeEffectable* effectable = nullptr;
  };
  // The entering object's parts: from the handling under way when
  // `collision` is its object, else looked up.
  Entering PartsOf(Collider2D* collision) const;
  // Looks the parts of `other`'s object up.
  static Entering FindParts(Collider2D* other);

  // Activation: the bullet's own, then the run's model is fetched once for
  // this launch (it is replaced for every run).
  void OnEnable() override;
  void OnDisable() override;
  // The bullet's step, then the fade over a finite life.
  void FixedUpdate() override;
  // Straight along the own up axis; kinds replace it.
  void Move() override { MoveForward(); }
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  // Steps 3 to 9 of the handling: the riders every qualifying object gets,
  // whether or not the kind's effect then takes place.
  void GiveRiders(BulletBase* bullet);
  void FirstEffectBonuses(Collider2D* other);
  void Count(BulletBase* bullet);
  void Fade();

  float effectedCount_ = 0.f;
  Entering entering_;
  std::shared_ptr<RuntimeDataModel> model_;
};

}  // namespace rift
