#pragma once
// A game controller plugged into SDL itself (a virtual joystick), so tests
// drive the back-end's own pad translation. Skips the test where SDL has no
// virtual joysticks.
#ifdef RIFTSHOT_HAVE_SDL
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace rift::testing {

class VirtualPad {
 public:
  // False (with `why`) when SDL cannot attach one.
  bool Attach(std::string& why) {
    // A hidden window never has the focus, and SDL keeps pad events for the
    // focused window unless told otherwise.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "virtual pad";
    device_ = SDL_JoystickAttachVirtualEx(&desc);
    if (device_ < 0) {
      why = std::string("no virtual joysticks: ") + SDL_GetError();
      return false;
    }
    stick_ = SDL_JoystickOpen(device_);
    if (!stick_) why = SDL_GetError();
    return stick_ != nullptr;
  }
  // Unplugs it (also on destruction).
  void Detach() {
    if (stick_) SDL_JoystickClose(stick_);
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    stick_ = nullptr;
    device_ = -1;
  }
  ~VirtualPad() { Detach(); }
  SDL_Joystick* stick() const { return stick_; }

 private:
  SDL_Joystick* stick_ = nullptr;
  int device_ = -1;
};

}  // namespace rift::testing
#endif
