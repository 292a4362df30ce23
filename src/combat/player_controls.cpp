#include "combat/player_controls.h"

#include <algorithm>

#include "platform/input.h"

namespace rift {

ControlScheme ChooseControlScheme(ControlPreference preference, bool hasTouchScreen) {
  switch (preference) {
    case ControlPreference::Touch: return ControlScheme::Touch;
    case ControlPreference::Desktop: return ControlScheme::Desktop;
    case ControlPreference::Auto: break;
  }
  return hasTouchScreen ? ControlScheme::Touch : ControlScheme::Desktop;
}

Vector2 ShipMoveStep(ControlScheme scheme, Vector2 moveInput, float speed, float dt) {
  if (scheme == ControlScheme::Touch && !(moveInput.magnitude() > kTouchMoveThreshold)) return {};
  return moveInput.normalized() * (speed * dt);
}

Vector2 ReadDesktopMove(const InputState& input) {
  return {input.GetAxisRaw("Horizontal"), input.GetAxisRaw("Vertical")};
}

DesktopFire ReadDesktopFire(const InputState& input, bool mouseOverUi, bool keyboardTaken) {
  DesktopFire fire;
  if (!mouseOverUi) {
    fire.main = input.GetMouseButton(0);
    fire.special = input.GetMouseButtonDown(1);
  }
  if (!keyboardTaken) fire.wormhole = input.GetKeyDown(KeyCode::Space);
  return fire;
}

Vector2 ShipPadMoveStep(Vector2 stick, float speed, float dt) {
  // The stick already has its dead zone taken out; a full push is full speed.
  const float length = stick.magnitude();
  if (length <= 0.f) return {};
  return stick * (std::min(length, 1.f) / length * speed * dt);
}

DesktopFire ReadPadFire(const InputState& input) {
  DesktopFire fire;
  fire.main = input.GetPadButton(PadButton::RightTrigger) || input.GetPadButton(PadButton::A);
  fire.special = input.GetPadButtonDown(PadButton::LeftTrigger) || input.GetPadButtonDown(PadButton::X);
  fire.wormhole = input.GetPadButtonDown(PadButton::RightShoulder) || input.GetPadButtonDown(PadButton::LeftShoulder) ||
                  input.GetPadButtonDown(PadButton::Y);
  return fire;
}

float TurnToward(Vector2 position, Vector2 up, Vector2 target) {
  Vector2 to = target - position;
  if (to.sqrMagnitude() < Mathf::Epsilon) return 0.f;
  return Vector2::SignedAngle(up, to);
}

}  // namespace rift
