#pragma once
// The weapon of one of the ship's slots; added to the ship's object when a
// row is equipped. Its power and wormhole-energy cannons read the ship.
#include "weapons/weapon_base.h"

namespace rift {

class PlayerWeapon final : public WeaponBase {
 public:
  float xuLi = 0.f;  // charge; kept for the slot screens, no rule reads it
};

}  // namespace rift
