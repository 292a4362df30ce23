/*
 * Steps a TimeSystem through a small test world frame by frame and checks when delayed callbacks
 * fire and which instance stays registered. SetUp puts one hub on an object and lets a frame pass,
 * so the fixture's tests begin with a hub that has been through a frame. Callbacks append to a
 * shared list, whose order then shows the order in which handlers and tasks ran. The last test
 * stays outside the fixture because it needs a world without a hub.
 */
#include "frame/time_system.h"

#include "platform/time.h"
#include "support/world_fixture.h"

namespace rift::testing {
namespace {

class TimeSystemTest : public WorldTest {
 protected:
  void SetUp() override {
    hubObject = Make("hub");
    hub = hubObject->AddComponent<TimeSystem>();
    Frames(1);
  }
  GameObject* hubObject = nullptr;
  TimeSystem* hub = nullptr;
  std::vector<std::string> seen;
};

TEST_F(TimeSystemTest, ZeroDelayRunsNextFrameAfterUpdateHandlers) {
  hub->onUpdate.Add([&] { seen.push_back("update"); });
  auto task = hub->AddDelay(0.f, [&] { seen.push_back("task"); });
  EXPECT_TRUE(seen.empty());
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"update", "task"}));
  EXPECT_TRUE(task->isDone);
  EXPECT_EQ(hub->PendingCount(), 0u);
}

TEST_F(TimeSystemTest, DueTimeMustBeStrictlyPassed) {
  world.time().timeScale = 0.f;
  auto task = hub->AddDelay(0.f, [&] { seen.push_back("task"); });
  // Starts at -1 so that a later 0 proves the handler ran and read a zero delta, even while game
  // time stood still.
  float dt = -1.f;
  hub->onUpdate.Add([&] { dt = Time::deltaTime(); });
  Frames(10);
  EXPECT_FALSE(task->isDone) << "at time scale 0 game time stands still";
  EXPECT_EQ(dt, 0.f);
  world.time().timeScale = 1.f;
  Frames(1);
  EXPECT_TRUE(task->isDone);
}

TEST_F(TimeSystemTest, SameFrameTasksRunInOrderAdded) {
  hub->AddDelay(0.05f, [&] { seen.push_back("a"); });
  hub->AddDelay(0.01f, [&] { seen.push_back("b"); });
  hub->AddDelay(0.03f, [&] { seen.push_back("c"); });
  // One 0.1 s frame passes all three due times at once. Sorting by due time would give b, c, a.
  Frames(1, 0.1f);
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TimeSystemTest, MovingTheDueTimeAndRemovingATask) {
  auto moved = hub->AddDelay(0.1f, [&] { seen.push_back("moved"); });
  auto removed = hub->AddDelay(0.1f, [&] { seen.push_back("removed"); });
  auto plain = hub->AddDelay(0.f, nullptr);  // no callback: still marked done
  moved->SetDelay(0.5f);
  hub->RemoveDelay(removed);
  hub->RemoveDelay(removed);  // not pending any more: ignored
  Frames(12);                 // 0.2 s
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(plain->isDone);
  Frames(20);                 // 0.53 s
  EXPECT_EQ(seen, std::vector<std::string>{"moved"});
  moved->SetDelay(0.f);       // after it ran: no effect
  Frames(5);
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(TimeSystemTest, CallbacksMayAddAndRemoveTasksDuringThePass) {
  TimeSystem::Task second;
  hub->AddDelay(0.f, [&] {
    seen.push_back("first");
    // `second` is captured by reference and assigned before this runs. Removing it here stops a
    // task that is due in the same pass.
    hub->RemoveDelay(second);
    hub->AddDelay(0.f, [&] { seen.push_back("added"); });
  });
  second = hub->AddDelay(0.f, [&] { seen.push_back("second"); });
  Frames(1);
  EXPECT_EQ(seen, std::vector<std::string>{"first"});
  // A task added during a pass waits for the next frame, even with zero delay.
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "added"}));
}

TEST_F(TimeSystemTest, InstanceSurvivesLoadsAndALaterCopyRemovesItself) {
  EXPECT_EQ(TimeSystem::Instance(), hub);
  world.RegisterScene("menu", [](World& w) { w.CreateGameObject("copy")->AddComponent<TimeSystem>(); });
  int destroyed = 0;
  hub->onDestroy.Add([&] { ++destroyed; });
  world.LoadScene("menu");
  Frames(2);
  EXPECT_EQ(TimeSystem::Instance(), hub);
  EXPECT_EQ(world.FindObjectsOfType<TimeSystem>().size(), 1u);
  EXPECT_EQ(destroyed, 0) << "the copy's destruction raises nothing";
  world.Shutdown();
  EXPECT_EQ(destroyed, 1) << "application end raises onDestroy once";
}

TEST(TimeSystemNoHubTest, InstanceIsNullWithoutAHub) {
  World world;
  EXPECT_EQ(TimeSystem::Instance(), nullptr);
}

}  // namespace
}  // namespace rift::testing
