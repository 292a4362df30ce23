// Firing through the pools: every mode places and aims its volley from the
// shooter's own frame, bursts leave one by one, bullets fly the weapon's
// range, accuracy scatters only short of 100, and the cool-down guard.
#include <gtest/gtest.h>

#include "fire_fixture.h"
#include "platform/time.h"
#include "weapons/fire_layout.h"

namespace rift::testing::fire {
namespace {

using FireModesTest = FireTest;

struct AimCase {
  FireMode mode;
  int count;
  float aimDegrees;  // direction of the shot, from world up
  std::vector<float> headings;
};

TEST_F(FireModesTest, EveryModeAimsExactlyAtFullAccuracy) {
  const std::vector<AimCase> cases{
      {FireMode::分散, 4, 10.f, {1, 7, 13, 19}},
      {FireMode::分散, 3, -90.f, {-97.5f, -90, -82.5f}},
      {FireMode::_360度, 6, 33.f, {0, 60, 120, 180, -120, -60}},
      {FireMode::_360度, 7, 33.f, {0, 51, 102, 153, -156, -105, -54}},
      {FireMode::并行, 3, 45.f, {45, 45, 45}},
      {FireMode::随机并行, 3, 45.f, {45, 45, 45}},
      {FireMode::连发, 2, 170.f, {170, 170}},
  };
  for (const AimCase& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.mode)) + " x" + std::to_string(c.count));
    // A true weapon and a shooter whose buffs give +0: no scatter at all.
    auto* gun = Gun(WeaponType::速射炮, BulletType::普通弹, c.mode, c.count);
    const auto& fired = Shoot(*gun, Vector2::Rotate({0.f, 1.f}, c.aimDegrees));
    ASSERT_EQ(fired.size(), c.headings.size());
    for (std::size_t i = 0; i < fired.size(); ++i) {
      EXPECT_TRUE(fired[i]->gameObject()->activeSelf());
      EXPECT_NEAR(Mathf::DeltaAngle(c.headings[i], Heading(*fired[i])), 0.f, 1e-3f) << "bullet " << i;
    }
  }
}

TEST_F(FireModesTest, ParallelRowsRunAcrossTheShootersFacing) {
  // The shooter faces left (turned 90° counter-clockwise), so its local x
  // axis, across its facing, is world up.
  auto* gun = Gun(WeaponType::速射炮, BulletType::普通弹, FireMode::并行, 3, "enemy", {2.f, 3.f}, 90.f);
  const auto& fired = gun->Fire(0, {-1.f, 0.f}, {0.f, 0.5f}, 0.2f);
  ASSERT_EQ(fired.size(), 3u);
  // Spawn point: local (0, 0.5) is world (1.5, 3); offsets -0.2, 0, +0.2 along world up.
  const Vector2 expected[] = {{1.5f, 2.8f}, {1.5f, 3.f}, {1.5f, 3.2f}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(fired[i]->transform()->position().x, expected[i].x, 1e-5f);
    EXPECT_NEAR(fired[i]->transform()->position().y, expected[i].y, 1e-5f);
    EXPECT_NEAR(Heading(*fired[i]), 90.f, 1e-3f);
  }

  // One random bullet lands between the spawn point and jianGe to its right.
  gun->m_aimMode = FireMode::随机并行;
  gun->m_bulletNum = 1;
  for (int shot = 0; shot < 20; ++shot) {
    Vector2 p = gun->Fire(0, {-1.f, 0.f}, {0.f, 0.5f}, 0.2f)[0]->transform()->position();
    EXPECT_NEAR(p.x, 1.5f, 1e-5f);
    EXPECT_GE(p.y, 3.f - 1e-5f);
    EXPECT_LE(p.y, 3.2f + 1e-5f);
  }
}

