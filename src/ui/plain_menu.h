#pragma once
// A plain home screen for the scene "menu": the game's title, one start
// button and a line on the desktop controls. The full home screen replaces it.
#include "platform/component.h"

namespace rift {

class World;

class PlainMenuPanel : public Component {
 public:
  // Loads the play scene and starts a run.
  void StartGame();
};

// Adds the plain home screen to the scene being built.
PlainMenuPanel* AddPlainMenu(World& world);

}  // namespace rift
