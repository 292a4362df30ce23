#pragma once
// Gamepads through SDL's game controller layer, which maps a device's raw
// buttons to one common layout with the mapping database built into SDL
// (extra mappings come from the SDL_GAMECONTROLLERCONFIG variable). Controller
// events become the engine's pad events, so the game reads one pad however
// it is built; plugging and unplugging are reported as they happen.
#include <SDL.h>

#include <map>

#include "platform/input.h"

namespace rift {

class SdlGamepads {
 public:
  // Starts SDL's controller layer; without it there are simply no pads.
  SdlGamepads();
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // Turns a controller event into pad events; false for any other event.
  bool Handle(const SDL_Event& event, InputState& input);
  int connected() const { return static_cast<int>(open_.size()); }
  // Rumbles every open pad; without one, the device's own motor (a phone's)
  // when SDL finds one. Silent when there is neither.
  void Rumble(float strength, int milliseconds);

 private:
  bool started_ = false;
  SDL_Haptic* motor_ = nullptr;
  bool motorTried_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace rift
