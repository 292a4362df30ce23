#pragma once
// RaoDongBullet (扰动, deflect): flies forward and turns every bullet that
// enters it by `Angle` degrees, away from the player, once per bullet and
// life; the first few bullets of an upgraded wormhole are aimed at the
// nearest enemy instead, and the angle doubles while the player is near.
#include <cstdint>

#include "characters/i_wormhole_effectable.h"
#include "wormholes/effected_set.h"
#include "wormholes/wormhole_bullet_base.h"

namespace rift {

class CharaBase;

class RaoDongBullet : public WormholeBulletBase {
 public:
  // How far, and within the turn angle, the first bullets look for an enemy.
  static constexpr float kAimRadius = 5.f;
  static constexpr float kJingDuDownSeconds = 3.f;

  float angle = 30.f;
  float tempAngle = 0.f;
  int JingDuBuffDownValue = 0;
  int RaoDong_FirstFewAimClosedEnemy = 0;
  float RaoDong_RangeWithPlayerAngleDouble = 0.f;

  float Angle() const { return angle + tempAngle; }
  void Angle(float degrees) { angle = degrees; }
  // Objects already deflected in this life.
  const EffectedSet& usedIWE() const { return usedIWE_; }

  bool Active(Collider2D* collision) override;
  void ResetWormhole() override;

 protected:
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  // The accuracy penalty for a character this wormhole hits.
  void LowerAccuracy(CharaBase* chara);
  // Whether `e` is in usedIWE, and adding it: the object's note of the last
  // launch that turned it answers first.
  bool Turned(const IWormholeEffectable& e) const;
  void Remember(IWormholeEffectable& e);

  EffectedSet usedIWE_;
  std::uint64_t launch_ = 0;  // this life's number (see deflectedByLaunch)
};

}  // namespace rift
