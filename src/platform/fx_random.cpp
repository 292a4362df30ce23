#include "platform/fx_random.h"

#include <cmath>

namespace rift {
namespace {
// xorshift32: tiny and fast; looks need no more.
std::uint32_t state = 0x9E3779B9u;
}  // namespace

void FxRandom::InitState(std::uint32_t seed) {
  // Mixed so seed 0 and nearby seeds still start far apart.
  std::uint32_t s = seed * 0x9E3779B1u + 0x7F4A7C15u;
  state = s ? s : 0x9E3779B9u;
}

std::uint32_t FxRandom::NextBits() {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

float FxRandom::value() { return static_cast<float>(NextBits() >> 8) * (1.f / 16777215.f); }

float FxRandom::Range(float min, float max) { return min + (max - min) * value(); }

Vector2 FxRandom::onUnitCircle() {
  const float a = value() * 6.2831853f;
  return {std::cos(a), std::sin(a)};
}

}  // namespace rift
