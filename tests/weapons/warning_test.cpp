/*
 * Checks the marker that announces an enemy: the enemy stays inactive while the marker grows, then
 * becomes active as the marker returns to its pool. Frame counts assume 60 frames a second.
 */
#include <gtest/gtest.h>

#include "weapons/di_ren_jing_shi.h"
#include "weapons_fixture.h"

namespace rift::testing {
namespace {

class WarningTest : public WeaponsTest {
 protected:
  WarningTest() {
    // Must precede StartPools, which runs the frame that builds the pools from the library.
    AddEnemy("scout", "低", "速射炮", {1.5f, 1.f});
    StartPools();
  }
};

TEST_F(WarningTest, ReleasesItsEnemyWhenGrownAfterThreeSeconds) {
  GameObject* enemy = pools->GetEnemyByIndex(0, {2, 3});
  ASSERT_NE(enemy, nullptr);
  auto warnings = Active<DiRenJingShi>();
  ASSERT_EQ(warnings.size(), 1u);
  DiRenJingShi* warning = warnings[0];
  EXPECT_EQ(warning->transform()->position(), Vector2(2, 3));
  EXPECT_EQ(enemy->transform()->position(), Vector2(2, 3));
  EXPECT_FLOAT_EQ(warning->MaxSize(), 1.5f);

  // The checks straddle the three-second mark, at 174 and 182 frames, so the exact release frame
  // does not matter.
  Frames(174);  // 2.9 s
  EXPECT_FALSE(enemy->activeSelf());
  EXPECT_LT(warning->transform()->localScale().x, 1.5f);
  Frames(8);  // 3.03 s
  EXPECT_TRUE(enemy->activeSelf());
  EXPECT_FALSE(warning->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(warning->transform()->localScale().x, 1.5f);
  EXPECT_EQ(pools->diRenJingShiPool->CurCount(), 1u);
  EXPECT_EQ(log.Count("eee"), 1);
  EXPECT_EQ(log.Count("fff"), 1);
}

TEST_F(WarningTest, AReusedMarkerForgetsItsEarlierEnemyAndItsEarlierClock) {
  GameObject* first = pools->GetEnemyByIndex(0, {0, 0});
  Frames(60);
  // Called off after 1 s (a level reset): the marker goes back to its pool.
  DiRenJingShi* marker = Active<DiRenJingShi>().at(0);
  marker->gameObject()->SetActive(false);

  Frames(30);
  GameObject* second = pools->GetEnemyByIndex(0, {1, 1});
  ASSERT_EQ(Active<DiRenJingShi>().at(0), marker);  // the same marker, reused
  // Had the clock carried over, 60 + 150 frames would make 3.5 s and release the second enemy too
  // early.
  Frames(150);                                       // 2.5 s on: past the first warning's end
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());
  Frames(40);
  EXPECT_TRUE(second->activeSelf());
  // The second warning has now run 190 frames and ended; the first enemy stays inactive because
  // the marker no longer refers to it.
  EXPECT_FALSE(first->activeSelf());
}

// With one enemy listed, only index 0 is valid, so -1 and 1 test both edges. A refused id must not
// draw a marker from the pool either.
TEST_F(WarningTest, IdsOutsideTheEnemyListGiveNothing) {
  EXPECT_EQ(pools->GetEnemyByIndex(-1, {0, 0}), nullptr);
  EXPECT_EQ(pools->GetEnemyByIndex(1, {0, 0}), nullptr);
  EXPECT_TRUE(Active<DiRenJingShi>().empty());
  EXPECT_EQ(pools->diRenJingShiPool->CurCount(), 1u);
}

}  // namespace
}  // namespace rift::testing
