/*
 * Adds a far-hit bonus beside the close one; both feed the same percentage before hit points are
 * reduced.
 */
#include "weapons/jia_qiang_bullet.h"

namespace rift {

void JiaQiangBullet::ClearWeaponMarks() {
  CommonBullet::ClearWeaponMarks();
  extra2FarEnemy = 0.f;
}

void JiaQiangBullet::BeforeReduceHP() {
  if (HitDistance() >= kFarRange) extraIncreasePercent += extra2FarEnemy;
  if (HitDistance() <= kCloseRange) extraIncreasePercent += extra2CloseEnemy;
}

}  // namespace rift