TEST_F(FireModesTest, ABurstLeavesOneByOneAndEachBulletFliesItsFullLife) {
  auto* gun = Gun(WeaponType::速射炮, BulletType::普通弹, FireMode::连发, 5);
  std::vector<BulletBase*> fired = Shoot(*gun);
  const float life = fired[0]->MaxFlyTime();
  EXPECT_NEAR(life, gun->range / fired[0]->basicMoveSpeed, 1e-5f);  // flies exactly its range

  Seconds(0.35f);  // the fourth has left, the fifth still waits
  EXPECT_GT(fired[3]->transform()->position().y, 0.f);
  EXPECT_EQ(fired[4]->transform()->position(), Vector2(0.f, 0.f));
  Seconds(0.1f);
  EXPECT_GT(fired[4]->transform()->position().y, 0.f);

  // Each ends its own full flight after its own start.
  Seconds(life - 0.45f + 0.05f);
  EXPECT_FALSE(fired[0]->gameObject()->activeSelf());
  EXPECT_TRUE(fired[4]->gameObject()->activeSelf());
  Seconds(0.4f);
  EXPECT_FALSE(fired[4]->gameObject()->activeSelf());
}

TEST_F(FireModesTest, SpeedAndLifeScalesRideOnEveryBullet) {
  auto* gun = Gun(WeaponType::远程炮, BulletType::加强弹, FireMode::并行, 2);
  gun->range = 9.f;
  gun->BltSpeedScale(1.5f);
  gun->BltTimeScale(2.f);
  for (BulletBase* b : Shoot(*gun)) {
    EXPECT_FLOAT_EQ(b->moveSpeedScale, 1.5f);
    EXPECT_FLOAT_EQ(b->MaxFlyTimeScale(), 2.f);
    EXPECT_NEAR(b->basicMaxFlytime, 9.f / b->basicMoveSpeed, 1e-5f);
  }
  // Wormholes keep the life their kind gives them.
  auto* launcher = Gun(WeaponType::扰动, BulletType::扰动, FireMode::并行, 1);
  const float authored = library.Get(pools->raoDongBullet->name).data["basicMaxFlytime"].get<float>();
  EXPECT_FLOAT_EQ(Shoot(*launcher)[0]->basicMaxFlytime, authored);
}

TEST_F(FireModesTest, AccuracyShortOf100ScattersAndBuffsCanMakeItTrue) {
  auto* gun = Gun(WeaponType::速射炮, BulletType::普通弹, FireMode::分散, 3);
  gun->jingDu = 80;
  float widest = 0.f;
  for (int shot = 0; shot < 40; ++shot) {
    const auto& fired = Shoot(*gun, {0.f, 1.f});
    const float exact[] = {-7.5f, 0.f, 7.5f};
    for (int i = 0; i < 3; ++i) {
      float off = std::fabs(Heading(*fired[i]) - exact[i]);
      EXPECT_LE(off, 6.f + 1e-3f);
      widest = std::max(widest, off);
    }
  }
  EXPECT_GT(widest, 3.f);
  // A shooter 20 points more accurate than its base makes the same weapon true.
  const auto& fired = Shoot(*gun, {0.f, 1.f}, 0.2f, 20);
  EXPECT_NEAR(Heading(*fired[1]), 0.f, 1e-4f);
}

TEST_F(FireModesTest, ACoolDownOfZeroFallsBackToTheDefaultThenToOneSecond) {
  auto* gun = Gun(WeaponType::速射炮, BulletType::普通弹, FireMode::并行, 1);
  Frames(30);
  gun->m_defaultCD = 0.f;
  Shoot(*gun);
  EXPECT_FLOAT_EQ(gun->m_curCDtime, 1.f);
  EXPECT_FLOAT_EQ(gun->weaponLastUseTime, Time::time());

  gun->m_curCDtime = 0.f;
  gun->m_defaultCD = 0.4f;
  Shoot(*gun);
  EXPECT_FLOAT_EQ(gun->m_curCDtime, 0.4f);
  gun->m_curCDtime = 0.7f;
  Shoot(*gun);
  EXPECT_FLOAT_EQ(gun->m_curCDtime, 0.7f);  // a set cool-down is the weapon's own
}

TEST_F(FireModesTest, OnlyRealBulletsAreHandedBack) {
  auto* gun = Gun(WeaponType::速射炮, static_cast<BulletType>(12), FireMode::并行, 3);
  EXPECT_TRUE(Shoot(*gun).empty());
}

}  // namespace
}  // namespace rift::testing::fire
