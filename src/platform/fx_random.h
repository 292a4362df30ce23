#pragma once
// A second random generator, for looks and sounds only: particle scatter,
// star fields, pitch wobble. It never touches the game's own `Random`, so
// effects can come and go without changing how a seeded run plays. The
// program seeds it from the game seed, so a seeded run also looks the same.
#include <cstdint>

#include "platform/math.h"

namespace rift {

class FxRandom {
 public:
  static void InitState(std::uint32_t seed);
  // Float in [min, max].
  static float Range(float min, float max);
  // Float in [0, 1].
  static float value();
  // A unit vector in a uniformly random direction.
  static Vector2 onUnitCircle();
  static std::uint32_t NextBits();
};

}  // namespace rift
