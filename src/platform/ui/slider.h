#pragma once
// A horizontal slider: the pointer sets the value along the widget's width;
// the fill grows from the left and the handle follows the value. A press
// anywhere in the widget's rectangle takes it, not only on the drawn track,
// so a thin track still has a thumb-high band.
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace rift {

class Slider : public Selectable {
 public:
  bool IsRaycastTarget() const override { return true; }
  float minValue() const { return min_; }
  void minValue(float v) { min_ = v; Set(value_, false); }
  float maxValue() const { return max_; }
  void maxValue(float v) { max_ = v; Set(value_, false); }
  bool wholeNumbers() const { return wholeNumbers_; }
  void wholeNumbers(bool on) { wholeNumbers_ = on; Set(value_, false); }

  float value() const { return value_; }
  // Clamps (and rounds for whole numbers); notifies when the value changes.
  void value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void normalizedValue(float t) { value(min_ + (max_ - min_) * Mathf::Clamp01(t)); }

  RectTransform* fillRect() const { return fill_.get(); }
  void fillRect(RectTransform* r) { fill_ = r; }
  RectTransform* handleRect() const { return handle_.get(); }
  void handleRect(RectTransform* r) { handle_ = r; }

  Event<float> onValueChanged;

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnLayout(const RectTransform& node) override;
  // Left and Right move the value by a tenth of the range (one for whole
  // numbers); Up and Down leave the slider.
  bool OnNavigate(int dx, int dy) override;

 private:
  void Set(float v, bool notify);
  void FromPointer(Vector2 p);

  float min_ = 0.f, max_ = 1.f, value_ = 0.f;
  bool wholeNumbers_ = false;
  Handle<RectTransform> fill_, handle_;
};

}  // namespace rift
