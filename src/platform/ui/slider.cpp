/*
 * Keeps a value within its range and turns presses, drags and arrow keys into it through Set;
 * layout turns it back into anchors for the fill and handle.
 */
#include "platform/ui/slider.h"

#include <cmath>

namespace rift {

float Slider::normalizedValue() const {
  return max_ > min_ ? Mathf::Clamp01((value_ - min_) / (max_ - min_)) : 0.f;
}

void Slider::Set(float v, bool notify) {
  // Not-a-number is unequal even to itself, so the change test below could not stop it; the
  // minimum takes its place.
  if (std::isnan(v)) v = min_;
  // The ends may be crossed for a moment while minValue and maxValue are set one after the other.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  if (v == value_) return;
  value_ = v;
  if (notify) onValueChanged.Raise(value_);
}

void Slider::FromPointer(Vector2 p) {
  const Rect& r = rectTransform()->worldRect();
  if (r.w <= 0) return;
  normalizedValue((p.x - r.x) / r.w);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (Usable()) FromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
  if (Usable()) FromPointer(e.position);
}

bool Slider::OnNavigate(int dx, int dy) {
  if (dx == 0 || !Usable()) return false;
  const float step = wholeNumbers_ ? 1.f : (max_ - min_) * 0.1f;
  value(value_ + static_cast<float>(dx) * step);
  // True at the end of the range too, so the key stays with the slider.
  return true;
}

void Slider::OnLayout(const RectTransform& node) {
  Selectable::OnLayout(node);
  float t = normalizedValue();
  if (RectTransform* f = fill_.get()) {
    f->anchorMin({0.f, f->anchorMin().y});
    f->anchorMax({t, f->anchorMax().y});
  }
  if (RectTransform* h = handle_.get()) {
    h->anchorMin({t, h->anchorMin().y});
    h->anchorMax({t, h->anchorMax().y});
  }
}

}  // namespace rift
