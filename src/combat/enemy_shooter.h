#pragma once
// An enemy that fires the weapon on its own scene object.
#include "combat/enemy_base.h"

namespace rift {

class ShooterEnemy : public EnemyBase {
 protected:
  // First frame: the weapon component on this object becomes `weapon`.
  void Start() override;
  // Pending delayed calls of its own end with it.
  void OnDisable() override;
};

}  // namespace rift
