#pragma once
// The home screen of the scene "menu": start a run, the mission board, the
// permanent upgrades, the settings and quit; the privacy consent view on top
// until the player has accepted the terms.
//
// The mission board and permanent-upgrade screens are built by their own
// parts of the shell; the scene assembly hands them over as `missionsPanel`
// and `upgradePanel` (objects the buttons show). Until then their buttons
// stay greyed out.
#include "frame/cv_controller.h"
#include "platform/object.h"

namespace rift {

class Button;
class GameObject;
class Seting;
class World;
class YinSiXieYi;

class HomePanel : public CVcontroller {
 public:
  Handle<Button> btnRenWuBan;  // the mission board
  Handle<Button> btnUpgrade;   // permanent upgrades
  Handle<Button> btnStart;
  Handle<Button> btnSet;
  Handle<Button> btnQuit;
  Handle<YinSiXieYi> YinSiXieYi_;
  Handle<Seting> setingView;
  Handle<GameObject> missionsPanel;
  Handle<GameObject> upgradePanel;

  // Loads the play scene, then starts the run.
  void StartGame();
  void OpenMissions();
  void OpenUpgrades();
  void OpenSettings();
  void Quit();

 protected:
  void Start() override;
};

// Builds the home screen with its settings and consent views.
HomePanel* AddHomePanel(World& world);

}  // namespace rift
