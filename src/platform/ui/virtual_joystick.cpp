/*
 * Turns one pointer's position into a stick vector of length 0 to 1 and places the knob to match.
 * A press claims the stick, drags by that pointer update the value through Track, and a release or
 * disabling clears it; OnLayout reads the value on each layout pass. A floating stick measures
 * from the press point and moves its base there.
 */
#include "platform/ui/virtual_joystick.h"

#include <algorithm>
#include <cmath>

namespace rift {

Vector2 VirtualJoystick::ScaledValue() const {
  float m = value_.magnitude();
  if (m <= deadZone_ || m <= 0.f) return {};
  // Stretches the rest of the range so the output starts at 0 at the dead zone's edge: with a dead
  // zone of 0.2, a length of 0.6 becomes 0.4 / 0.8 = 0.5.
  float scaled = (m - deadZone_) / (1.f - deadZone_);
  return value_ * (Mathf::Clamp01(scaled) / m);
}

void VirtualJoystick::floatingBase(RectTransform* base, float range, Vector2 home) {
  base_ = base;
  range_ = std::max(range, 0.f);
  home_ = home;
}

void VirtualJoystick::Track(Vector2 position) {
  const RectTransform* rt = rectTransform();
  const Rect& r = rt->worldRect();
  // Pointer positions include the layout scale, so `range_` has to be scaled to match them.
  float radius = isFloating() ? range_ * std::abs(rt->layoutScale().x) : std::min(r.w, r.h) * 0.5f;
  if (radius <= 0.f) return;
  const Vector2 origin = fromPress_ || isFloating() ? origin_ : r.center();
  Vector2 v = Vector2::ClampMagnitude((position - origin) / radius, 1.f);
  if (v == value_) return;
  value_ = v;
  onValueChanged.Raise(value_);
}

void VirtualJoystick::OnPointerDown(const PointerEvent& e) {
  if (pointer_ || !InteractableInLayout()) return;  // one pointer holds the stick
  pointer_ = e.pointerId;
  origin_ = e.position;
  if (isFloating()) {
    const RectTransform* rt = rectTransform();
    const Vector2 k = rt->layoutScale();
    // Divides the layout scale out, as anchored positions are unscaled: at scale 2, a press 60
    // right of the centre is stored as 30.
    pressLocal_ = Vector2::Scale(e.position - rt->worldRect().center(),
                                 {k.x != 0.f ? 1.f / k.x : 1.f, k.y != 0.f ? 1.f / k.y : 1.f});
  }
  onPress.Raise();
  Track(e.position);
}

void VirtualJoystick::OnDrag(const PointerEvent& e) {
  if (pointer_ && *pointer_ == e.pointerId) Track(e.position);
}

void VirtualJoystick::OnPointerUp(const PointerEvent& e) {
  if (!pointer_ || *pointer_ != e.pointerId) return;
  Release(e.cancelled);
}

void VirtualJoystick::Release(bool cancelled) {
  cancelled_ = cancelled;
  // Raised before Reset, so listeners can still read the last value and whether the release was
  // cancelled.
  onRelease.Raise();
  cancelled_ = false;
  Reset();
}

void VirtualJoystick::Reset() {
  pointer_.reset();
  value_ = {};
}

void VirtualJoystick::OnDisable() {
  // Hiding the stick lets go of it, so a stick never stays held.
  if (pointer_) Release(true);
  Reset();
}

void VirtualJoystick::OnLayout(const RectTransform& node) {
  if (isFloating()) {
    const Vector2 at = pointer_ ? pressLocal_ : home_;
    if (RectTransform* b = base_.get()) b->anchoredPosition(at);
    if (RectTransform* h = handle_.get()) h->anchoredPosition(at + value_ * range_);
    return;
  }
  RectTransform* h = handle_.get();
  if (!h) return;
  // The knob travels in the base's own (unscaled) units.
  Rect local = node.worldRect();
  Vector2 s = node.layoutScale();
  // A base 600 wide and high at scale 2 is 300 in its own units, so the radius is 150 and a value
  // of 0.5 moves the knob 75.
  float radius = std::min(local.w / (s.x != 0 ? s.x : 1.f), local.h / (s.y != 0 ? s.y : 1.f)) * 0.5f;
  h->anchorMin({0.5f, 0.5f});
  h->anchorMax({0.5f, 0.5f});
  h->anchoredPosition(value_ * radius);
}

}  // namespace rift
