/*
 * Turns pixel measures of the window and display into canvas units by dividing by the canvas's
 * scale factor.
 */
#include "platform/ui/ui_metrics.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/world.h"

namespace rift {

UiMetrics UiMetrics::For(const Canvas& canvas, Vector2 screen, const DisplayInfo& display) {
  UiMetrics m;
  const float scale = canvas.ScaleFactor(screen);  // pixels per unit
  m.size = {screen.x / scale, screen.y / scale};
  // With 3 pixels per point and a scale of 1.5, one point is 2 units.
  m.unitsPerPoint = std::max(display.pixelsPerPoint, 0.01f) / scale;
  const EdgeInsets& px = display.safeInsets;
  const float left = std::clamp(px.left / scale, 0.f, m.size.x), right = std::clamp(px.right / scale, 0.f, m.size.x);
  const float bottom = std::clamp(px.bottom / scale, 0.f, m.size.y), top = std::clamp(px.top / scale, 0.f, m.size.y);
  // Opposite insets are clamped separately and may together exceed the canvas, so the size stops
  // at 0.
  m.safe = {left, bottom, std::max(m.size.x - left - right, 0.f), std::max(m.size.y - bottom - top, 0.f)};
  m.portrait = screen.y > screen.x;
  return m;
}

UiMetrics UiMetrics::For(const Canvas& canvas, const World& world) {
  return For(canvas, world.screenSize(), world.display());
}

}  // namespace rift
