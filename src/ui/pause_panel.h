#pragma once
// The pause screen over the play scene: resume, settings, or back home. The
// level manager opens it (time stands still while it shows); it saves the
// records the moment it opens, since a paused game is often a game about to
// be closed.
//
// `PauseControl` asks for the pause: Escape, P or a pad's Start during play,
// the window losing focus, the phone sending the game to the background, and
// the driving gamepad being unplugged. P and Start resume too.
#include "frame/cv_controller.h"
#include "platform/component.h"
#include "platform/object.h"

namespace rift {

class Seting;
class World;

class PausePanel : public CVcontroller {
 public:
  // Time runs again and the screen closes.
  void Resume();
  // Time runs again, the run ends and the home scene loads.
  void Quit();
  void OpenSettings();

  Handle<Seting> setingView;

 protected:
  void OnEnable() override;
};

class PauseControl : public CVcontroller {
 public:
  // Whether a pause may start now: a run in play, the clock running, no
  // screen of the run (pause, upgrade, game over) open.
  bool CanPause();
  // Pauses through the level manager when it may.
  void RequestPause();

  Handle<PausePanel> pausePanel;

 protected:
  void Update() override;
};

// Builds the pause screen (hidden) and the control that opens it; the scene
// hands the screen's object to its level manager.
PausePanel* AddPausePanel(World& world);

}  // namespace rift
