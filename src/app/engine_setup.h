#pragma once
// Puts the engine's presentation services into a world: drawing (when a
// draw list is given), UI routing, tweens, the audio kit with the stored
// volume, the ads stand-in, and the language remembered from last time.
#include <memory>
#include <string>

#include "platform/draw_list.h"
#include "platform/event.h"

namespace rift {

class Backend;
class UserSettings;
class InputBindings;
class World;

// Declare it before the world: the world's modules use it until the end.
struct EngineServices {
  DrawList drawList;
  std::string language;  // --lang: this language instead of the stored one
  std::unique_ptr<UserSettings> settings;
  std::unique_ptr<InputBindings> bindings;
  EventToken languageWatch;
  EngineServices();
  ~EngineServices();
};

// `draw` is false for headless runs, which skip filling a draw list.
void InstallEngineServices(World& world, Backend& backend, EngineServices& services, bool draw);

}  // namespace rift
