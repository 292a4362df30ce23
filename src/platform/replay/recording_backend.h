#pragma once
// A back-end in front of a device that writes down everything the device
// feeds the engine (time steps, screen sizes, input events) while passing it
// on unchanged, so play goes exactly as without it.
#include "platform/backend.h"
#include "platform/replay/replay_file.h"

namespace rift {

class RecordingBackend final : public Backend {
 public:
  RecordingBackend(Backend& device, ReplayWriter& writer) : device_(device), writer_(writer) {}

  const char* name() const override { return device_.name(); }
  float FrameStep(float measured) override;
  // Writes the frame's record (the step given to FrameStep, the screen size
  // and the device's events) and hands the events on.
  void PumpEvents(InputState& input) override;
  void Present(const DrawList& list) override { device_.Present(list); }
  AudioOut& audio() override { return device_.audio(); }
  // The size written with the current frame, so the world sees what a replay
  // will show it.
  Vector2 screenSize() const override { return pumped_ ? frame_.screenSize : device_.screenSize(); }
  bool hasTouchScreen() const override { return device_.hasTouchScreen(); }
  DisplayInfo display() const override { return device_.display(); }
  double Now() const override { return device_.Now(); }
  bool SaveScreenshot(const std::string& path) override { return device_.SaveScreenshot(path); }
  void Vibrate(float strength, int milliseconds) override { device_.Vibrate(strength, milliseconds); }
  void WaitForNextFrame(double frameStartSeconds, double targetSeconds) override {
    device_.WaitForNextFrame(frameStartSeconds, targetSeconds);
  }

 private:
  Backend& device_;
  ReplayWriter& writer_;
  InputState deviceInput_;  // what the device reported, before it is written down
  ReplayFrame frame_;
  float step_ = 0.f;
  bool pumped_ = false;
};

}  // namespace rift
