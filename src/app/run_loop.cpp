#include "app/run_loop.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/log.h"
#include "platform/settings/user_settings.h"
#include "platform/window_mode.h"
#include "platform/world.h"

namespace rift {

namespace {
constexpr double kFixedFrame = 1.0 / 60.0;

// The window's own state becomes the game's choice, and the stored one: a
// player who left full screen at the window (F11, the browser's Escape or
// back gesture) finds the setting off, now and at the next start.
void FollowWindow(bool full) {
  if (WindowMode::fullscreen() == full) return;
  WindowMode::fullscreen(full);
  if (UserSettings* s = UserSettings::Active()) s->SetFloat(WindowMode::kSettingKey, full ? 1.f : 0.f);
  Log::Info(full ? "window: full screen" : "window: not full screen");
}
}  // namespace

FrameStepper::FrameStepper(World& world, Backend& backend, const LoopSettings& settings, const DrawList* drawList,
                           std::function<bool()> keepGoing, std::function<bool(const LoopResult&)> afterFrame)
    : world_(world),
      backend_(backend),
      settings_(settings),
      drawList_(drawList),
      keepGoing_(std::move(keepGoing)),
      afterFrame_(std::move(afterFrame)),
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

  if (hold_ && hold_()) {
    const double at = backend_.Now();
    backend_.Present(drawList_ ? *drawList_ : kEmpty);
    backend_.WaitForNextFrame(at, kFixedFrame);
    last_ = backend_.Now();
    return true;
  }

  double frameStart = backend_.Now();
  double measured = kFixedFrame;
  if (s.realTime) {
    measured = std::clamp(frameStart - last_, 0.0, 0.25);
    last_ = frameStart;
  }
  // The step the world gets, and the one the loop counts, is the float the
  // back-end answers (a replay answers with the recorded one), so a
  // recording and its replay agree on every frame's time to the bit.
  const float dt = backend_.FrameStep(static_cast<float>(measured));
  backend_.PumpEvents(world_.input());
  ApplyWindowMode();
  world_.screenSize(backend_.screenSize());
  world_.display(backend_.display());
  world_.Frame(dt);
  Log::FlushFileIfDue();  // a killed program loses at most a second of its log
  backend_.Present(drawList_ ? *drawList_ : kEmpty);
  ++result_.frames;
  result_.seconds += dt;
  if (world_.input().quitRequested()) result_.quitRequested = true;
  if ((afterFrame_ && !afterFrame_(result_)) || result_.quitRequested) {
    stopped_ = true;
    return false;
  }
  if (!s.realTime && s.speed > 0.0) backend_.WaitForNextFrame(frameStart, dt / s.speed);
  return true;
}

void FrameStepper::ApplyWindowMode() {
  if (!backend_.SupportsFullscreen()) return;
  const bool full = backend_.IsFullscreen();
  // A change at the window wins; otherwise the game's wish is asked for, and
  // a refusal puts the choice back to what the window is.
  if (full != windowFull_) FollowWindow(full);
  else if (WindowMode::fullscreen() != full && !backend_.SetFullscreen(WindowMode::fullscreen())) FollowWindow(full);
  windowFull_ = backend_.IsFullscreen();
}

LoopResult RunLoop(World& world, Backend& backend, const LoopSettings& settings, const DrawList* drawList,
                   const std::function<bool()>& keepGoing,
                   const std::function<bool(const LoopResult&)>& afterFrame) {
  FrameStepper stepper(world, backend, settings, drawList, keepGoing, afterFrame);
  while (stepper.Step()) {
  }
  return stepper.result();
}

}  // namespace rift
