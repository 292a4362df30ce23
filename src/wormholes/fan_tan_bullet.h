#pragma once
// FanTanBullet (反弹, rebound): held one unit in front of the ship for its
// whole life, it sends every bullet that enters it back the way it came
// (`origin`) or along the ship's facing (`front`). Its permanent-shield mode
// never expires and disables the main weapon; bullets are still turned but
// nothing is counted.
#include "frame/weapon_kinds.h"
#include "platform/object.h"
#include "wormholes/wormhole_bullet_base.h"

namespace rift {

class GameObject;
class Transform;

class FanTanBullet : public WormholeBulletBase {
 public:
  using FanTanDirection = rift::FanTanDirection;
  static constexpr float offset = 1.f;
  static constexpr float kAtkUpSeconds = 5.f;

  float PlayerAtkUpBuffV = 0.f;     // template
  float InfiniteInShortTime = 0.f;  // template
  bool isAlwaysOpenButNoMainWeapon = false;
  // The ship it follows, set at launch; read as none once that ship is gone.
  Transform* OwnerTrans() const;
  void OwnerTrans(Transform* ship);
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
  Handle<GameObject> owner_;
};

}  // namespace rift
