#pragma once
// Collision layers of the arena and which of them can touch.
//
//   layer  name        objects                      touches
//   0      default     anything not placed below    everything
//   8      player      the ship                     enemy bullet wormhole zone
//   9      enemy       enemies and bosses           player bullet wormhole zone
//   10     bullet      every plain bullet and bomb  player enemy wormhole obstacle
//   11     wormhole    the four wormhole kinds      player enemy bullet
//   12     zone        bomb blasts, speed zones     player enemy
//   13     pickup      coins and hearts             (nothing: they chase by distance)
//   14     obstacle    rotating obstacles           bullet
//   15     effect      hit flashes, numbers, marks  (nothing)
//
// Only pairs some handler acts on are kept. Bullets strike characters and
// are stopped by obstacles; wormholes act on bullets and, for the teleport
// kind, on characters; zones act on characters. Two plain bullets never
// need a pair, which is what keeps thousands of bullets cheap. Enemies do
// not pair with enemies, nor wormholes with wormholes or zones with zones.
#include <optional>
#include <string_view>

namespace rift {

class ContactWorld;

namespace CollisionLayers {
inline constexpr int kDefault = 0;
inline constexpr int kPlayer = 8;
inline constexpr int kEnemy = 9;
inline constexpr int kBullet = 10;
inline constexpr int kWormhole = 11;
inline constexpr int kZone = 12;
inline constexpr int kPickup = 13;
inline constexpr int kObstacle = 14;
inline constexpr int kEffect = 15;

// Sets the rows of the table above in `contacts`' layer matrix (layers not
// named there are left as they are).
void Apply(ContactWorld& contacts);
// The layer authored by name in templates ("bullet"), or nothing.
std::optional<int> FromName(std::string_view name);
// "default, player, ...": the accepted names, for messages.
std::string_view NameList();
}  // namespace CollisionLayers

}  // namespace rift
