#pragma once
// FanTanBullet (反弹, rebound): held one unit in front of the ship for its
// whole life, it sends every bullet that enters it back the way it came
// (`origin`) or along the ship's facing (`front`). Its permanent-shield mode
// never expires and disables the main weapon; bullets are still turned but
// nothing is counted.
#include "frame/weapon_kinds.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "wormholes/wormhole_bullet_base.h"

namespace rift {

class Transform;

// A transform held weakly, through its object: it reads as none once the
// object is gone, so a wormhole never follows a ship that no longer exists.
class WeakTransform {
 public:
  WeakTransform& operator=(Transform* t);
  operator Transform*() const;
  Transform* operator->() const { return *this; }

 private:
  Handle<GameObject> object_;
};

class FanTanBullet : public WormholeBulletBase {
 public:
  using FanTanDirection = rift::FanTanDirection;
  static constexpr float offset = 1.f;
  static constexpr float kAtkUpSeconds = 5.f;

  float PlayerAtkUpBuffV = 0.f;     // template
  float InfiniteInShortTime = 0.f;  // template
  bool isAlwaysOpenButNoMainWeapon = false;
  WeakTransform ownerTrans;  // the ship it follows, set at launch
  bool firstEnemyBult = false;
  FanTanDirection fanTanDir = FanTanDirection::origin;
  float extraFirstBltDamage = 0.f;

  float fanTan_FirstEnemyBltExtraWeaponAtk() const { return firstEnemyBltExtraWeaponAtk_; }
  void fanTan_FirstEnemyBltExtraWeaponAtk(float fraction) { firstEnemyBltExtraWeaponAtk_ = fraction; }

  // Places the wormhole in front of its ship.
  void InitPos() { Move(); }
  // Permanent shield: never expires or fades, the main weapon is off, and
  // rebounds report no effect.
  void SetAlwaysInifinity();

  bool Active(Collider2D* collision) override;
  void ResetWormhole() override;
  // Follows the ship; without one it stays where it is.
  void Move() override;

 protected:
  void OnEnable() override;

 private:
  float firstEnemyBltExtraWeaponAtk_ = 0.f;
};

}  // namespace rift
