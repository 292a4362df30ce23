/*
 * Fetches the weapon after the base start, and cancels pending calls before the base destroys the
 * object.
 */
#include "combat/enemy_shooter.h"

#include "platform/game_object.h"
#include "weapons/weapon_base.h"

namespace rift {

void ShooterEnemy::Start() {
  EnemyBase::Start();
  weapon = gameObject()->GetComponent<WeaponBase>();
}

void ShooterEnemy::OnDisable() {
  CancelInvoke();
  EnemyBase::OnDisable();
}

}  // namespace rift
