/*
 * Maps clamped linear time to eased progress with one closed formula per curve.
 */
#include "platform/tween/ease.h"

#include <cmath>

#include "platform/math.h"

namespace rift {

float Evaluate(Ease ease, float t) {
  t = Mathf::Clamp01(t);
  constexpr float kHalfPi = Mathf::PI * 0.5f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -(std::cos(Mathf::PI * t) - 1.f) * 0.5f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.f - (1.f - t) * (1.f - t);
    // Two mirrored halves that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
    case Ease::OutCubic: return 1.f - (1.f - t) * (1.f - t) * (1.f - t);
    case Ease::OutBack: {
      constexpr float c1 = 1.70158f, c3 = c1 + 1.f;
      float u = t - 1.f;
      // At t = 0.5, u is -0.5 and the result about 1.088, past the goal before it settles at 1.
      return 1.f + c3 * u * u * u + c1 * u * u;
    }
  }
  return t;
}

}  // namespace rift
