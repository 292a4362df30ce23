#pragma once
// A plain game-over screen for the play scene: what the run achieved and a
// close button that ends the run and goes home. The full game-over screen,
// with the missions' progress, replaces it.
#include "frame/cv_game.h"
#include "platform/component.h"
#include "platform/object.h"

namespace rift {

class TextTokens;
class World;

class PlainGameOverPanel : public Component, public BelongsTo<CVgame> {
 public:
  void CloseClick();

  Handle<TextTokens> result;  // LEVELS, TIME and KILLS

 protected:
  // Each time it is shown it reads the run as it ended.
  void OnEnable() override;
};

// Builds the screen, hidden; the level manager shows it when the ship dies.
PlainGameOverPanel* AddPlainGameOver(World& world);

}  // namespace rift
