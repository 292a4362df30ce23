#pragma once
// A canvas seen in the device's own measures: how many canvas units make one
// point (see platform/display.h), where the safe area lies in canvas units,
// and whether the window stands upright. Layouts for phones size their
// targets, gaps and type in points through it, so a button is as tall under
// a thumb on every phone whatever its pixel count.
#include "platform/display.h"
#include "platform/render/geometry.h"

namespace rift {

class Canvas;
class World;

// Touch sizes in points: the smallest target, the smallest gap between two
// targets and the smallest body text.
inline constexpr float kMinTargetPoints = 44.f;
inline constexpr float kMinGapPoints = 8.f;
inline constexpr float kMinBodyTextPoints = 14.f;

struct UiMetrics {
  Vector2 size;                // the canvas, in its units
  Rect safe;                   // the safe area, in canvas units (y up)
  float unitsPerPoint = 1.f;   // canvas units in one point
  bool portrait = false;

  float Points(float points) const { return points * unitsPerPoint; }
  // The safe area's distance from each edge, in canvas units.
  EdgeInsets SafeInsets() const { return {safe.x, safe.y, size.x - safe.xMax(), size.y - safe.yMax()}; }
  bool operator==(const UiMetrics&) const = default;

  static UiMetrics For(const Canvas& canvas, Vector2 screen, const DisplayInfo& display);
  static UiMetrics For(const Canvas& canvas, const World& world);
};

}  // namespace rift
