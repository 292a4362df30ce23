#pragma once
// SDL keys in the engine's terms. Keys are mapped by position (scancode), so
// WASD and the back-quote key sit where a player expects them on any layout.
#include <SDL.h>

#include "platform/input.h"

namespace rift {

KeyCode KeyFromScancode(SDL_Scancode code);

}  // namespace rift
