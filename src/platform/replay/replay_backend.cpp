/*
 * Plays one recorded frame per turn through a single slot, frame_, guarded by waiting_.
 * HasNextFrame fills the slot, FrameStep looks at it without using it up, and PumpEvents hands its
 * events on and frees it. Skipping PumpEvents would therefore repeat the same frame.
 */
#include "platform/replay/replay_backend.h"

#include <algorithm>

namespace rift {

bool ReplayBackend::HasNextFrame() {
  // Repeated calls are harmless: while a frame waits, nothing more is read.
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
  // Comes before the recorded events are pushed, or they would count as the game's own.
  CompareGameEvents(input);
  for (const InputEvent& e : frame_.events) input.Push(e);
  input.touchSupported(touchScreen_);
  waiting_ = false;
}

namespace {
bool SameEvent(const InputEvent& a, const InputEvent& b) {
  return a.type == b.type && a.key == b.key && a.button == b.button && a.pointerId == b.pointerId &&
         a.position.x == b.position.x && a.position.y == b.position.y && a.delta.x == b.delta.x &&
         a.delta.y == b.delta.y && a.text == b.text;
}
}  // namespace

void ReplayBackend::CompareGameEvents(const InputState& input) {
  if (!gameEventsDiffer_.empty()) return;
  gameEvents_.clear();
  AppendGameEvents(input.queued(), gameEvents_);
  const auto& recorded = frame_.gameEvents;
  // Runs to the longer list, so a missing or extra event counts too: with 2 recorded and 3 now,
  // all else equal, event 3 reads "none recorded".
  for (std::size_t i = 0; i < std::max(recorded.size(), gameEvents_.size()); ++i) {
    const bool both = i < recorded.size() && i < gameEvents_.size();
    if (both && SameEvent(recorded[i], gameEvents_[i])) continue;
    gameEventsDiffer_ = "input the game sent itself, event " + std::to_string(i + 1) + ": " +
                        (i < recorded.size() ? DescribeEvent(recorded[i]) : std::string("none")) + " recorded, " +
                        (i < gameEvents_.size() ? DescribeEvent(gameEvents_[i]) : std::string("none")) + " now";
    return;
  }
}

}  // namespace rift
