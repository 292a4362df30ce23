// The per-frame step both front-ends drive: the desktop's own loop and the page.
#include <gtest/gtest.h>

#include "app/run_loop.h"
#include "platform/headless/headless_backend.h"
#include "platform/settings/user_settings.h"
#include "platform/window_mode.h"
#include "platform/world.h"

namespace rift {
namespace {

TEST(FrameStepperTest, StopsAtTheFrameLimitAndStaysStopped) {
  World world;
  HeadlessBackend backend;
  LoopSettings s;
  s.frames = 3;
  s.speed = 0;
  FrameStepper stepper(world, backend, s, nullptr);
  int ran = 0;
  while (stepper.Step()) ++ran;
  EXPECT_EQ(ran, 3);
  EXPECT_EQ(stepper.result().frames, 3);
  // Each frame counts the float step the world was given.
  EXPECT_DOUBLE_EQ(stepper.result().seconds, 3.0 * static_cast<double>(static_cast<float>(1.0 / 60.0)));
  EXPECT_FALSE(stepper.Step());
  EXPECT_EQ(stepper.result().frames, 3);
}

TEST(FrameStepperTest, AskedToStopBeforeAFrameRunsNone) {
  World world;
  HeadlessBackend backend;
  LoopSettings s;
  s.speed = 0;
  int asked = 0;
  LoopResult r = RunLoop(world, backend, s, nullptr, [&] { return ++asked <= 2; });
  EXPECT_EQ(r.frames, 2);
  EXPECT_FALSE(r.quitRequested);
}

// A window whose full screen the test controls: it may refuse a request, or
// take one only some frames later, as a browser does.
class FullscreenWindow final : public Backend {
 public:
  const char* name() const override { return "test window"; }
  void PumpEvents(InputState&) override {
    if (pendingFrames > 0 && --pendingFrames == 0) full = pendingOn;
  }
  void Present(const DrawList&) override {}
  AudioOut& audio() override { return audio_; }
  Vector2 screenSize() const override { return {390.f, 844.f}; }
  bool hasTouchScreen() const override { return true; }
  double Now() const override { return 0.0; }
  bool SupportsFullscreen() const override { return true; }
  bool IsFullscreen() const override { return full; }
  bool SetFullscreen(bool on) override {
    ++requests;
    if (refuses) return false;
    if (delayFrames == 0) {
      full = on;
    } else if (pendingFrames == 0) {
      pendingFrames = delayFrames;
      pendingOn = on;
    }
    return true;
  }

  bool full = false, refuses = false;
  int delayFrames = 0, requests = 0;

 private:
  int pendingFrames = 0;
  bool pendingOn = false;
  SilentAudio audio_;
};

// The game's choice, the window's state and the stored setting after each
// frame of a case: they end in line whoever changed first.
TEST(FrameStepperTest, FullScreenChoiceFollowsTheWindow) {
  struct Case {
    const char* name;
    bool windowFull, wish, refuses;
    int delayFrames;
    bool leaveAtWindowAfter2;  // the window leaves full screen by itself
    bool endFull;
  };
  const Case cases[] = {
      {"taken at once", false, true, false, 0, false, true},
      {"taken two frames later", false, true, false, 2, false, true},
      {"refused: the choice goes back off", false, true, true, 0, false, false},
      {"left at the window: the choice goes off", false, true, false, 0, true, false},
      {"turned off by the game", true, false, false, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    FullscreenWindow window;
    window.full = c.windowFull;
    window.refuses = c.refuses;
    window.delayFrames = c.delayFrames;
    UserSettings settings;
    UserSettings::Activate(&settings);
    WindowMode::fullscreen(c.windowFull);
    LoopSettings s;
    s.frames = 5;
    s.speed = 0;
    FrameStepper stepper(world, window, s, nullptr);
    WindowMode::fullscreen(c.wish);
    for (int frame = 0; stepper.Step(); ++frame) {
      if (frame == 2 && c.leaveAtWindowAfter2) window.full = false;
      // While a request is on its way the choice stands.
      if (frame < c.delayFrames) {
        EXPECT_EQ(WindowMode::fullscreen(), c.wish);
      }
    }
    EXPECT_EQ(window.full, c.endFull);
    EXPECT_EQ(WindowMode::fullscreen(), c.endFull);
    if (c.refuses || c.leaveAtWindowAfter2) {
      EXPECT_EQ(settings.GetFloat(WindowMode::kSettingKey, -1.f), 0.f);
    }
    UserSettings::Activate(nullptr);
  }
  WindowMode::fullscreen(false);
}

}  // namespace
}  // namespace rift
