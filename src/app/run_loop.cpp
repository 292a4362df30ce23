#include "app/run_loop.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/window_mode.h"
#include "platform/world.h"

namespace rift {

LoopResult RunLoop(World& world, Backend& backend, const LoopSettings& s, const DrawList* drawList,
                   const std::function<bool()>& keepGoing,
                   const std::function<bool(const LoopResult&)>& afterFrame) {
  constexpr double kFixedFrame = 1.0 / 60.0;
  static const DrawList kEmpty;
  LoopResult result;
  double last = backend.Now();
  bool windowFull = backend.IsFullscreen();
  for (;;) {
    if (s.frames && result.frames >= *s.frames) break;
    if (s.seconds && result.seconds + 1e-9 >= *s.seconds) break;
    if (keepGoing && !keepGoing()) break;

    double frameStart = backend.Now();
    double measured = kFixedFrame;
    if (s.realTime) {
      measured = std::clamp(frameStart - last, 0.0, 0.25);
      last = frameStart;
    }
    // The step the world gets, and the one the loop counts, is the float the
    // back-end answers (a replay answers with the recorded one), so a
    // recording and its replay agree on every frame's time to the bit.
    const float dt = backend.FrameStep(static_cast<float>(measured));
    backend.PumpEvents(world.input());
    if (backend.SupportsFullscreen()) {
      // A change at the window (F11) wins; otherwise the game's wish is applied.
      if (backend.IsFullscreen() != windowFull) WindowMode::fullscreen(backend.IsFullscreen());
      else if (WindowMode::fullscreen() != windowFull) backend.SetFullscreen(WindowMode::fullscreen());
      windowFull = backend.IsFullscreen();
    }
    world.screenSize(backend.screenSize());
    world.Frame(dt);
    backend.Present(drawList ? *drawList : kEmpty);
    ++result.frames;
    result.seconds += dt;
    if (world.input().quitRequested()) result.quitRequested = true;
    if (afterFrame && !afterFrame(result)) break;
    if (result.quitRequested) break;
    if (!s.realTime && s.speed > 0.0) backend.WaitForNextFrame(frameStart, dt / s.speed);
  }
  return result;
}

}  // namespace rift
