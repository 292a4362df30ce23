/*
 * Turns the press, drag and release of one stick into fire events. The press stores its game time,
 * each drag passes on the stick's value, and the release measures time and drag length to choose
 * between a drag-fire, a tap and nothing. In hold-to-fire mode the frame update raises the taps
 * instead.
 */
#include "ui/fire_btn.h"

#include <cstdio>
#include <string>

#include "combat/player_settings.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui/virtual_joystick.h"

namespace rift {

void FireBtn::Awake() {
  VirtualJoystick* stick = gameObject()->GetComponent<VirtualJoystick>();
  joystick = stick;
  if (!stick) return;
  tokens_.push_back(stick->onPress.Add([this] { OnJoyDown(); }));
  tokens_.push_back(stick->onValueChanged.Add([this](Vector2) { OnDrag(); }));
  tokens_.push_back(stick->onRelease.Add([this] { OnJoyUp(); }));
}

void FireBtn::OnDestroy() {
  // The handlers capture this, so they must be off the stick before the button is gone.
  for (const EventToken& t : tokens_) t.UnRegister();
  tokens_.clear();
}

Vector2 FireBtn::StickValue() const {
  const VirtualJoystick* stick = joystick.get();
  return stick ? stick->ScaledValue() : Vector2{};
}

void FireBtn::ShowAim(bool on) {
  if (GameObject* mark = aimMark.get(); mark && mark->activeSelf() != on) mark->SetActive(on);
}

void FireBtn::OnJoyDown() {
  time = Time::time();
  ShowAim(true);
}

void FireBtn::OnDrag() { onDragEvent.Raise(StickValue()); }

void FireBtn::Update() {
  // A stopped clock raises no held taps.
  if (!PlayerSettings::Current().holdToFire || Time::timeScale() <= 0.f) return;
  const VirtualJoystick* stick = joystick.get();
  if (stick && stick->isPressed() && StickValue().magnitude() <= kDragFireLength) onClickFire.Raise();
}

void FireBtn::OnJoyUp() {
  ShowAim(false);
  // A thumb taken away (the window lost focus, the HUD was hidden) did not
  // choose to fire.
  if (const VirtualJoystick* stick = joystick.get(); stick && stick->releaseCancelled()) return;
  // The field changes meaning here: pressed at 12.0 and released at 12.2, it becomes 0.2, which
  // counts as a tap if the drag is no longer than 0.2.
  time = Time::time() - time;
  const Vector2 v = StickValue();
  const float length = v.magnitude();
  char line[64];
  std::snprintf(line, sizeof line, "%.3f time up %.3f", time, length);
  Log::Info(line);
  if (length > kDragFireLength) {
    onDragFire.Raise(v);
  } else if (time < kTapSeconds && !PlayerSettings::Current().holdToFire) {
    Log::Info("clicked");
    onClickFire.Raise();
  }
}

}  // namespace rift
