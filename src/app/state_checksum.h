#pragma once
// The state of play at one moment, folded into one number for replays: the
// random generator's state, the run model's values, then every live
// character (position, rotation, hit points, maximum, energy) and every live
// bullet (position, rotation), in the order the world made them. The fields
// are kept beside the number, so a replay that comes out different can say
// which field differs first.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rift {

class World;

struct StateSnapshot {
  enum class Character : std::uint8_t { Ship = 0, Enemy = 1, Boss = 2 };

  std::vector<Character> characters;  // live characters, in creation order
  std::uint32_t bullets = 0;          // live bullets
  // Every field as its 32-bit pattern, in the order folded: random state,
  // run model, characters, bullets.
  std::vector<std::uint32_t> words;
  std::uint64_t checksum = 0;

  // Recomputes `checksum` from the rest.
  void Fold();
};

StateSnapshot TakeStateSnapshot(const World& world);

// Snapshots in a recording, each stored as its difference from the one
// before (most fields stand still from one second to the next), so a reader
// decodes them in the order they were written.
class SnapshotCodec {
 public:
  std::string Encode(const StateSnapshot& snapshot);
  // Throws std::runtime_error when the bytes are not a snapshot.
  StateSnapshot Decode(std::string_view bytes);

 private:
  std::vector<std::uint32_t> previous_;
};

// What differs first between two snapshots (characters, bullets, run
// model, random state), e.g. "character 4 (enemy) rotation: 12.5 recorded,
// 12.75 now"; empty when they are equal.
std::string FirstDifference(const StateSnapshot& recorded, const StateSnapshot& now);

}  // namespace rift
