#pragma once
// A back-end that plays a recording to the engine: each frame gets the
// recorded time step, screen size and input events, exactly as the recorded
// device gave them, so the engine cannot tell the replay from the person.
// A device behind it (a window, or none) shows the frames and keeps the
// window alive; what the viewer does there never reaches the engine, except
// that closing the window ends the viewing.
#include "platform/backend.h"
#include "platform/replay/replay_file.h"

namespace rift {

class ReplayBackend final : public Backend {
 public:
  // `touchScreen`: what the recorded device said of its screen.
  ReplayBackend(Backend& device, ReplayReader& reader, bool touchScreen)
      : device_(device), reader_(reader), touchScreen_(touchScreen) {}

  // Reads the next recorded frame when none is waiting; false when the
  // recording has no more. A damaged recording throws ReplayError.
  bool HasNextFrame();
  // The viewer closed the window.
  bool viewerQuit() const { return viewerQuit_; }
  // Set by the first frame whose input queued by the game itself differs
  // from the recording's: what differs, in words.
  const std::string& gameEventsDiffer() const { return gameEventsDiffer_; }

  const char* name() const override { return device_.name(); }
  float FrameStep(float measured) override;
  void PumpEvents(InputState& input) override;
  void Present(const DrawList& list) override { device_.Present(list); }
  AudioOut& audio() override { return device_.audio(); }
  Vector2 screenSize() const override { return frame_.screenSize; }
  bool hasTouchScreen() const override { return touchScreen_; }
  // The recorded device's points and safe area (a plain display by default).
  DisplayInfo display() const override { return display_; }
  void display(DisplayInfo recorded) { display_ = recorded; }
  double Now() const override { return device_.Now(); }
  bool SaveScreenshot(const std::string& path) override { return device_.SaveScreenshot(path); }
  void Vibrate(float strength, int milliseconds) override { device_.Vibrate(strength, milliseconds); }
  // Paces by sleeping (Backend's own wait), whatever the device does, so a
  // replay in a window runs at the speed asked for.

 private:
  Backend& device_;
  ReplayReader& reader_;
  bool touchScreen_;
  DisplayInfo display_;
  InputState viewerInput_;
  std::vector<InputEvent> viewerEvents_;
  ReplayFrame frame_;
  bool waiting_ = false;  // frame_ is read and not yet played
  bool viewerQuit_ = false;
  std::vector<InputEvent> gameEvents_;
  std::string gameEventsDiffer_;

  void CompareGameEvents(const InputState& input);
};

}  // namespace rift
