/*
 * Turns a window size into pixels per canvas unit. Enabling the canvas stamps its opening time and
 * registers it with the UI system; disabling unregisters it.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ui_system.h"
#include "platform/world.h"

namespace rift {

float Canvas::ScaleFactor(Vector2 screen) const {
  if (screen.x <= 0 || screen.y <= 0 || reference_.x <= 0 || reference_.y <= 0) return 1.f;
  if (mode_ == CanvasScaleMode::MatchShorterSide)
    return std::min(screen.x, screen.y) / std::min(reference_.x, reference_.y);
  // Blending logarithms multiplies the ratios: at match 0.5, width ratio 2 and height ratio 0.5
  // give 1.
  float lw = std::log2(screen.x / reference_.x), lh = std::log2(screen.y / reference_.y);
  return std::exp2(lw + (lh - lw) * match_);
}

void Canvas::OnEnable() {
  openedAt_ = world().time().unscaledTime;
  if (UiSystem* ui = UiSystem::Of(world())) ui->RegisterCanvas(this);
}

void Canvas::RestartOpeningGuard() { openedAt_ = world().time().unscaledTime; }

void Canvas::OnDisable() {
  if (UiSystem* ui = UiSystem::Of(world())) ui->UnregisterCanvas(this);
}

}  // namespace rift
