// Placement and aim of each fire mode, as plain numbers.
#include <gtest/gtest.h>

#include <vector>

#include "weapons/fire_layout.h"

namespace rift::testing {
namespace {

// One row of the table: the inputs of a volley and the slots it must produce.
struct LayoutCase {
  // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  FireMode mode;
  float aim;
  float jianGe;
  std::vector<float> randoms;  // 随机并行 only
  // Its length is also the number of bullets asked for.
  std::vector<VolleySlot> expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of LayoutCase;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class FireLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(FireLayoutTable, PlacesAndAimsEveryBullet) {
  const LayoutCase& c = GetParam();
  std::vector<VolleySlot> slots(c.expected.size());
  // Stops here on failure, since a refused mode leaves the slots unfilled and each comparison
  // below would only add noise.
  ASSERT_TRUE(LayoutVolley(c.mode, c.aim, c.jianGe, c.randoms, slots));
  for (std::size_t i = 0; i < slots.size(); ++i) {
    SCOPED_TRACE("bullet " + std::to_string(i));
    EXPECT_NEAR(slots[i].localOffsetX, c.expected[i].localOffsetX, 1e-5f);
    EXPECT_NEAR(slots[i].heading, c.expected[i].heading, 1e-4f);
    EXPECT_NEAR(slots[i].delayToFly, c.expected[i].delayToFly, 1e-6f);
  }
}

// The spread step is 30 / (n + 1) degrees, centred on the aim: four bullets step by 6, so an aim
// of 10 gives 1, 7, 13 and 19. A random row starts at -(n - 1) / 2 x jianGe and adds random x n x
// jianGe: for three at 0.2, a draw of 0.5 gives -0.2 + 0.3 = 0.1. The circle drops the fraction of
// 360 / n, so seven bullets step by 51 and the last gap is 54. Burst bullets share one heading and
// differ only in delay.
INSTANTIATE_TEST_SUITE_P(
    FireModes, FireLayoutTable,
    ::testing::Values(
        LayoutCase{"parallel_three_across_the_spawn_point", FireMode::并行, 37.f, 0.2f, {},
                   {{-0.2f, 37.f, 0.f}, {0.f, 37.f, 0.f}, {0.2f, 37.f, 0.f}}},
        LayoutCase{"parallel_one_sits_on_the_spawn_point", FireMode::并行, -90.f, 0.2f, {}, {{0.f, -90.f, 0.f}}},
        LayoutCase{"parallel_with_enemy_spacing", FireMode::并行, 0.f, 2.f, {},
                   {{-2.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, {2.f, 0.f, 0.f}}},
        // One random bullet lands anywhere from the spawn point to jianGe right of it.
        LayoutCase{"random_parallel_one_at_the_left_end", FireMode::随机并行, 5.f, 0.2f, {0.f}, {{0.f, 5.f, 0.f}}},
        LayoutCase{"random_parallel_one_near_the_right_end", FireMode::随机并行, 5.f, 0.2f, {0.999f},
                   {{0.1998f, 5.f, 0.f}}},
        // Three spread over n x jianGe from the row's left end (-0.2).
        LayoutCase{"random_parallel_three", FireMode::随机并行, 0.f, 0.2f, {0.f, 0.5f, 0.9f},
                   {{-0.2f, 0.f, 0.f}, {0.1f, 0.f, 0.f}, {0.34f, 0.f, 0.f}}},
        LayoutCase{"spread_four_at_ten", FireMode::分散, 10.f, 0.2f, {},
                   {{0.f, 1.f, 0.f}, {0.f, 7.f, 0.f}, {0.f, 13.f, 0.f}, {0.f, 19.f, 0.f}}},
        LayoutCase{"spread_one_aims_true", FireMode::分散, 10.f, 0.2f, {}, {{0.f, 10.f, 0.f}}},
        LayoutCase{"spread_two", FireMode::分散, 0.f, 0.2f, {}, {{0.f, -5.f, 0.f}, {0.f, 5.f, 0.f}}},
        LayoutCase{"spread_three", FireMode::分散, 0.f, 0.2f, {},
                   {{0.f, -7.5f, 0.f}, {0.f, 0.f, 0.f}, {0.f, 7.5f, 0.f}}},
        LayoutCase{"circle_six_ignores_the_aim", FireMode::_360度, 77.f, 0.2f, {},
                   {{0.f, 0.f, 0.f}, {0.f, 60.f, 0.f}, {0.f, 120.f, 0.f}, {0.f, 180.f, 0.f}, {0.f, 240.f, 0.f},
                    {0.f, 300.f, 0.f}}},
        LayoutCase{"circle_seven_steps_in_whole_degrees", FireMode::_360度, 0.f, 0.2f, {},
                   {{0.f, 0.f, 0.f}, {0.f, 51.f, 0.f}, {0.f, 102.f, 0.f}, {0.f, 153.f, 0.f}, {0.f, 204.f, 0.f},
                    {0.f, 255.f, 0.f}, {0.f, 306.f, 0.f}}},
        LayoutCase{"burst_five_a_tenth_apart", FireMode::连发, -30.f, 0.2f, {},
                   {{0.f, -30.f, 0.f}, {0.f, -30.f, 0.1f}, {0.f, -30.f, 0.2f}, {0.f, -30.f, 0.3f},
                    {0.f, -30.f, 0.4f}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.name); });

// The slot starts with three different values, so a write to one of its fields would show. The
// caller learns of the unknown mode from the false result alone.
TEST(FireLayout, AnUnknownModeLeavesTheBulletsAlone) {
  std::vector<VolleySlot> slots{{1.f, 2.f, 3.f}};
  EXPECT_FALSE(LayoutVolley(static_cast<FireMode>(9), 10.f, 0.2f, {}, slots));
  EXPECT_EQ(slots[0].localOffsetX, 1.f);
  EXPECT_EQ(slots[0].heading, 2.f);
  EXPECT_EQ(slots[0].delayToFly, 3.f);
}

// The circle's step divides 360 by the bullet count, which is 0 here. An empty volley of a known
// mode still counts as laid out, hence true.
TEST(FireLayout, AnEmptyVolleyIsNoDivisionByZero) {
  std::vector<VolleySlot> none;
  EXPECT_TRUE(LayoutVolley(FireMode::_360度, 0.f, 0.2f, {}, none));
}

}  // namespace
}  // namespace rift::testing
