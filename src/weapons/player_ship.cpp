/*
 * Finds the ship by scanning the world's characters and keeps it in a module of that world. The
 * remembered ship is tested again on each call, so one that was disabled or retagged is not
 * returned.
 */
#include "weapons/player_ship.h"

#include "characters/chara_base.h"
#include "platform/game_object.h"
#include "platform/world.h"
#include "platform/world_module.h"
#include "weapons/bullet_base.h"

namespace rift::PlayerShip {
namespace {

// Kept by the world itself, so it ends with it.
struct ShipCache final : WorldModule {
  Handle<CharaBase> ship;
  long searchedFrame = -1;
};

bool IsShip(const CharaBase* c) { return c && c->isActiveAndEnabled() && c->CompareTag(BulletBase::TagPlayer); }

}  // namespace

CharaBase* Find(World& world) {
  ShipCache* cache = world.GetModule<ShipCache>();
  if (!cache) cache = &world.AddModule<ShipCache>();
  if (IsShip(cache->ship.get())) return cache->ship.get();
  if (cache->searchedFrame == world.time().frameCount) return nullptr;
  // Recorded before the scan whatever its outcome, so a frame never pays for a second one.
  cache->searchedFrame = world.time().frameCount;
  cache->ship.reset();
  for (CharaBase* c : world.FindObjectsOfType<CharaBase>())
    if (IsShip(c)) {
      cache->ship = c;
      return c;
    }
  return nullptr;
}

}  // namespace rift::PlayerShip
