#pragma once
// A weapon on an enemy or boss. Enemies set it up from the table by type and
// fire it through WeaponBase; the template values below describe how the
// enemy's kind looks when it fires and are not read by any rule.
#include "weapons/bullet_base.h"
#include "weapons/weapon_base.h"

namespace rift {

class EnemyWeapon final : public WeaponBase {
 public:
  bool islinked = false;
  BulletBase::DanDaoType danDaoType = BulletBase::DanDaoType::直线;
  float bltSize = 1.f;
};

}  // namespace rift
