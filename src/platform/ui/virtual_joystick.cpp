#include "platform/ui/virtual_joystick.h"

namespace rift {

Vector2 VirtualJoystick::ScaledValue() const {
  float m = value_.magnitude();
  if (m <= deadZone_ || m <= 0.f) return {};
  float scaled = (m - deadZone_) / (1.f - deadZone_);
  return value_ * (Mathf::Clamp01(scaled) / m);
}

void VirtualJoystick::Track(Vector2 position) {
  const Rect& r = rectTransform()->worldRect();
  float radius = std::min(r.w, r.h) * 0.5f;
  if (radius <= 0.f) return;
  const Vector2 origin = fromPress_ ? origin_ : r.center();
  Vector2 v = Vector2::ClampMagnitude((position - origin) / radius, 1.f);
  if (v == value_) return;
  value_ = v;
  onValueChanged.Raise(value_);
}

void VirtualJoystick::OnPointerDown(const PointerEvent& e) {
  if (pointer_ || !InteractableInLayout()) return;  // one pointer holds the stick
  pointer_ = e.pointerId;
  origin_ = e.position;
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
  RectTransform* h = handle_.get();
  if (!h) return;
  // The knob travels in the base's own (unscaled) units.
  Rect local = node.worldRect();
  Vector2 s = node.layoutScale();
  float radius = std::min(local.w / (s.x != 0 ? s.x : 1.f), local.h / (s.y != 0 ? s.y : 1.f)) * 0.5f;
  h->anchorMin({0.5f, 0.5f});
  h->anchorMax({0.5f, 0.5f});
  h->anchoredPosition(value_ * radius);
}

}  // namespace rift
