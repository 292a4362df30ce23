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

namespace rift {

class MinimumSize : public Component {
 public:
  MinimumSize(Canvas* canvas, Vector2 points) : canvas_(canvas), points_(points) {}
  void Apply();

 protected:
  void Awake() override;
  void Update() override { Apply(); }

 private:
  Handle<Canvas> canvas_;
  Vector2 points_;
  Vector2 built_;
};

class MinimumTextSize : public Component {
 public:
  MinimumTextSize(Canvas* canvas, float points) : canvas_(canvas), points_(points) {}
  void Apply();

 protected:
  void Awake() override;
  void Update() override { Apply(); }

 private:
  Handle<Canvas> canvas_;
  float points_;
  float built_ = 0.f;
};

}  // namespace rift
