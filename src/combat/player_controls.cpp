#include "combat/player_controls.h"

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

float TurnToward(Vector2 position, Vector2 up, Vector2 target) {
  Vector2 to = target - position;
  if (to.sqrMagnitude() < Mathf::Epsilon) return 0.f;
  return Vector2::SignedAngle(up, to);
}

}  // namespace rift
