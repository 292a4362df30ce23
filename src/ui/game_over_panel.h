#pragma once
// The game-over screen of the play scene, shown when the ship is lost: what
// the run achieved (levels cleared, time survived, enemies destroyed, gold
// collected), the daily missions' progress, and the way on: play again or
// go home; and a picture of the screen to share. It fades in each time it opens.
#include "frame/cv_controller.h"
#include "platform/object.h"

namespace rift {

class RenWuJinDu;

class CanvasGroup;
class TextTokens;
class RectTransform;
class World;

class GameOverPanel : public CVcontroller {
 public:
  // Ends the run and goes home.
  void CloseClick();
  // Ends the run and starts a fresh one at once.
  void PlayAgain();

  Handle<CanvasGroup> group;
  Handle<TextTokens> figures;  // LEVELS, TIME, KILLS, GOLD
  // The daily missions' progress, one row each, animated from the run's
  // start to now each time the screen opens.
  Handle<RectTransform> missionArea;
  Handle<RenWuJinDu> renWuJinDu, renWuJinDu2, renWuJinDu3;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void ShowMissions();
};

// Builds the screen, hidden; the level manager shows it when the ship dies.
GameOverPanel* AddGameOverPanel(World& world);

}  // namespace rift
