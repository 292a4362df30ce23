/*
 * Turns raw input into movement steps, fire requests and turn angles without keeping any state
 * about the ship. The Read functions look up each action in an InputBindings, either passed in or
 * taken from ShipBindings, and return a direction or a DesktopFire. The ShipMoveStep and
 * ShipPadMoveStep functions then scale a direction by speed and time. Held inputs report on every
 * frame, pressed ones only on the frame they go down, which separates continuous fire from single
 * shots.
 */
#include "combat/player_controls.h"

#include <algorithm>

#include "combat/player_settings.h"
#include "platform/input.h"
#include "platform/settings/input_bindings.h"

namespace rift {

// A forced preference wins over the hardware; Auto leaves the switch and lets the touch screen
// decide.
ControlScheme ChooseControlScheme(ControlPreference preference, bool hasTouchScreen) {
  switch (preference) {
    case ControlPreference::Touch: return ControlScheme::Touch;
    case ControlPreference::Desktop: return ControlScheme::Desktop;
    case ControlPreference::Auto: break;
  }
  return hasTouchScreen ? ControlScheme::Touch : ControlScheme::Desktop;
}

// Works the answer out from the current settings on each call, so a changed preference shows at
// once.
bool TouchControlsInForce(const InputState& input) {
  return ChooseControlScheme(PlayerSettings::Current().controls, input.touchSupported()) == ControlScheme::Touch;
}

Vector2 ShipMoveStep(ControlScheme scheme, Vector2 moveInput, float speed, float dt) {
  // A push of exactly 0.3 still counts as resting.
  if (scheme == ControlScheme::Touch && !(moveInput.magnitude() > kTouchMoveThreshold)) return {};
  // Past the threshold, the length of the push no longer matters: input (0.3, 0.4) at speed 5 and
  // dt 0.02 becomes (0.6, 0.8) times 0.1, a step of (0.06, 0.08).
  return moveInput.normalized() * (speed * dt);
}

std::vector<BindingDefault> ShipBindingDefaults() {
  using namespace ship_action;
  // Each row gives action, key and pad button. The main and special weapons have no default key
  // because ReadDesktopFire already gives them the mouse buttons.
  return {{kMoveUp, KeyCode::W, kNoPadButton},
          {kMoveDown, KeyCode::S, kNoPadButton},
          {kMoveLeft, KeyCode::A, kNoPadButton},
          {kMoveRight, KeyCode::D, kNoPadButton},
          {kFireMain, KeyCode::None, PadButton::RightTrigger},
          {kFireSpecial, KeyCode::None, PadButton::LeftTrigger},
          {kFireWormhole, KeyCode::Space, PadButton::RightShoulder},
          {kPause, KeyCode::P, PadButton::Start}};
}

const InputBindings& ShipBindings() {
  // Asked again on each call, so bindings installed later take effect. The static fallback is
  // built on first use and stays alive, which keeps the returned reference valid.
  if (const InputBindings* active = InputBindings::Active()) return *active;
  static const InputBindings defaults(ShipBindingDefaults());
  return defaults;
}

namespace {

// The bound key, or the companion key the action always had beside its
// default, as long as the player bound nothing to the companion.
bool KeyHeld(const InputState& input, const InputBindings& b, const char* action, KeyCode companion) {
  const KeyCode key = b.Key(action);
  if (key != KeyCode::None && input.GetKey(key)) return true;
  // Rebinding move_up to another key also drops the up arrow, and an arrow bound to some other
  // action serves that action alone.
  return companion != KeyCode::None && b.KeyIsDefault(action) && !b.IsBound(companion) && input.GetKey(companion);
}

bool KeyPressed(const InputState& input, const InputBindings& b, const char* action) {
  const KeyCode key = b.Key(action);
  return key != KeyCode::None && input.GetKeyDown(key);
}

bool Companion(const InputBindings& b, const char* action, PadButton companion) {
  // The pad's form of the companion rule, shared by PadHeld and PadPressed so that held and
  // pressed buttons follow the same conditions.
  return b.PadIsDefault(action) && !b.IsBound(companion);
}

bool PadHeld(const InputState& input, const InputBindings& b, const char* action, PadButton companion) {
  const PadButton bound = b.Pad(action);
  if (bound != kNoPadButton && input.GetPadButton(bound)) return true;
  return companion != kNoPadButton && Companion(b, action, companion) && input.GetPadButton(companion);
}

bool PadPressed(const InputState& input, const InputBindings& b, const char* action, PadButton companion,
                PadButton second = kNoPadButton) {
  const PadButton bound = b.Pad(action);
  if (bound != kNoPadButton && input.GetPadButtonDown(bound)) return true;
  for (PadButton c : {companion, second})
    if (c != kNoPadButton && Companion(b, action, c) && input.GetPadButtonDown(c)) return true;
  return false;
}

// Opposite directions held together cancel to 0.
float Axis(bool positive, bool negative) { return (positive ? 1.f : 0.f) - (negative ? 1.f : 0.f); }

}  // namespace

Vector2 ReadDesktopMove(const InputState& input) { return ReadDesktopMove(input, ShipBindings()); }

// Two keys at once give a vector such as (1, 1), longer than 1; ShipMoveStep evens that out.
Vector2 ReadDesktopMove(const InputState& input, const InputBindings& b) {
  using namespace ship_action;
  return {Axis(KeyHeld(input, b, kMoveRight, KeyCode::RightArrow), KeyHeld(input, b, kMoveLeft, KeyCode::LeftArrow)),
          Axis(KeyHeld(input, b, kMoveUp, KeyCode::UpArrow), KeyHeld(input, b, kMoveDown, KeyCode::DownArrow))};
}

DesktopFire ReadDesktopFire(const InputState& input, bool mouseOverUi, bool keyboardTaken) {
  return ReadDesktopFire(input, mouseOverUi, keyboardTaken, ShipBindings());
}

DesktopFire ReadDesktopFire(const InputState& input, bool mouseOverUi, bool keyboardTaken, const InputBindings& b) {
  using namespace ship_action;
  DesktopFire fire;
  // The two gates are independent: a pointer over the HUD blocks only the mouse buttons, and a
  // text field with the keyboard blocks only the keys.
  if (!mouseOverUi) {
    fire.main = input.GetMouseButton(0);
    fire.special = input.GetMouseButtonDown(1);
  }
  if (!keyboardTaken) {
    // Joined with the mouse result by "or", so an idle key does not cancel a held button.
    fire.main = fire.main || KeyHeld(input, b, kFireMain, KeyCode::None);
    fire.special = fire.special || KeyPressed(input, b, kFireSpecial);
    fire.wormhole = KeyPressed(input, b, kFireWormhole);
  }
  return fire;
}

Vector2 ShipPadMoveStep(Vector2 stick, float speed, float dt) {
  // The stick already has its dead zone taken out; a full push is full speed.
  const float length = stick.magnitude();
  // Also keeps the division by length below from dividing by zero.
  if (length <= 0.f) return {};
  // Keeps partial pushes but caps the length at 1: a push of 0.5 at speed 5 and dt 0.02 moves 0.05
  // units, while a corner push of (1, 1) moves 0.1 in total, not 0.14.
  return stick * (std::min(length, 1.f) / length * speed * dt);
}

DesktopFire ReadPadFire(const InputState& input) { return ReadPadFire(input, ShipBindings()); }

DesktopFire ReadPadFire(const InputState& input, const InputBindings& b) {
  using namespace ship_action;
  DesktopFire fire;
  fire.main = PadHeld(input, b, kFireMain, PadButton::A);
  fire.special = PadPressed(input, b, kFireSpecial, PadButton::X);
  fire.wormhole = PadPressed(input, b, kFireWormhole, PadButton::LeftShoulder, PadButton::Y);
  return fire;
}

Vector2 ReadPadMoveButtons(const InputState& input, const InputBindings& b) {
  using namespace ship_action;
  return {Axis(PadHeld(input, b, kMoveRight, kNoPadButton), PadHeld(input, b, kMoveLeft, kNoPadButton)),
          Axis(PadHeld(input, b, kMoveUp, kNoPadButton), PadHeld(input, b, kMoveDown, kNoPadButton))};
}

bool PausePressed(const InputState& input) {
  const InputBindings& b = ShipBindings();
  const KeyCode key = b.Key(ship_action::kPause);
  const PadButton pad = b.Pad(ship_action::kPause);
  // Either device is enough, an unbound one is skipped, and holding the button does not report
  // again.
  return (key != KeyCode::None && input.GetKeyDown(key)) || (pad != kNoPadButton && input.GetPadButtonDown(pad));
}

float TurnToward(Vector2 position, Vector2 up, Vector2 target) {
  Vector2 to = target - position;
  // A direction of almost no length has no meaningful angle, so the heading is kept.
  if (to.sqrMagnitude() < Mathf::Epsilon) return 0.f;
  // With up at (0, 1) and the target straight to the right, the result is -90, a clockwise quarter
  // turn.
  return Vector2::SignedAngle(up, to);
}

}  // namespace rift
