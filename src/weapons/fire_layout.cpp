#include "weapons/fire_layout.h"

namespace rift {
namespace {

// Local x of the left end of a row of n bullets jianGe apart, centred on 0.
float RowStart(int n, float jianGe) { return -(jianGe * static_cast<float>(n - 1)) / 2.f; }

}  // namespace

bool LayoutVolley(FireMode mode, float aimHeading, float jianGe, std::span<const float> randomFractions,
                  std::span<VolleySlot> out) {
  const int n = static_cast<int>(out.size());
  switch (mode) {
    case FireMode::随机并行: {
      const float start = RowStart(n, jianGe);
      for (int i = 0; i < n; ++i)
        out[i] = {start + randomFractions[i] * static_cast<float>(n) * jianGe, aimHeading, 0.f};
      return true;
    }
    case FireMode::并行: {
      const float start = RowStart(n, jianGe);
      for (int i = 0; i < n; ++i) out[i] = {start + jianGe * static_cast<float>(i), aimHeading, 0.f};
      return true;
    }
    case FireMode::分散: {
      const float step = kSpreadFan / static_cast<float>(n + 1);
      for (int i = 0; i < n; ++i) out[i] = {0.f, aimHeading - kSpreadFan / 2.f + step * static_cast<float>(i + 1), 0.f};
      return true;
    }
    case FireMode::_360度: {
      // Whole degrees on purpose: with 7 bullets the circle steps by 51°,
      // leaving a slightly wider gap before heading 0. It starts at world up
      // whatever the aim.
      const int step = n > 0 ? 360 / n : 0;
      for (int i = 0; i < n; ++i) out[i] = {0.f, static_cast<float>(step * i), 0.f};
      return true;
    }
    case FireMode::连发:
      for (int i = 0; i < n; ++i) out[i] = {0.f, aimHeading, kBurstInterval * static_cast<float>(i)};
      return true;
  }
  return false;
}

}  // namespace rift
