#pragma once
// Keeps its object stretched over the safe area of its canvas: a screen
// builds its controls under it, and they stay clear of a notch, a rounded
// corner or a home bar however the phone is turned. Backgrounds and shades
// stay on the canvas itself and cover the whole window.
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_metrics.h"

namespace rift {

class SafeArea : public Component {
 public:
  explicit SafeArea(Canvas* canvas) : canvas_(canvas) {}
  // Stretches the object now for the world's current screen.
  void Apply();
  const UiMetrics& metrics() const { return metrics_; }

 protected:
  void Awake() override { Apply(); }
  void Update() override { Apply(); }

 private:
  Handle<Canvas> canvas_;
  UiMetrics metrics_;
};

// An object under `canvas` that follows its safe area.
Transform* CreateSafeArea(Canvas* canvas, const char* name = "SafeArea");

}  // namespace rift
