/*
 * Feeds hand-written LevelView snapshots to a BannerWatch, one Step per frame, and checks which
 * cue comes back, if any. No world runs: the clock, the enemies left and the waves are plain
 * numbers. The watch remembers what it has said and returns one cue at a time, so snapshots must
 * reach the same watch in playing order, and each test begins with a new one.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ui/feel_banners.h"

namespace rift::testing {
namespace {

using Kind = BannerCue::Kind;

// The index counts from 0 while banners count from 1. Both vectors need one entry per wave, in the
// same order.
LevelView Level(int index, float clock, int remaining, std::vector<float> starts, std::vector<bool> boss) {
  LevelView v;
  v.playing = true;
  v.levelIndex = index;
  v.levelClock = clock;
  v.remaining = remaining;
  v.waveStarts = std::move(starts);
  v.waveIsBoss = std::move(boss);
  return v;
}

// One level from its start to its end: what each frame's state makes the
// banners say.
TEST(BannerWatchTest, ALevelIsAnnouncedWaveByWaveToItsEnd) {
  BannerWatch watch;
  const std::vector<float> starts{0.f, 10.f, 20.f};
  const std::vector<bool> boss{false, false, true};
  struct Step {
    float clock;
    int remaining;
    std::optional<Kind> said;
    int number;
  } steps[] = {
      {0.f, 12, Kind::LevelStart, 3},   // level 3 (index 2)
      {0.1f, 12, std::nullopt, 0},      // its first wave went with the level
      {10.f, 10, Kind::Wave, 2},
      {15.f, 9, std::nullopt, 0},
      {20.f, 5, Kind::BossIncoming, 3},
      {30.f, 3, Kind::FewLeft, 3},
      {31.f, 2, std::nullopt, 0},
      {32.f, 1, Kind::FewLeft, 1},
      {33.f, 1, std::nullopt, 0},
  };
  // For FewLeft the number is the enemies left, and it is said at 3 and at 1 but not at 2; for a
  // wave it is the wave's place in the list.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.clock);
    std::optional<BannerCue> cue = watch.Step(Level(2, s.clock, s.remaining, starts, boss));
    ASSERT_EQ(cue.has_value(), s.said.has_value());
    if (!cue) continue;
    EXPECT_EQ(cue->kind, *s.said);
    EXPECT_EQ(cue->number, s.number);
    EXPECT_EQ(cue->total, 3);
  }
  LevelView done = Level(2, 34.f, 0, starts, boss);
  done.playing = false;
  done.cleared = true;
  std::optional<BannerCue> cleared = watch.Step(done);
  ASSERT_TRUE(cleared);
  EXPECT_EQ(cleared->kind, Kind::LevelCleared);
  EXPECT_FALSE(watch.Step(done));  // said once
}

TEST(BannerWatchTest, ABossOpeningALevelIsWarnedOfRightAfterTheLevelBanner) {
  BannerWatch watch;
  const LevelView v = Level(4, 0.f, 1, {0.f}, {true});
  EXPECT_EQ(watch.Step(v)->kind, Kind::LevelStart);
  // The same snapshot again: the boss warning was held back by the level banner, not lost.
  EXPECT_EQ(watch.Step(v)->kind, Kind::BossIncoming);
  EXPECT_FALSE(watch.Step(v));
}

TEST(BannerWatchTest, FewLeftWaitsForTheLastWaveAndANewLevelStartsAfresh) {
  BannerWatch watch;
  const std::vector<float> starts{0.f, 50.f};
  const std::vector<bool> boss{false, false};
  watch.Step(Level(0, 0.f, 8, starts, boss));
  // Two left on the field, but a wave is still to come.
  EXPECT_FALSE(watch.Step(Level(0, 20.f, 2, starts, boss)));
  EXPECT_EQ(watch.Step(Level(0, 50.f, 6, starts, boss))->kind, Kind::Wave);
  // The count drops from 6 to 2 without passing 3, and the cue still comes.
  EXPECT_EQ(watch.Step(Level(0, 60.f, 2, starts, boss))->kind, Kind::FewLeft);
  // The new index alone has to reset the watch, since the wave times are the same as before.
  std::optional<BannerCue> next = watch.Step(Level(1, 0.f, 9, starts, boss));
  ASSERT_TRUE(next);
  EXPECT_EQ(next->kind, Kind::LevelStart);
  EXPECT_EQ(next->number, 2);
}

}  // namespace
}  // namespace rift::testing
