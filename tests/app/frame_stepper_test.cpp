// The per-frame step both front-ends drive: the desktop's own loop and the page.
#include <gtest/gtest.h>

#include "app/run_loop.h"
#include "platform/headless/headless_backend.h"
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

}  // namespace
}  // namespace rift
