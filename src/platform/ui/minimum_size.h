#pragma once
// Keeps a widget at least a given size in points (see UiMetrics) while its
// built size is smaller: a button laid out in canvas units stays big enough
// for a thumb on a small phone and keeps its own size on a large window. The
// widget grows about its pivot. MinimumTextSize does the same for a label's
// type.
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_metrics.h"

namespace rift {

// What both share: the built value is read when the widget wakes, and the
// floor in points is applied to it every frame (the window may turn or move
// to another screen).
class PointFloor : public Component {
 public:
  explicit PointFloor(Canvas* canvas) : canvas_(canvas) {}
  void Apply();

 protected:
  void Awake() override;
  void Update() override { Apply(); }
  virtual void Remember() = 0;
  virtual void Enforce(const UiMetrics& m) = 0;

 private:
  Handle<Canvas> canvas_;
};

class MinimumSize : public PointFloor {
 public:
  MinimumSize(Canvas* canvas, Vector2 points) : PointFloor(canvas), points_(points) {}

 protected:
  void Remember() override;
  void Enforce(const UiMetrics& m) override;

 private:
  Vector2 points_;
  Vector2 built_;
};

class MinimumTextSize : public PointFloor {
 public:
  MinimumTextSize(Canvas* canvas, float points) : PointFloor(canvas), points_(points) {}

 protected:
  void Remember() override;
  void Enforce(const UiMetrics& m) override;

 private:
  float points_;
  float built_ = 0.f;
};

}  // namespace rift
