#pragma once
// The game's one seedable random generator, with the ranges game rules use.
// Every draw in a run goes through it, so a seed and the same inputs replay
// the same run.
#include <array>
#include <cstdint>

#include "platform/math.h"

namespace rift {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  // Integer in [min, max): max exclusive; min when max equals min; for
  // min > max the range is (max, min].
  static int Range(int min, int max);
  // Float in [min, max], max inclusive.
  static float Range(float min, float max);
  // Float in [0, 1], both ends inclusive.
  static float value();
  // A point uniformly distributed inside the unit circle.
  static Vector2 insideUnitCircle();

  // Raw 32 random bits (for code that needs its own distribution).
  static std::uint32_t NextBits();

  // The generator's whole state, for checks that two runs drew the same.
  static std::array<std::uint32_t, 4> State();
  // Puts back a state read by State(), so a recorded run draws what it drew.
  static void SetState(const std::array<std::uint32_t, 4>& state);
};

}  // namespace rift
