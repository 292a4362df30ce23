/*
 * Translates layer names to numbers and writes the touch rules into a contact world. One table
 * holds the names, another the touching pairs; Apply asks Touches about every combination of named
 * layers, while FromName searches the names alone.
 */
#include "weapons/collision_layers.h"

#include <array>
#include <utility>

#include "platform/physics/contact_world.h"

namespace rift::CollisionLayers {
namespace {

struct Named {
  std::string_view name;
  int layer;
};
// The size is stated, so raise it with each new layer; a missing entry would become an empty name
// on layer 0.
constexpr std::array<Named, 9> kNames{{{"default", kDefault},
                                       {"player", kPlayer},
                                       {"enemy", kEnemy},
                                       {"bullet", kBullet},
                                       {"wormhole", kWormhole},
                                       {"zone", kZone},
                                       {"pickup", kPickup},
                                       {"obstacle", kObstacle},
                                       {"effect", kEffect}}};

// The pairs that touch, among the game layers (default touches everything).
constexpr std::array<std::pair<int, int>, 9> kTouching{{{kPlayer, kEnemy},
                                                         {kPlayer, kBullet},
                                                         {kPlayer, kWormhole},
                                                         {kPlayer, kZone},
                                                         {kEnemy, kBullet},
                                                         {kEnemy, kWormhole},
                                                         {kEnemy, kZone},
                                                         {kBullet, kWormhole},
                                                         {kBullet, kObstacle}}};

bool Touches(int a, int b) {
  // Default is settled first because its pairs are not in the table: pickup with default touches,
  // though no pair lists pickup.
  if (a == kDefault || b == kDefault) return true;
  // Each pair is stored once and tested both ways, so (bullet, player) matches the entry (player,
  // bullet).
  for (auto [x, y] : kTouching)
    if ((x == a && y == b) || (x == b && y == a)) return true;
  return false;
}

}  // namespace

void Apply(ContactWorld& contacts) {
  // Nine names give 81 writes. Each pair of different layers is set twice with the same answer,
  // and false is written too, so earlier settings between named layers are cleared.
  for (const Named& a : kNames)
    for (const Named& b : kNames) contacts.SetLayerCollision(a.layer, b.layer, Touches(a.layer, b.layer));
}

std::optional<int> FromName(std::string_view name) {
  for (const Named& n : kNames)
    if (n.name == name) return n.layer;
  return std::nullopt;
}

// Written by hand, so it must change together with kNames.
std::string_view NameList() { return "default, player, enemy, bullet, wormhole, zone, pickup, obstacle, effect"; }

}  // namespace rift::CollisionLayers
