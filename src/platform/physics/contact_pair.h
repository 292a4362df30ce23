#pragma once
// A pair of overlapping colliders found in one step, named by the colliders'
// contact ids (lower first) and located by their table slots.
#include <cstdint>
#include <vector>

namespace rift {

struct ContactPair {
  std::uint32_t idLo = 0, idHi = 0;
  std::uint32_t slotLo = 0, slotHi = 0;
};

inline std::uint64_t PairKey(std::uint32_t idLo, std::uint32_t idHi) {
  return (std::uint64_t{idLo} << 32) | idHi;
}

// Sorts by (idLo, idHi) and drops repeats, so a pair found twice in a step is
// one pair. `scratch` is reused between calls; neither vector shrinks.
void SortAndDedupe(std::vector<ContactPair>& pairs, std::vector<ContactPair>& scratch);

}  // namespace rift
