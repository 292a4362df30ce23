#pragma once
// The on-screen stick: a round base and a knob. Pressing inside the base
// takes hold of the stick with that pointer (other fingers stay free for the
// fire buttons); dragging moves the knob. The value is the knob's offset as
// a fraction of the base radius: a 2D vector of length at most 1.
//
// A stick may instead measure from where the pointer went down
// (`measureFromPress`): then a press anywhere on it reads zero and only a drag
// gives a value, which is what a button that tells a tap from a drag needs.
//
// A floating stick (`floatingBase`) takes its whole rectangle as the place a
// thumb may land: its base (a child) jumps to where the pointer went down,
// the value is the drag from there over the base's own range, and the base
// goes back to its resting place on release. A thumb that misses the drawn
// base by a little still takes hold.
//
// Events: onPress when a pointer takes hold; onValueChanged while the value
// changes; onRelease when the pointer lets go. During onRelease the value
// still reads the last position (a release after a drag knows where it was
// dragged) and releaseCancelled() says whether the pointer was taken away
// (focus lost, the stick hidden) rather than lifted; right after, the stick
// returns to zero without another event.
#include <optional>

#include "platform/event.h"
#include "platform/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_behaviour.h"

namespace rift {

class VirtualJoystick : public UiBehaviour {
 public:
  Vector2 value() const { return value_; }
  // The value with the dead zone taken out and rescaled, length <= 1.
  Vector2 ScaledValue() const;
  bool isPressed() const { return pointer_.has_value(); }
  bool releaseCancelled() const { return cancelled_; }

  // Offsets shorter than this fraction of the radius read as zero.
  float deadZone() const { return deadZone_; }
  void deadZone(float d) { deadZone_ = Mathf::Clamp(d, 0.f, 0.95f); }
  bool measureFromPress() const { return fromPress_; }
  void measureFromPress(bool on) { fromPress_ = on; }
  RectTransform* handle() const { return handle_.get(); }
  void handle(RectTransform* h) { handle_ = h; }
  // Makes the stick floating: `base` (a child, centre-anchored) rests at
  // `home` (from this rectangle's centre) and the value spans `range` units.
  void floatingBase(RectTransform* base, float range, Vector2 home);
  bool isFloating() const { return range_ > 0.f; }

  Event<> onPress;
  Event<Vector2> onValueChanged;
  Event<> onRelease;

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnLayout(const RectTransform& node) override;

 protected:
  void OnDisable() override;

 private:
  void Track(Vector2 position);
  void Release(bool cancelled);
  void Reset();

  std::optional<std::int64_t> pointer_;
  Vector2 value_;
  Vector2 origin_;  // where the holding pointer went down, canvas units
  Handle<RectTransform> base_;  // floating sticks only
  float range_ = 0.f;
  Vector2 home_, pressLocal_;   // the base at rest and while held, own units
  float deadZone_ = 0.f;
  bool fromPress_ = false;
  bool cancelled_ = false;  // of the release being told
  Handle<RectTransform> handle_;
};

}  // namespace rift
