#pragma once
// Float-to-int truncation toward zero, as the damage and hit-point rules
// truncate. Values beyond the int range stop at its ends and not-a-number
// reads as 0, so an absurd factor can never make the conversion undefined.
#include <cmath>
#include <limits>

namespace rift {

inline int TruncToInt(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace rift
