#pragma once
// The kind-specific parts of a wormhole launch, kept apart from the slot
// logic (player_weapon_slots.cpp) because they belong with the wormhole
// kinds, which know the projectiles' own fields:
//
//   CopyWormholeUpgradeValues   launch step 1, the one-to-one copies of the
//                               run model's wormhole upgrades into each
//                               projectile (the size and life bonuses are
//                               given by the ship itself)
//   PlaceWormholesByKind        launch step 4: place, turn, initialise and
//                               pair the projectiles by the weapon's kind
//
// Each kind needs its own count of projectiles of its own class (one for
// deflect and rebound, at least two for the pairs); a launch that gets
// anything else places nothing.
#include <vector>

#include "frame/weapon_kinds.h"

namespace rift {

class BulletBase;
class Player;
class RuntimeDataModel;

void CopyWormholeUpgradeValues(BulletBase& projectile, const RuntimeDataModel& model);

// Returns false when the count of projectiles does not suit the kind; the
// launch then leaves them unmarked as wormhole-slot projectiles.
bool PlaceWormholesByKind(Player& ship, const RuntimeDataModel& model, WeaponType kind,
                          const std::vector<BulletBase*>& projectiles);

}  // namespace rift
