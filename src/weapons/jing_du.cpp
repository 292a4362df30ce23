/*
 * Turns accuracy into a symmetric random angle: 70 gives a spread of 30 x 30 / 100 = 9 degrees.
 */
#include "weapons/jing_du.h"

#include "platform/math.h"
#include "platform/random.h"

namespace rift {

float GetJingduAngle(int jingDu) {
  float clamped = Mathf::Clamp(static_cast<float>(jingDu), 0.f, MaxJingDu);
  float spread = MaxAngle * (MaxJingDu - clamped) / MaxJingDu;
  return Random::Range(-spread, spread);
}

}  // namespace rift
