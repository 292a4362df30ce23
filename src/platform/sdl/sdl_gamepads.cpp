/*
 * Translates SDL game controller events into the engine's pad events and drives rumble. Handle
 * opens and closes pads as SDL announces them and keeps their handles in a map keyed by joystick
 * instance id; button and axis events are looked up, then pushed tagged with that same id. Rumble
 * goes to the open pads, or to a haptic device opened on demand when there are none. The
 * destructor closes what is still open before shutting down the subsystems.
 */
#include "platform/sdl/sdl_gamepads.h"

#include <algorithm>
#include <string>

#include "platform/log.h"

namespace rift {
namespace {

// On false `out` is left untouched and Handle drops the event, so a button outside this list
// produces no pad event.
bool ButtonOf(Uint8 sdl, PadButton& out) {
  switch (sdl) {
    case SDL_CONTROLLER_BUTTON_A: out = PadButton::A; return true;
    case SDL_CONTROLLER_BUTTON_B: out = PadButton::B; return true;
    case SDL_CONTROLLER_BUTTON_X: out = PadButton::X; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = PadButton::Y; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = PadButton::Back; return true;
    case SDL_CONTROLLER_BUTTON_START: out = PadButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = PadButton::LeftShoulder; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = PadButton::RightShoulder; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: out = PadButton::LeftStick; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: out = PadButton::RightStick; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = PadButton::DPadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = PadButton::DPadDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = PadButton::DPadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = PadButton::DPadRight; return true;
    default: return false;
  }
}

// SDL's sticks point y down; the engine's point y up.
bool AxisOf(Uint8 sdl, Sint16 raw, PadAxis& out, float& value) {
  // Sint16 runs from -32768 to 32767, so full negative travel divides to about -1.00003; the clamp
  // keeps it at -1.
  const float v = std::max(-1.f, static_cast<float>(raw) / 32767.f);
  switch (sdl) {
    case SDL_CONTROLLER_AXIS_LEFTX: out = PadAxis::LeftX; value = v; return true;
    case SDL_CONTROLLER_AXIS_LEFTY: out = PadAxis::LeftY; value = -v; return true;
    case SDL_CONTROLLER_AXIS_RIGHTX: out = PadAxis::RightX; value = v; return true;
    case SDL_CONTROLLER_AXIS_RIGHTY: out = PadAxis::RightY; value = -v; return true;
    // Triggers rest at 0 and only travel upwards, so a negative reading counts as released.
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: out = PadAxis::LeftTrigger; value = std::max(0.f, v); return true;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: out = PadAxis::RightTrigger; value = std::max(0.f, v); return true;
    default: return false;
  }
}

InputEvent PadEvent(InputEventType type, SDL_JoystickID id) {
  InputEvent e{};
  e.type = type;
  e.pointerId = id;
  return e;
}

}  // namespace

SdlGamepads::SdlGamepads() {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) Log::Warning(std::string("gamepads unavailable: ") + SDL_GetError());
}

SdlGamepads::~SdlGamepads() {
  if (motor_) {
    SDL_HapticClose(motor_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
  for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepads::Handle(const SDL_Event& ev, InputState& input) {
  switch (ev.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // Pads present at start arrive this way too.
      SDL_GameController* pad = SDL_GameControllerOpen(ev.cdevice.which);
      if (!pad) {
        Log::Warning(std::string("cannot open a gamepad: ") + SDL_GetError());
        return true;
      }
      // For an added device `which` is a device index, while removal, button and axis events carry
      // the instance id, so that is the key to store.
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
      if (open_.count(id)) {
        // SDL counts opens per pad and hands back the same handle, so this close undoes only the
        // second open and the stored handle stays valid.
        SDL_GameControllerClose(pad);  // already open: SDL opened it twice for us
        return true;
      }
      open_[id] = pad;
      const char* name = SDL_GameControllerName(pad);
      Log::Info(std::string("gamepad connected: ") + (name ? name : "unnamed"));
      input.Push(PadEvent(InputEventType::PadConnected, id));
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = open_.find(ev.cdevice.which);
      // A pad that failed to open was never announced as connected, so its removal is not
      // announced either.
      if (it == open_.end()) return true;
      SDL_GameControllerClose(it->second);
      open_.erase(it);
      Log::Info("gamepad disconnected");
      input.Push(PadEvent(InputEventType::PadDisconnected, ev.cdevice.which));
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      InputEvent e = PadEvent(
          ev.type == SDL_CONTROLLERBUTTONDOWN ? InputEventType::PadButtonDown : InputEventType::PadButtonUp, ev.cbutton.which);
      if (ButtonOf(ev.cbutton.button, e.padButton)) input.Push(std::move(e));
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      InputEvent e = PadEvent(InputEventType::PadAxisMoved, ev.caxis.which);
      if (AxisOf(ev.caxis.axis, ev.caxis.value, e.padAxis, e.value)) input.Push(std::move(e));
      return true;
    }
    default: return false;
  }
}

void SdlGamepads::Rumble(float strength, int milliseconds) {
  const auto ms = static_cast<Uint32>(milliseconds);
  if (!open_.empty()) {
    // Strength runs from 0 to 1: 0.5 becomes 32767, and the same level goes to the low and high
    // frequency motors.
    const auto level = static_cast<Uint16>(strength * 65535.f);
    for (auto& [id, pad] : open_) SDL_GameControllerRumble(pad, level, level, ms);
    return;
  }
  if (!motorTried_) {
    // Opened on the first pulse only: most desktops have no motor to find.
    motorTried_ = true;
    // motorTried_ is already set, so a failure in any step below is final and later pulses do not
    // search again.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
      if (SDL_NumHaptics() > 0) motor_ = SDL_HapticOpen(0);
      if (motor_ && SDL_HapticRumbleInit(motor_) != 0) {
        SDL_HapticClose(motor_);
        motor_ = nullptr;
      }
      // Gives back the init above when no motor came of it; the destructor quits the haptic
      // subsystem only when motor_ is set.
      if (!motor_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
  }
  if (motor_) SDL_HapticRumblePlay(motor_, strength, ms);
}

}  // namespace rift
