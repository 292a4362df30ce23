/*
 * Takes a snapshot of a bomb's damage values, so a blast can go on using them after the bomb is
 * reset.
 */
#include "weapons/bomb_shot.h"

#include <algorithm>

#include "platform/game_object.h"
#include "weapons/bullet_base.h"

namespace rift {

// The hit distance is the straight line from birth to the present position: a bomb born at (0, 0)
// and now at (3, 4) gives 5. It must therefore run while the bomb still has both.
void BombShot::CopyFrom(const BulletBase& bomb, float blastSize) {
  finalAtkValue_ = bomb.FinalAtkValue();
  maxFlyTime_ = bomb.MaxFlyTime();
  ownerType_ = bomb.OwnerType();
  weaponType_ = bomb.WeaponType();
  playerWeaponType_ = bomb.PlayerWeaponType();
  closePct_ = bomb.MW_CloseEnemyAtkUpPct();
  farPct_ = bomb.MW_FarEnemyAtkUpPct();
  fuShiPct_ = bomb.MainWeaponAtkUp_FuShiEnemy();
  slowedPct_ = bomb.MainWeaponAtkUp_SlowedEnemy();
  isCritical_ = bomb.isCritical();
  extraDamage_ = bomb.extraDamage();
  // The distance bonuses of the damage formula read how far the bomb flew.
  hitDistance_ = Vector2::Distance(bomb.transform()->position(), bomb.birthPos());
  hitPos_ = bomb.transform()->position();
  size_ = blastSize;
  targetTags_.assign(bomb.targetTags().begin(), bomb.targetTags().end());  // keeps its storage
}

bool BombShot::HasTargetTag(std::string_view tag) const {
  return std::find(targetTags_.begin(), targetTags_.end(), tag) != targetTags_.end();
}

}  // namespace rift
