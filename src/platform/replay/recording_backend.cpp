/*
 * Gathers each frame's step, size and events into one record and writes it before the engine sees
 * the device's input; FrameStep must run before PumpEvents.
 */
#include "platform/replay/recording_backend.h"

namespace rift {

float RecordingBackend::FrameStep(float measured) {
  step_ = device_.FrameStep(measured);
  return step_;
}

void RecordingBackend::PumpEvents(InputState& input) {
  device_.PumpEvents(deviceInput_);
  frame_.events.clear();
  deviceInput_.TakeQueued(frame_.events);
  frame_.gameEvents.clear();
  // Must come before the pushes below, which would mix the device's events in.
  AppendGameEvents(input.queued(), frame_.gameEvents);
  frame_.step = step_;
  frame_.screenSize = device_.screenSize();
  pumped_ = true;
  writer_.Frame(frame_);
  for (const InputEvent& e : frame_.events) input.Push(e);
  input.touchSupported(deviceInput_.touchSupported());
}

}  // namespace rift
