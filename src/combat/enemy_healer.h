#pragma once
// A support ship that neither chases nor attacks: it keeps its place and can
// be hit and killed like any enemy.
#include "combat/enemy_base.h"

namespace rift {

class HealerEnemy : public EnemyBase {
 protected:
  // Replace the base behaviour with nothing.
  void Start() override {}
  void Update() override {}
  void FixedUpdate() override {}
};

}  // namespace rift
