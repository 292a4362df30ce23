/*
 * Checks an object pool's counts and reuse, and the seeded random source's ranges and
 * repeatability. The random tests set the seed of one shared generator first, so their draws are
 * the same in each run.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/random.h"
#include "platform/simple_object_pool.h"

namespace rift::testing {
namespace {

TEST(SimpleObjectPoolTest, StartsWithInitialCountGrowsOnDemandAndResetsOnRecycle) {
  int made = 0;
  // The factory numbers objects 1, 2, 3 and the reset negates them, so a reused object can be told
  // from a new one.
  SimpleObjectPool<int> pool([&] { return ++made; }, [](int& v) { v = -v; }, 2);
  EXPECT_EQ(pool.CurCount(), 2u);
  int a = pool.Allocate();
  int b = pool.Allocate();
  int c = pool.Allocate();  // grows
  EXPECT_EQ(made, 3);
  // Compared as a set, because the order of handing out is left open.
  EXPECT_EQ(std::set<int>({a, b, c}), std::set<int>({1, 2, 3}));
  pool.Recycle(c);
  EXPECT_EQ(pool.CurCount(), 1u);
  // Object 3 comes back as -3: reset, and not newly made.
  EXPECT_EQ(pool.Allocate(), -c);
  EXPECT_EQ(pool.TotalCreated(), 3u);
}

TEST(RandomTest, RangesHonourTheirBounds) {
  Random::InitState(7);
  std::map<int, int> ints;
  // With 5000 draws from four values, a missing key means a wrong range and not bad luck.
  for (int i = 0; i < 5000; ++i) ints[Random::Range(0, 4)]++;
  EXPECT_EQ(ints.size(), 4u);
  EXPECT_EQ(ints.begin()->first, 0);
  EXPECT_EQ(ints.rbegin()->first, 3) << "integer maximum is exclusive";
  EXPECT_EQ(Random::Range(3, 3), 3);
  for (int i = 0; i < 200; ++i) {
    int r = Random::Range(5, 2);  // reversed: (2, 5]
    EXPECT_GT(r, 2);
    EXPECT_LE(r, 5);
  }
  for (int i = 0; i < 5000; ++i) {
    float f = Random::Range(-1.f, 1.f);
    EXPECT_GE(f, -1.f);
    EXPECT_LE(f, 1.f);
    float v = Random::value();
    EXPECT_GE(v, 0.f);
    EXPECT_LE(v, 1.f);
    EXPECT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.f);
  }
}

TEST(RandomTest, SameSeedSameSequence) {
  auto draw = [](unsigned seed) {
    Random::InitState(seed);
    std::vector<float> out;
    // Mixes float and integer draws, so both kinds must follow the seed.
    for (int i = 0; i < 32; ++i) out.push_back(Random::Range(0.f, 100.f) + static_cast<float>(Random::Range(0, 1000)));
    return out;
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
}

}  // namespace
}  // namespace rift::testing
