#include "app/run_loop.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/window_mode.h"
#include "platform/world.h"

namespace rift {

namespace {
constexpr double kFixedFrame = 1.0 / 60.0;
}

FrameStepper::FrameStepper(World& world, Backend& backend, const LoopSettings& settings, const DrawList* drawList,
                           std::function<bool()> keepGoing)
    : world_(world),
      backend_(backend),
      settings_(settings),
      drawList_(drawList),
      keepGoing_(std::move(keepGoing)),
      last_(backend.Now()),
      windowFull_(backend.IsFullscreen()) {}

bool FrameStepper::Step() {
  static const DrawList kEmpty;
  const LoopSettings& s = settings_;
  if (stopped_) return false;
  if ((s.frames && result_.frames >= *s.frames) || (s.seconds && result_.seconds + 1e-9 >= *s.seconds) ||
      (keepGoing_ && !keepGoing_())) {
    stopped_ = true;
    return false;
  }

  double frameStart = backend_.Now();
  double dt = kFixedFrame;
  if (s.realTime) {
    dt = std::clamp(frameStart - last_, 0.0, 0.25);
    last_ = frameStart;
  }
  backend_.PumpEvents(world_.input());
  if (backend_.SupportsFullscreen()) {
    // A change at the window (F11) wins; otherwise the game's wish is applied.
    if (backend_.IsFullscreen() != windowFull_) WindowMode::fullscreen(backend_.IsFullscreen());
    else if (WindowMode::fullscreen() != windowFull_) backend_.SetFullscreen(WindowMode::fullscreen());
    windowFull_ = backend_.IsFullscreen();
  }
  world_.screenSize(backend_.screenSize());
  world_.Frame(static_cast<float>(dt));
  backend_.Present(drawList_ ? *drawList_ : kEmpty);
  ++result_.frames;
  result_.seconds += dt;
  if (world_.input().quitRequested()) {
    result_.quitRequested = true;
    stopped_ = true;
    return false;
  }
  if (!s.realTime && s.speed > 0.0) backend_.WaitForNextFrame(frameStart, kFixedFrame / s.speed);
  return true;
}

LoopResult RunLoop(World& world, Backend& backend, const LoopSettings& settings, const DrawList* drawList,
                   const std::function<bool()>& keepGoing) {
  FrameStepper stepper(world, backend, settings, drawList, keepGoing);
  while (stepper.Step()) {
  }
  return stepper.result();
}

}  // namespace rift
