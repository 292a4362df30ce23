#pragma once
// The home screen of the scene "menu": start a run, the mission board, the
// permanent upgrades, the settings and quit; the privacy consent view on top
// until the player has accepted the terms.
//
// What the mission board and permanent-upgrade buttons open is wired by the
// scene assembly (`openMissions`, `openUpgrades`); a button with nothing
// wired stays greyed out.
#include <functional>

#include "frame/cv_controller.h"
#include "platform/object.h"

namespace rift {

class Button;
class GameObject;
class LocalizedText;
class Seting;
class World;
class YinSiXieYi;

class HomePanel : public CVcontroller {
 public:
  Handle<Button> btnRenWuBan;  // the mission board
  Handle<Button> btnUpgrade;   // permanent upgrades
  Handle<Button> btnStart;
  Handle<Button> btnSet;
  Handle<Button> btnQuit;     // none in a web page, which cannot close itself
  Handle<Button> btnDaily;    // today's daily challenge
  Handle<Button> btnRecords;  // the run history and its plots
  Handle<YinSiXieYi> YinSiXieYi_;
  Handle<Seting> setingView;
  std::function<void()> openMissions;
  std::function<void()> openUpgrades;
  std::function<void()> openRecords;
  // The controls line at the bottom, told on the first frame which scheme
  // the ship will fly with (touch or keyboard and mouse).
  Handle<LocalizedText> controlsHint;

  // Loads the play scene, then starts the run.
  void StartGame();
  void OpenMissions();
  void OpenUpgrades();
  void StartDaily();
  void OpenRecords();
  void OpenSettings();
  void Quit();

 protected:
  void Start() override;
};

// Builds the home screen with its settings and consent views.
HomePanel* AddHomePanel(World& world);

}  // namespace rift
