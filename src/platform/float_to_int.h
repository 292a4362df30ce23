#pragma once
// The one float-to-int conversion of the program: truncation toward zero, as
// the damage and hit-point rules truncate. Values beyond the int range stop
// at its ends and not-a-number reads as 0, so an absurd factor or a stored
// number out of range can never make the conversion undefined.
#include <cmath>
#include <limits>

namespace rift {

inline int TruncToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.0) return std::numeric_limits<int>::max();
  if (v <= -2147483649.0) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}
inline int TruncToInt(float v) { return TruncToInt(static_cast<double>(v)); }

}  // namespace rift
