#pragma once
// A back-end that hands every call to another one, which can change between
// frames: the loop keeps one back-end for its whole life while a run's
// recording, or a recorded run being watched, steps in front of the device
// and out again.
#include <functional>
#include <utility>

#include "platform/backend.h"

namespace rift {

class RelayBackend final : public Backend {
 public:
  explicit RelayBackend(Backend& device) : device_(device), to_(&device) {}

  Backend& device() { return device_; }
  Backend& current() { return *to_; }
  // From the next call on; null goes back to the device.
  void RelayTo(Backend* to) { to_ = to ? to : &device_; }
  // Runs `call` once, as the next frame begins (before its step is asked).
  void BeforeNextFrame(std::function<void()> call) { beforeFrame_ = std::move(call); }

  const char* name() const override { return to_->name(); }
  void PumpEvents(InputState& input) override { to_->PumpEvents(input); }
  void Present(const DrawList& list) override { to_->Present(list); }
  AudioOut& audio() override { return to_->audio(); }
  Vector2 screenSize() const override { return to_->screenSize(); }
  bool hasTouchScreen() const override { return to_->hasTouchScreen(); }
  DisplayInfo display() const override { return to_->display(); }
  double Now() const override { return to_->Now(); }
  bool SaveScreenshot(const std::string& path) override { return to_->SaveScreenshot(path); }
  bool SupportsFullscreen() const override { return device_.SupportsFullscreen(); }
  bool IsFullscreen() const override { return device_.IsFullscreen(); }
  bool SetFullscreen(bool on) override { return device_.SetFullscreen(on); }
  float FrameStep(float measured) override {
    if (beforeFrame_) std::exchange(beforeFrame_, nullptr)();
    return to_->FrameStep(measured);
  }
  // A recorded run being watched stands in front and keeps still.
  void Vibrate(float strength, int milliseconds) override { to_->Vibrate(strength, milliseconds); }
  void WaitForNextFrame(double frameStartSeconds, double targetSeconds) override {
    to_->WaitForNextFrame(frameStartSeconds, targetSeconds);
  }

 private:
  Backend& device_;
  Backend* to_;
  std::function<void()> beforeFrame_;
};

}  // namespace rift
