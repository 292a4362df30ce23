/*
 * Checks the wave scheduler in two stages: first the spawn times computed from a description, then
 * a live wave driven by hand with level times. The wave asks a fake spawner for a template, a
 * place and an enemy, and passes each enemy to a callback that records it in the fixture. Time
 * enters only as the argument of Update, so a test can jump to any moment without running frames.
 */
#include "levels/wave.h"

#include <gtest/gtest.h>

#include <vector>

#include "combat/enemy_base.h"
#include "platform/log.h"
#include "support/world_fixture.h"

namespace rift::testing {
namespace {

WaveInfo Info(float start, float interval, int count, WaveInfo::生产方式 mode) {
  WaveInfo w;
  w.开始时间 = start;
  w.生产间隔 = interval;
  w.数量 = count;
  w.方式 = mode;
  return w;
}

std::vector<float> Times(const WaveInfo& info) {
  auto q = Wave::Schedule(info);
  return {q.begin(), q.end()};
}

using Mode = WaveInfo::生产方式;

// Even pace is start plus i times the interval. The quickening pace begins with a gap of 1.5 x 2 =
// 3 and shortens it by 0.5 each time: 10+3, +2.5, +2, +1.5. All-at-once has no timetable, so its
// schedule is empty.
TEST(WaveSchedule, EvenPaceAndQuickeningPaceFromTheSameDescription) {
  EXPECT_EQ(Times(Info(10, 2, 4, Mode::匀速生成)), (std::vector<float>{10, 12, 14, 16}));
  EXPECT_EQ(Times(Info(10, 2, 4, Mode::加速)), (std::vector<float>{13, 15.5f, 17.5f, 19}));
  EXPECT_TRUE(Times(Info(10, 2, 4, Mode::一次性生成)).empty());
}

TEST(WaveSchedule, QuickeningGapsStayBetweenTheFloorAndTheCap) {
  // The first gap would be 1.5 x 0.1 = 0.15, already under the floor, so every gap becomes 0.3.
  auto fast = Times(Info(0, 0.1f, 10, Mode::加速));
  ASSERT_EQ(fast.size(), 10u);
  float previous = 0.f;
  for (float t : fast) {
    EXPECT_NEAR(t - previous, 0.3f, 1e-4f);
    previous = t;
  }
  auto slow = Times(Info(5, 20, 2, Mode::加速));
  ASSERT_EQ(slow.size(), 2u);
  EXPECT_FLOAT_EQ(slow[0], 20.f);  // 1.5 x 20 = 30 is capped at 15
  EXPECT_FLOAT_EQ(slow[1], 35.f);  // 30 - 10 = 20 is capped too
}

// Hands out real enemies and notes what the wave asked for.
class FakeSpawner : public WaveSpawner {
 public:
  explicit FakeSpawner(World& w) : world(w) {}
  int GetRandomEnemysIndexByDiff(Difficute) override {
    ++picks;
    return 7;
  }
  Vector2 GetPlaceAroundPlayer2() override { return {1.f, 2.f}; }
  EnemyBase* GetEnemyByIndex(int id, Vector2 position) override {
    // Noted before the failure check, so a refused request is still recorded.
    ids.push_back(id);
    if (fail) return nullptr;
    GameObject* go = world.CreateGameObject("enemy");
    go->SetActive(false);
    go->transform()->position(position);
    auto* e = go->AddComponent<EnemyBase>();
    e->难度 = Difficute::中;
    return e;
  }
  World& world;
  int picks = 0;
  bool fail = false;
  std::vector<int> ids;
};

class WaveTest : public WorldTest {
 protected:
  FakeSpawner spawner{world};
  std::vector<EnemyBase*> created;
  Wave Make(const WaveInfo& info) {
    return Wave(info, [this](EnemyBase* e) { created.push_back(e); }, spawner);
  }
};

TEST_F(WaveTest, ServesAtMostOneSpawnPerFrameAndUsesOneTemplate) {
  Wave wave = Make(Info(0, 0, 3, Mode::匀速生成));  // all three due at 0
  // The template is picked during construction, before any Update.
  EXPECT_EQ(spawner.picks, 1);
  wave.Update(5.f);
  EXPECT_EQ(created.size(), 1u);
  wave.Update(5.f);
  wave.Update(5.f);
  EXPECT_EQ(created.size(), 3u);
  EXPECT_TRUE(wave.IsDone());
  EXPECT_EQ(spawner.ids, (std::vector<int>{7, 7, 7}));
  // Each enemy is strengthened as it is made: a medium ship at run time 0.
  EXPECT_EQ(created[0]->HP_Max, EnemyBase::MidHP);
}

TEST_F(WaveTest, WaitsForItsTimeOnTheLevelClock) {
  Wave wave = Make(Info(10, 2, 4, Mode::匀速生成));
  wave.Update(9.99f);
  EXPECT_TRUE(created.empty());
  wave.Update(10.f);
  // The second enemy is due at 12, so 11 adds none.
  wave.Update(11.f);
  EXPECT_EQ(created.size(), 1u);
  wave.Update(12.f);
  EXPECT_EQ(created.size(), 2u);
}

TEST_F(WaveTest, AllAtOnceComesInTheFirstFrameAtItsStart) {
  Wave wave = Make(Info(10, 0, 4, Mode::一次性生成));
  wave.Update(9.f);
  EXPECT_TRUE(created.empty());
  wave.Update(10.5f);
  EXPECT_EQ(created.size(), 4u);
  EXPECT_TRUE(wave.IsDone());
}

TEST_F(WaveTest, AnEmptyWaveIsDoneAtOnce) {
  EXPECT_TRUE(Make(Info(3, 1, 0, Mode::匀速生成)).IsDone());
  EXPECT_TRUE(Make(Info(3, 1, 0, Mode::一次性生成)).IsDone());
}

TEST_F(WaveTest, AnEnemyThatCannotBeMadeIsReportedAndStillCounted) {
  spawner.fail = true;
  LogCapture log;
  Wave wave = Make(Info(0, 0, 2, Mode::一次性生成));
  wave.Update(0.f);
  EXPECT_TRUE(wave.IsDone());
  // The callback receives null for a failed enemy, so whoever handles it must accept null.
  EXPECT_EQ(created, (std::vector<EnemyBase*>{nullptr, nullptr}));
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u);
}

}  // namespace
}  // namespace rift::testing
