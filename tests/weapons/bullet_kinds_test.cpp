// The ordinary, reinforced and missile kinds: consecutive-hit and distance
// bonuses and how they stack, the sniper mark, the sine path, and missile
// guidance.
#include <gtest/gtest.h>

#include "buffs/buff_system.h"
#include "buffs/ju_ji_buff.h"
#include "fire_fixture.h"
#include "weapons/common_bullet.h"
#include "weapons/jia_qiang_bullet.h"
#include "weapons/missile_bullet.h"

namespace rift::testing::fire {
namespace {

// Opens the strike hook, to check the distance rule at its exact edges.
class OpenReinforced : public JiaQiangBullet {
 public:
  using JiaQiangBullet::BeforeReduceHP;
};

class BulletKindsTest : public FireTest {
 protected:
  // A pooled bullet of `type`, active at `at`, heading `degrees`, owned by the player.
  template <class T>
  T* Take(BulletType type, Vector2 at = {}, float degrees = 0.f) {
    BulletBase* b = pools->GetBulletsByType(type, 1)[0];
    b->transform()->position(at);
    b->SetDirection(degrees);
    b->gameObject()->SetActive(true);
    b->Init(WeaponType::速射炮, 100.f, CharaType::player, BulletBase::TagOnlyEnemy);
    b->basicMaxFlytime = 5.f;
    return dynamic_cast<T*>(b);
  }
  // Fires one numbered ordinary bullet at `target` from just below it and
  // returns the attack it struck with.
  int Strike(Target& target, int orderID, float lianXu = 0.3f) {
    auto* b = Take<CommonBullet>(BulletType::普通弹, target.transform()->position() + Vector2{0.f, -3.f});
    b->orderID = orderID;
    b->lianXuAtkUpPct = lianXu;
    std::size_t before = target.attacks.size();
    Seconds(0.5f);
    return target.attacks.size() > before ? target.attacks.back() : -1;
  }
};

TEST_F(BulletKindsTest, ConsecutiveHitsOnOneTargetEarnTheBonusAndTheCountWraps) {
  Target* first = MakeTarget("enemy", {0.f, 5.f});
  Target* second = MakeTarget("enemy", {4.f, 5.f});
  first->lastCommonBulletId = 4;
  EXPECT_EQ(Strike(*first, 5), 130);  // 5 follows 4
  EXPECT_EQ(Strike(*first, 6), 130);
  EXPECT_EQ(Strike(*second, 7), 100);
  EXPECT_EQ(Strike(*first, 8), 100);  // 7 went elsewhere
  EXPECT_EQ(first->lastCommonBulletId, 8);

  first->lastCommonBulletId = 99;
  EXPECT_EQ(Strike(*first, 0), 130);  // 0 follows 99
  // A bullet no numbering weapon wrote still moves the count.
  EXPECT_EQ(Strike(*second, 3, 0.f), 100);
  EXPECT_EQ(second->lastCommonBulletId, 3);

  // A character nothing has struck yet counts from 0: the first bullet of a
  // fresh cycle is no follow-up.
  Target* fresh = MakeTarget("enemy", {-4.f, 5.f});
  EXPECT_EQ(Strike(*fresh, 0), 100);
}

TEST_F(BulletKindsTest, DistanceBonusesTakeEffectAtTheirEdges) {
  GameObject* go = Make("open bullet");
  go->AddComponent<SpriteRenderer>()->size({0.2f, 0.4f});
  auto* b = go->AddComponent<OpenReinforced>();
  b->extra2FarEnemy = 0.3f;
  b->extra2CloseEnemy = 0.2f;
  for (auto [distance, gain] : {std::pair{4.5f, 0.3f}, {4.f, 0.3f}, {3.f, 0.f}, {2.f, 0.2f}, {0.5f, 0.2f}}) {
    b->extraIncreasePercent = 0.f;
    b->HitDistance(distance);
    b->BeforeReduceHP();
    EXPECT_FLOAT_EQ(b->extraIncreasePercent, gain) << "at " << distance;
  }
}

TEST_F(BulletKindsTest, CloseAndConsecutiveBonusesStack) {
  Target* enemy = MakeTarget("enemy", {0.f, 1.5f + 0.4f});
  enemy->lastCommonBulletId = 10;
  auto* b = Take<CommonBullet>(BulletType::普通弹);
  b->orderID = 11;
  b->lianXuAtkUpPct = 0.3f;
  b->extra2CloseEnemy = 0.3f;
  Seconds(0.5f);
  ASSERT_EQ(enemy->attacks.size(), 1u);
  EXPECT_EQ(enemy->attacks[0], 160);  // 100 x (1 + 0.3 + 0.3), struck about 1.5 out
}

TEST_F(BulletKindsTest, ASniperBulletMarksItsTargetAndLeavesTheCountAlone) {
  Target* enemy = MakeTarget("enemy", {0.f, 2.f});
  enemy->lastCommonBulletId = 41;
  auto* b = Take<CommonBullet>(BulletType::普通弹);
  b->gameObject()->SetActive(false);
  b->isJuJi = true;
  b->juJibuffvalue = 0.25f;
  b = Take<CommonBullet>(BulletType::普通弹);
  b->orderID = 42;
  b->lianXuAtkUpPct = 0.3f;
  Seconds(0.5f);
  ASSERT_EQ(enemy->attacks.size(), 1u);
  EXPECT_EQ(enemy->attacks[0], 100);  // no consecutive bonus for a sniper
  EXPECT_EQ(enemy->lastCommonBulletId, 41);
  ASSERT_EQ(BuffSystem::BuffsOf(*enemy).size(), 1u);
  auto* mark = dynamic_cast<JuJiBuff*>(BuffSystem::BuffsOf(*enemy)[0].get());
  ASSERT_NE(mark, nullptr);
  EXPECT_FLOAT_EQ(mark->value, 0.25f);
  EXPECT_FLOAT_EQ(mark->time, 5.f);
}

TEST_F(BulletKindsTest, TheSinePathWeavesWithinItsAmplitudeAndStartsStraightNextTime) {
  auto* b = Take<CommonBullet>(BulletType::普通弹);
  b->danDaoType = BulletBase::DanDaoType::sin曲线;
  float widest = 0.f;
  for (int step = 0; step < 30; ++step) {
    Frames(1);
    widest = std::max(widest, std::fabs(b->transform()->position().x));
    EXPECT_LE(std::fabs(b->transform()->position().x), 0.1f + 1e-5f);
  }
  EXPECT_GT(widest, 0.09f);
  EXPECT_GT(b->transform()->position().y, 1.f);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(b->lastY, 0.f);
}

struct TurnCase {
  float bearing;   // of the target from the missile's heading, degrees
  float turnRate;  // expected, degrees per second; 0 = no turn
  bool keeps;      // the target is still set afterwards
};

TEST_F(BulletKindsTest, PlayerMissilesTurnAtTheirBearingAndDropTargetsOutsideTheCone) {
  for (TurnCase c : {TurnCase{45.f, 0.f, false}, {25.f, 25.f, true}, {5.f, 10.f, true}, {-20.f, -20.f, true},
                     {-40.f, 0.f, false}}) {
    SCOPED_TRACE("bearing " + std::to_string(c.bearing));
    Target* enemy = MakeTarget("enemy", Vector2::Rotate({0.f, 8.f}, c.bearing));
    auto* m = Take<MissileBullet>(BulletType::导弹);
    m->target = enemy->gameObject();
    Frames(1);  // one physics step of 0.02 s
    EXPECT_NEAR(Mathf::DeltaAngle(0.f, m->transform()->eulerZ()), c.turnRate * 0.02f, 1e-3f);
    EXPECT_EQ(m->target.get() != nullptr, c.keeps);
    m->gameObject()->SetActive(false);
    enemy->gameObject()->SetActive(false);
  }
}

TEST_F(BulletKindsTest, AWideConeTurnsAtMostNinetyDegreesPerSecond) {
  Target* enemy = MakeTarget("enemy", {-8.f, 0.f});
  auto* m = Take<MissileBullet>(BulletType::导弹);
  m->daoHangAngleZ = 180;
  m->target = enemy->gameObject();
  Frames(1);
  EXPECT_NEAR(Mathf::DeltaAngle(0.f, m->transform()->eulerZ()), 90.f * 0.02f, 1e-3f);
}

TEST_F(BulletKindsTest, AnEnemyMissileTakesTheShipAndKeepsItOutsideTheCone) {
  Target* ship = MakeTarget("player", {6.f, 0.f});  // 90° off the missile's heading
  auto* m = Take<MissileBullet>(BulletType::导弹);
  m->Init(WeaponType::导弹, 10.f, CharaType::enemy, BulletBase::TagOnlyPlayer);
  Frames(1);
  EXPECT_EQ(m->target.get(), ship->gameObject());
  Frames(2);
  EXPECT_EQ(m->target.get(), ship->gameObject());
  EXPECT_NEAR(m->transform()->eulerZ(), 0.f, 1e-4f);  // flies straight on
  EXPECT_GT(m->transform()->position().y, 0.f);

  // Gone means gone: it looks for the ship again.
  Objects::Destroy(ship->gameObject());
  Frames(2);
  EXPECT_EQ(m->target.get(), nullptr);
}

TEST_F(BulletKindsTest, APlayerMissileWithNothingToChaseFliesStraight) {
  auto* m = Take<MissileBullet>(BulletType::导弹);
  Frames(10);
  EXPECT_EQ(m->target.get(), nullptr);
  EXPECT_NEAR(m->transform()->position().x, 0.f, 1e-5f);
  EXPECT_GT(m->transform()->position().y, 0.5f);
}

}  // namespace
}  // namespace rift::testing::fire
