/*
 * Checks game time by running frames of known length and counting what they set off. Frame time is
 * capped, then scaled, and the result drives both the fixed steps and the delays of Invoke;
 * unscaled time and the frame count go on when the scale is zero.
 */
#include "platform/time.h"

#include "support/world_fixture.h"

namespace rift::testing {
namespace {

class StepCounter : public Component {
 public:
  int steps = 0;
  float fixedDelta = 0.f;

 protected:
  void FixedUpdate() override {
    ++steps;
    // Inside a fixed step deltaTime gives the step's length, not the frame's.
    fixedDelta = Time::deltaTime();
  }
};

class TimeTest : public WorldTest {};

TEST_F(TimeTest, FixedStepsFollowScaledTime) {
  auto* c = Make()->AddComponent<StepCounter>();
  // A frame of zero length lets the component start without moving the clock.
  Frames(1, 0.f);  // Start
  Frames(60);      // one second at 60 frames per second
  EXPECT_EQ(c->steps, 50);
  EXPECT_FLOAT_EQ(c->fixedDelta, 0.02f);

  Time::timeScale(2.f);
  Frames(60);
  // One second at double scale is two seconds of game time: 100 steps of 0.02 on top of the first
  // 50.
  EXPECT_EQ(c->steps, 150);
}

TEST_F(TimeTest, TimeScaleZeroStopsStepsDelaysAndClocksButNotFrames) {
  auto* c = Make()->AddComponent<StepCounter>();
  int invoked = 0;
  c->Invoke("later", [&] { ++invoked; }, 0.5f);
  Frames(1, 0.f);
  Time::timeScale(0.f);
  float before = Time::time();
  long framesBefore = Time::frameCount();
  Frames(120);
  EXPECT_EQ(c->steps, 0);
  EXPECT_EQ(invoked, 0);
  EXPECT_EQ(Time::time(), before);
  EXPECT_EQ(Time::deltaTime(), 0.f);
  EXPECT_EQ(Time::frameCount(), framesBefore + 120);
  // 120 frames are two seconds; 1.9 leaves room for rounding.
  EXPECT_GT(Time::unscaledTime(), 1.9f);

  Time::timeScale(1.f);
  // 31 frames are about 0.517 seconds, just past the 0.5 delay.
  Frames(31);
  EXPECT_EQ(invoked, 1);
}

TEST_F(TimeTest, FrameTimeIsCappedSoAStallCannotFloodTheStepLoop) {
  auto* c = Make()->AddComponent<StepCounter>();
  Frames(1, 0.f);
  Frames(1, 5.f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.333f);
  // 0.333 / 0.02 is 16.65, so sixteen whole steps fit.
  EXPECT_EQ(c->steps, 16);
}

TEST_F(TimeTest, InvokeRunsOnceWhenDueAndCancelStopsIt) {
  auto* c = Make()->AddComponent<StepCounter>();
  int a = 0, b = 0;
  c->Invoke("a", [&] { ++a; }, 0.1f);
  c->Invoke("b", [&] { ++b; }, 0.1f);
  EXPECT_TRUE(c->IsInvoking("b"));
  c->CancelInvoke("b");
  EXPECT_FALSE(c->IsInvoking("b"));
  // Five frames are 0.083 seconds, short of 0.1; two more make 0.117.
  Frames(5);
  EXPECT_EQ(a, 0);
  Frames(2);
  EXPECT_EQ(a, 1);
  Frames(30);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
}

TEST_F(TimeTest, InvokeEndsWithItsObject) {
  GameObject* go = Make();
  auto* c = go->AddComponent<StepCounter>();
  int calls = 0;
  c->Invoke("x", [&] { ++calls; }, 0.05f);
  world.Destroy(go);
  Frames(10);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace rift::testing
