#include "platform/random.h"

namespace rift {
namespace {
// xoshiro128** seeded through splitmix32: small state, good quality, and the
// same sequence on every platform.
std::uint32_t g_state[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x3C6EF372u};

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint32_t SplitMix(std::uint32_t& s) {
  std::uint32_t z = (s += 0x9E3779B9u);
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
  std::uint32_t s = seed;
  for (auto& word : g_state) word = SplitMix(s);
}

std::uint32_t Random::NextBits() {
  const std::uint32_t result = Rotl(g_state[1] * 5u, 7) * 9u;
  const std::uint32_t t = g_state[1] << 9;
  g_state[2] ^= g_state[0];
  g_state[3] ^= g_state[1];
  g_state[1] ^= g_state[2];
  g_state[0] ^= g_state[3];
  g_state[2] ^= t;
  g_state[3] = Rotl(g_state[3], 11);
  return result;
}

std::array<std::uint32_t, 4> Random::State() { return {g_state[0], g_state[1], g_state[2], g_state[3]}; }

void Random::SetState(const std::array<std::uint32_t, 4>& state) {
  for (std::size_t i = 0; i < state.size(); ++i) g_state[i] = state[i];
}

int Random::Range(int min, int max) {
  if (min == max) return min;
  bool reversed = min > max;
  std::int64_t lo = reversed ? max : min;
  std::int64_t span = reversed ? static_cast<std::int64_t>(min) - max : static_cast<std::int64_t>(max) - min;
  // Multiply-shift maps 32 bits onto the span without a modulo bias worth
  // mentioning for game-sized spans.
  std::uint64_t pick = (static_cast<std::uint64_t>(NextBits()) * static_cast<std::uint64_t>(span)) >> 32;
  if (reversed) return static_cast<int>(lo + 1 + static_cast<std::int64_t>(pick));
  return static_cast<int>(lo + static_cast<std::int64_t>(pick));
}

float Random::value() {
  // 24 bits keep every result exactly representable; dividing by 2^24 - 1
  // makes both 0 and 1 reachable.
  return static_cast<float>(NextBits() >> 8) / 16777215.f;
}

float Random::Range(float min, float max) {
  float v = min + (max - min) * value();
  return v > max && max >= min ? max : v;
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    Vector2 p{value() * 2.f - 1.f, value() * 2.f - 1.f};
    if (p.sqrMagnitude() <= 1.f) return p;
  }
}

}  // namespace rift
