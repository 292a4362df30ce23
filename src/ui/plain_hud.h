#pragma once
// A plain HUD line for the play scene (hit points, energy, special charge,
// gold, level, time and a boss's hit points) until the full HUD replaces it.
#include <array>

#include "frame/cv_game.h"
#include "platform/component.h"
#include "platform/object.h"

namespace rift {

class TextTokens;
class World;

class PlainHud : public Component, public BelongsTo<CVgame> {
 public:
  Handle<TextTokens> line;  // HP, MAXHP, EP, CHARGE, GOLD, LEVEL, TIME
  Handle<TextTokens> boss;  // BOSS, BOSSMAX
  Handle<GameObject> bossLine;

 protected:
  void LateUpdate() override;

 private:
  // Values shown, so the text is rebuilt only when one changes.
  std::array<int, 9> shown_{-1, -1, -1, -1, -1, -1, -1, -1, -1};
};

PlainHud* AddPlainHud(World& world);

}  // namespace rift
