#include <gtest/gtest.h>

#include "platform/draw_list.h"
#include "platform/render/render_system.h"
#include "platform/time.h"
#include "weapons/fx_pool.h"
#include "support/world_fixture.h"

namespace rift::testing {
namespace {

class FxPoolTest : public WorldTest {
 protected:
  FxPoolTest() { fx = Make("fx")->AddComponent<FxPool>(); }
  void Everything() {
    fx->Explosion({0, 0}, 0.5f, Color::red());
    fx->BigExplosion({1, 1}, 1.5f, Color::blue());
    fx->Sparks({2, 0}, Color::white());
    fx->Shimmer({0, 2}, 0.6f);
    fx->Trail({1, 0}, {3, 0}, Color::green(), 0.2f);
    fx->Glint({0, -1}, Color::yellow());
    fx->DistortionRing({-1, 0}, 1.f, Color::white());
  }
  FxPool* fx = nullptr;
};

// Effects scatter with their own generator: a seeded run plays the same with
// or without them.
TEST_F(FxPoolTest, EffectsLeaveTheGamesRandomStreamAlone) {
  Random::InitState(77);
  const std::uint32_t untouched = Random::NextBits();
  Random::InitState(77);
  for (int i = 0; i < 20; ++i) Everything();
  Frames(30);
  EXPECT_EQ(Random::NextBits(), untouched);
}

TEST_F(FxPoolTest, AFullPoolKeepsItsSizeAndEverythingFadesOut) {
  for (int i = 0; i < 2000; ++i) Everything();
  EXPECT_EQ(fx->liveParticles(), FxPool::kMaxParticles);
  EXPECT_EQ(fx->liveRings(), FxPool::kMaxRings);
  EXPECT_EQ(fx->liveFlashes(), FxPool::kMaxFlashes);
  Frames(30);  // half a second: sparks and trails are gone, debris still flies
  EXPECT_GT(fx->liveParticles(), 0);
  Frames(60);
  EXPECT_EQ(fx->liveParticles(), 0);
  EXPECT_EQ(fx->liveRings(), 0);
  EXPECT_EQ(fx->liveFlashes(), 0);
}

TEST_F(FxPoolTest, APauseFreezesEffects) {
  fx->Sparks({0, 0}, Color::white());
  Time::timeScale(0.f);
  Frames(60);
  EXPECT_EQ(fx->liveParticles(), 5);
  Time::timeScale(1.f);
  Frames(20);
  EXPECT_EQ(fx->liveParticles(), 0);
}

TEST_F(FxPoolTest, TheBossSlowDownGivesTheClockBackUnlessAPauseTookIt) {
  fx->SlowClock(0.3f, 0.5f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
  Frames(20);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
  Frames(20);  // 0.67 s of real time
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
  EXPECT_FALSE(fx->clockSlowed());

  fx->SlowClock(0.3f, 0.5f);
  Time::timeScale(0.f);  // the pause screen opens during the slow-down
  Frames(40);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
  Time::timeScale(1.f);
  // A slow-down asked for while paused does not wake the game.
  Time::timeScale(0.f);
  fx->SlowClock(0.3f, 0.5f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
  Time::timeScale(1.f);
}

TEST_F(FxPoolTest, PaintingGrowsTheDrawListOnlyOnce) {
  DrawList list;
  Painter painter(list);
  Everything();
  fx->Paint(painter);
  const std::size_t capacity = list.vertices.capacity(), vertices = list.vertices.size();
  EXPECT_GT(vertices, 0u);
  list.Clear();
  fx->Paint(painter);
  EXPECT_EQ(list.vertices.size(), vertices);
  EXPECT_EQ(list.vertices.capacity(), capacity);
}

}  // namespace
}  // namespace rift::testing
