/*
 * Checks how the pools hand objects out and take them back, and how the pool manager turns gold
 * amounts and enemy templates into objects. An object leaves its pool on request and returns when
 * it is deactivated, so the tests drive the cycle with SetActive and read the pool's counts. Enemy
 * templates go into the library before the pools start, because the difficulty lists are built
 * from them at that point.
 */
#include <gtest/gtest.h>

#include "weapons/damage_text.h"
#include "weapons/di_ren_jing_shi.h"
#include "weapons/gold_coin_or_heart.h"
#include "weapons_fixture.h"

namespace rift::testing {
namespace {

using PoolTest = WeaponsTest;

TEST_F(PoolTest, GrowsOnDemandAndTakesAnObjectBackOnce) {
  StartPools();
  ObjectPool& pool = *pools->commonBulletPool;
  ASSERT_EQ(pool.CurCount(), 1u);  // every pool starts with one object

  std::vector<BulletBase*> bullets;
  // The pool holds one object, so this request makes it create two more, three in total, and
  // leaves it empty.
  pools->GetBulletsByType(BulletType::普通弹, 3, bullets);
  ASSERT_EQ(bullets.size(), 3u);
  EXPECT_EQ(pool.TotalCreated(), 3u);
  for (BulletBase* b : bullets) {
    ASSERT_NE(b, nullptr);
    // Bullets come out inactive; switching them on is up to the caller.
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(b->Pool(), &pool);
  }

  bullets[0]->gameObject()->SetActive(true);
  bullets[0]->gameObject()->SetActive(false);
  // The second call changes nothing: if the bullet were taken back twice, the pool could give it
  // to two owners.
  bullets[0]->gameObject()->SetActive(false);
  EXPECT_EQ(pool.CurCount(), 1u);

  pools->GetBulletsByType(static_cast<BulletType>(99), 2, bullets);
  // An unknown type still fills the list to the requested length, with nulls, and the three
  // earlier bullets are gone from it.
  EXPECT_EQ(bullets, (std::vector<BulletBase*>{nullptr, nullptr}));
}

TEST_F(PoolTest, AnObjectOnItsWayOutIsNeverHandedOutAgain) {
  StartPools();
  BulletBase* bullet = pools->GetBulletsByType(BulletType::导弹, 1)[0];
  bullet->gameObject()->SetActive(true);
  world.Destroy(bullet->gameObject());
  Frames(1);
  // Had the dying bullet been taken back, the count would be 1 and the next request would receive
  // a destroyed object.
  EXPECT_EQ(pools->missileBulletPool->CurCount(), 0u);
  EXPECT_NE(pools->GetBulletsByType(BulletType::导弹, 1)[0], nullptr);
}

// Big coins are worth 3 and a remainder is dropped: 7 gives two big coins, 2 gives none. A lone
// small coin appears only for exactly 1.
TEST_F(PoolTest, GoldBecomesSmallAndBigCoins) {
  StartPools();
  struct Case {
    int gold;
    int small, big;
  };
  const Vector2 at{4, -2};
  for (Case c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{2, 0, 0}, Case{3, 0, 1}, Case{4, 0, 1}, Case{7, 0, 2}, Case{-3, 0, 0}}) {
    GameObject* returned = pools->GetGold(c.gold, at);
    int small = 0, big = 0;
    for (GoldCoinOrHeart* coin : Active<GoldCoinOrHeart>()) {
      (coin->value == 1 ? small : big)++;
      float off = Vector2::Distance(coin->transform()->position(), at);
      // A single coin for 1 or 3 lies exactly on the spot; larger amounts scatter within 1 unit of
      // it.
      if (c.gold <= 3) EXPECT_EQ(off, 0.f) << c.gold;
      else EXPECT_LE(off, 1.f) << c.gold;
      // Back to the pool, so the next case counts only its own coins.
      coin->gameObject()->SetActive(false);
    }
    EXPECT_EQ(small, c.small) << c.gold;
    EXPECT_EQ(big, c.big) << c.gold;
    // For 4 and 7 the result is null even though coins were dropped, so null does not mean that
    // nothing appeared.
    EXPECT_EQ(returned != nullptr, c.gold == 1 || c.gold == 3) << c.gold;
  }
}

TEST_F(PoolTest, HealNumbersGetTheirPoolOnTheFirstRequest) {
  StartPools();
  EXPECT_EQ(pools->HealDamageTextPool, nullptr);
  DamageText* heal = pools->GetHealDamageText({1, 1});
  ASSERT_NE(heal, nullptr);
  EXPECT_NE(pools->HealDamageTextPool, nullptr);
  EXPECT_TRUE(heal->gameObject()->activeSelf());
  EXPECT_EQ(heal->transform()->parent(), pools->otherParent);
}

TEST_F(PoolTest, EnemiesAreSortedByDifficultyAndFoundByWeapon) {
  AddEnemy("a", "中", "速射炮");
  AddEnemy("b", "低", "散射炮");
  AddEnemy("c", "中", "冷冻炮");
  AddEnemy("d", "boss", "导弹");
  StartPools();
  // The ids are positions in the order of adding, from 0: "b" came second, so it is 1.
  EXPECT_EQ(pools->id_easys, (std::vector<int>{1}));
  EXPECT_EQ(pools->id_mids, (std::vector<int>{0, 2}));
  EXPECT_TRUE(pools->id_hards.empty());
  EXPECT_EQ(pools->id_bosses, (std::vector<int>{3}));
  EXPECT_EQ(pools->GetRandomEnemysIndexByDiff(Difficute::低), 1);
  EXPECT_TRUE(log.Has("id_easys 1"));
  // An empty difficulty list gives -1, which must not be used as an index.
  EXPECT_EQ(pools->GetRandomEnemysIndexByDiff(Difficute::高), -1);

  // "a" has the same difficulty, so the weapon has to decide between the two.
  GameObject* frost = pools->GetEnemyByDiffWeapont(Difficute::中, WeaponType::冷冻炮);
  ASSERT_NE(frost, nullptr);
  EXPECT_EQ(frost->name(), "c");
  EXPECT_FALSE(frost->activeSelf());
  EXPECT_EQ(pools->GetEnemyByDiffWeapont(Difficute::高, WeaponType::冷冻炮), nullptr);
}

// The drone has a weapon type but no difficulty, so that key is the only thing to complain about.
// The manager is added by hand to catch the exception as it leaves AddComponent.
TEST_F(PoolTest, AnEnemyTemplateWithoutItsDifficultyIsNamedInTheError) {
  Template t;
  t.name = "drone";
  t.kind = kTestEnemyKind;
  t.active = false;
  t.source = "enemies.json";
  t.data = {{"name", "drone"}, {"kind", kTestEnemyKind}, {"weaponType", "速射炮"}};
  library.Add(std::move(t));
  PoolTemplateNames names;
  names.enemyKind = kTestEnemyKind;
  try {
    Make("pools")->AddComponent<PoolMgr>(library, names);
    FAIL() << "expected a DataError";
  } catch (const DataError& e) {
    EXPECT_STREQ(e.what(), "enemies.json: entry 0 (drone): 难度 is missing");
  }
}

}  // namespace
}  // namespace rift::testing
