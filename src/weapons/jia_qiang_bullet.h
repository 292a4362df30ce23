#pragma once
// JiaQiang (加强) means reinforced. (docs/glossary.md lists every such name.)
//
// The reinforced bullet: an ordinary bullet that also earns a bonus for a
// hit from far away. The reinforced cannons tint it by their type.
#include "weapons/common_bullet.h"

namespace rift {

class JiaQiangBullet : public CommonBullet {
 public:
  // A strike at this distance from the launch point or more counts as far.
  static constexpr float kFarRange = 4.f;

  float extra2FarEnemy = 0.f;  // bonus for a far hit (long-range cannon)

  void ClearWeaponMarks() override;

 protected:
  void BeforeReduceHP() override;
};

}  // namespace rift
