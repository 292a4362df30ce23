#pragma once
// Where each bullet of a volley starts and where it heads, worked out before
// anything is put in the world, so every fire mode can be checked as plain
// numbers.
//
// Offsets run along the shooter's local x axis from the spawn point (the
// parallel modes make a row across the shooter's facing); headings are z
// rotations in degrees, 0 being world up.
#include <span>

#include "frame/weapon_kinds.h"

namespace rift {

struct VolleySlot {
  float localOffsetX = 0.f;  // local units to the shooter's right of the spawn point
  float heading = 0.f;       // degrees
  float delayToFly = 0.f;    // seconds the bullet waits before it moves
};

// Lays out `out.size()` bullets aimed at `aimHeading` (degrees).
//   随机并行  anywhere along a row of n × jianGe starting at the left end of
//            the parallel row; `randomFractions[i]` in [0, 1) places bullet i
//   并行      a row of bullets jianGe apart, centred on the spawn point
//   分散      a 30° fan with an equal gap at both edges
//   _360度    a full circle from world up, in whole-degree steps of 360 / n
//   连发      one after another from the spawn point, 0.1 s apart
// `randomFractions` is read only by 随机并行 and then needs one value per
// bullet. Returns false for a mode outside these five: the slots are left
// untouched and the bullets stay where they are.
bool LayoutVolley(FireMode mode, float aimHeading, float jianGe, std::span<const float> randomFractions,
                  std::span<VolleySlot> out);

// Seconds between the bullets of a burst.
inline constexpr float kBurstInterval = 0.1f;
// Width of the spread fan, degrees.
inline constexpr float kSpreadFan = 30.f;

}  // namespace rift
