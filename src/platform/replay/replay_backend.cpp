#include "platform/replay/replay_backend.h"

namespace rift {

bool ReplayBackend::HasNextFrame() {
  if (!waiting_) waiting_ = reader_.NextFrame(frame_);
  return waiting_;
}

float ReplayBackend::FrameStep(float measured) {
  if (!HasNextFrame()) return 0.f;
  return frame_.step;
}

void ReplayBackend::PumpEvents(InputState& input) {
  // The window's own events keep it responsive; only its closing counts.
  device_.PumpEvents(viewerInput_);
  viewerEvents_.clear();
  viewerInput_.TakeQueued(viewerEvents_);
  for (const InputEvent& e : viewerEvents_)
    if (e.type == InputEventType::Quit) viewerQuit_ = true;
  if (!HasNextFrame()) return;
  for (const InputEvent& e : frame_.events) input.Push(e);
  input.touchSupported(touchScreen_);
  waiting_ = false;
}

}  // namespace rift
