#pragma once
// Whole-number sums that stop at the ends of the 32-bit range instead of
// overflowing: some record counters are never cleared and grow for months.
#include <cstdint>
#include <limits>

namespace rift {

inline int ClampToInt(std::int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}
inline int SaturatingAdd(int a, int b) { return ClampToInt(static_cast<std::int64_t>(a) + b); }
inline int SaturatingSub(int a, int b) { return ClampToInt(static_cast<std::int64_t>(a) - b); }

}  // namespace rift
