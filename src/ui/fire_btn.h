#pragma once
// One fire button of the touch HUD: a small stick (on the same object) that
// tells a tap from a drag-and-release. A release after dragging beyond a fifth
// of the button's radius is a drag-fire along the drag; a shorter release
// within 0.3 s of the press is a tap; a longer press that never dragged is
// nothing, so a thumb resting on the button does not fire; nor does a press
// the window takes away (focus lost, going to the background). While dragging
// the button reports the direction, so the ship can turn before it fires.
// With the "hold to fire" setting a held button that has not dragged taps
// every frame instead (the ship fires whenever the slot's cool-down and
// energy allow), from the press on, and its release adds no tap.
// The button only reports; the ship decides what each report does.
#include <vector>

#include "combat/player_touch_controls.h"
#include "platform/component.h"
#include "platform/object.h"

namespace rift {

class VirtualJoystick;

class FireBtn : public Component, public FireButtonSignals {
 public:
  // A release whose drag is longer than this (a fraction of the radius) fires along it.
  static constexpr float kDragFireLength = 0.2f;
  // A press shorter than this without a drag is a tap.
  static constexpr float kTapSeconds = 0.3f;

  // The button's stick, found on its own object when the button wakes.
  Handle<VirtualJoystick> joystick;
  // The game time of the press while held; the press's length once released.
  float time = 0.f;
  // Shown while the button is held (it follows the drag), hidden otherwise.
  Handle<GameObject> aimMark;

  // The stick's press, value change and release (wired when the button wakes).
  void OnJoyDown();
  void OnDrag();
  void OnJoyUp();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Vector2 StickValue() const;
  void ShowAim(bool on);

  std::vector<EventToken> tokens_;
};

}  // namespace rift
