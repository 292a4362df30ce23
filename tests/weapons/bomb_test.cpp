// Bombs and their blasts: one blast on the first qualifying contact, a silent
// end otherwise, each character damaged once, the blast's own copy of its
// bomb, the riders of the three bomb types, growth and fade, sticky bombs.
#include <gtest/gtest.h>

#include "buffs/buff_system.h"
#include "buffs/fu_shi_buff.h"
#include "buffs/slow_buff.h"
#include "fire_fixture.h"
#include "frame/runtime_data_model.h"
#include "platform/log.h"
#include "weapons/bomb_bullet.h"
#include "weapons/bomb_zone.h"

namespace rift::testing::fire {
namespace {

class BombTest : public FireTest {
 protected:
  // A player's bomb of `type` at `at`, flying up, with attack 100.
  BombBullet* Bomb(WeaponType type, Vector2 at = {}) {
    auto* bomb = dynamic_cast<BombBullet*>(pools->GetBulletsByType(BulletType::炸弹, 1)[0]);
    bomb->transform()->position(at);
    bomb->SetDirection(0.f);
    bomb->gameObject()->SetActive(true);
    bomb->Init(type, 100.f, CharaType::player, BulletBase::TagOnlyEnemy);
    bomb->PlayerWeaponType(PlayerWeaponType::特殊武器);
    bomb->basicMaxFlytime = 3.f;
    return bomb;
  }
  std::vector<BombZone*> Blasts() { return Active<BombZone>(); }
};

TEST_F(BombTest, BurstsOnceOnTheFirstEnemyItStaysInContactWith) {
  log.Clear();
  MakeTarget("player", {0.f, 0.8f});  // not a target of a player's bomb
  MakeTarget("enemy", {-0.3f, 2.f});
  MakeTarget("enemy", {0.3f, 2.f});  // touched in the same step
  BombBullet* bomb = Bomb(WeaponType::炸弹);
  Frames(30);
  ASSERT_FALSE(bomb->gameObject()->activeSelf());
  auto blasts = Blasts();
  ASSERT_EQ(blasts.size(), 1u);
  BombZone& blast = *blasts[0];
  EXPECT_TRUE(blast.fromBomb());
  EXPECT_FLOAT_EQ(blast.maxLife, 0.24f);
  EXPECT_FLOAT_EQ(blast.value, 100.f);
  EXPECT_FLOAT_EQ(blast.gameObject()->GetComponent<SpriteRenderer>()->size().x, 3.f);
  EXPECT_NEAR(blast.transform()->position().y, 1.5f, 0.25f);  // where the bomb was
  EXPECT_EQ(log.Count("创造zonetrue"), 1);
  EXPECT_EQ(log.Count("隐藏"), 1);

  Seconds(0.3f);  // its life is 0.24 s
  EXPECT_TRUE(Blasts().empty());
}

TEST_F(BombTest, ABombThatTouchesNoTargetEndsSilently) {
  log.Clear();
  MakeTarget("player", {0.f, 1.f});
  BombBullet* bomb = Bomb(WeaponType::炸弹);
  bomb->basicMaxFlytime = 0.5f;
  bomb->delayToFly = 0.3f;  // a start delay does not lengthen a bomb's life
  Seconds(0.45f);
  EXPECT_TRUE(bomb->gameObject()->activeSelf());
  Seconds(0.1f);
  EXPECT_FALSE(bomb->gameObject()->activeSelf());
  EXPECT_FALSE(bomb->isBoom);  // cleared with the rest at deactivation
  EXPECT_TRUE(Blasts().empty());
  EXPECT_EQ(log.Count("隐藏"), 1);
}

TEST_F(BombTest, TheBlastDamagesEachCharacterOnceWithItsOwnCopyOfTheBomb) {
  Target* near = MakeTarget("enemy", {0.f, 0.4f});  // touching from the start
  Target* edge = MakeTarget("enemy", {1.2f, 0.9f});
  Target* friendly = MakeTarget("player", {-1.f, 0.7f});
  BombBullet* bomb = Bomb(WeaponType::炸弹);
  bomb->extraIncreasePercent = 0.5f;
  bomb->isCritical(true);
  Frames(4);  // contact, then the stay that bursts it
  ASSERT_FALSE(bomb->gameObject()->activeSelf());
  ASSERT_EQ(Blasts().size(), 1u);

  // The pool hands the same bomb to a weaker shot while the blast burns.
  BombBullet* reused = Bomb(WeaponType::炸弹, {20.f, 20.f});
  ASSERT_EQ(reused, bomb);
  reused->Init(WeaponType::炸弹, 1.f, CharaType::enemy, BulletBase::TagOnlyPlayer);
  Seconds(0.3f);

  for (Target* hit : {near, edge}) {
    ASSERT_EQ(hit->attacks.size(), 1u);
    EXPECT_EQ(hit->attacks[0], 150);
    EXPECT_FLOAT_EQ(hit->dealt[0], 300.f);  // critical
  }
  EXPECT_TRUE(friendly->attacks.empty());
}

TEST_F(BombTest, ACharacterLeavingAndReenteringTheBlastIsHurtOnce) {
  auto* zone = pools->GetZoneByName(ZoneName::炸弹)->GetComponent<BombZone>();
  Target* enemy = MakeTarget("enemy", {0.f, 0.f});
  zone->Init({0.f, 0.f}, 7.f, 3.f, "enemy", 1.f, 0.f);
  Frames(3);
  enemy->transform()->position({10.f, 0.f});
  Frames(3);
  enemy->transform()->position({0.f, 0.f});
  Frames(3);
  EXPECT_EQ(enemy->plain, std::vector<float>{7.f});
}

TEST_F(BombTest, EachBombTypeAddsItsRiderForEveryCharacterReached) {
  auto threeEnemies = [&] {
    return std::vector<Target*>{MakeTarget("enemy", {-0.6f, 1.2f}), MakeTarget("enemy", {0.f, 1.2f}),
                                MakeTarget("enemy", {0.6f, 1.2f})};
  };
  {  // freeze: three 40 % slows of 5 s
    auto enemies = threeEnemies();
    Bomb(WeaponType::冷冻炸弹);
    Seconds(0.5f);
    for (Target* e : enemies) {
      ASSERT_EQ(BuffSystem::BuffsOf(*e).size(), 1u);
      auto* slow = dynamic_cast<SlowBuff*>(BuffSystem::BuffsOf(*e)[0].get());
      ASSERT_NE(slow, nullptr);
      EXPECT_FLOAT_EQ(slow->value, -0.4f);
      EXPECT_FLOAT_EQ(slow->time, 5.f);
      e->gameObject()->SetActive(false);
    }
  }
  {  // siphon: 20 % energy and a fifth of the wormhole cool-down, per enemy
    auto model = Model();
    model->PlayerMaxEP.Value(100);
    model->PlayerEP.Value(10.f);
    model->WormholeWeaponCDMax.Value(10.f);
    model->WormholeWeaponCDremain.Value(9.f);
    auto enemies = threeEnemies();
    Bomb(WeaponType::吸能炸弹, {0.f, 0.f});
    Seconds(0.5f);
    EXPECT_NEAR(model->PlayerEP.Value(), 70.f, 1e-3f);
    EXPECT_NEAR(model->WormholeWeaponCDremain.Value(), 9.f - 3 * 2.f, 0.25f);  // less any count-down
    for (Target* e : enemies) e->gameObject()->SetActive(false);
  }
  {  // corrosion: a fifth of the bomb's attack every second for 5 s
    auto enemies = threeEnemies();
    Bomb(WeaponType::腐蚀炸弹);
    Seconds(0.5f);
    for (Target* e : enemies) {
      ASSERT_EQ(BuffSystem::BuffsOf(*e).size(), 1u);
      auto* rot = dynamic_cast<FuShiBuff*>(BuffSystem::BuffsOf(*e)[0].get());
      ASSERT_NE(rot, nullptr);
      EXPECT_FLOAT_EQ(rot->value, 20.f);
      EXPECT_FLOAT_EQ(rot->time, 5.f);
      EXPECT_FLOAT_EQ(rot->interval, 1.f);
    }
  }
}

TEST_F(BombTest, APlainBlastAfterAFreezeBombCarriesNothingOfIt) {
  Target* first = MakeTarget("enemy", {0.f, 1.2f});
  Bomb(WeaponType::冷冻炸弹);
  Seconds(0.5f);
  first->gameObject()->SetActive(false);

  auto* zone = pools->GetZoneByName(ZoneName::炸弹)->GetComponent<BombZone>();
  Target* second = MakeTarget("enemy", {5.f, 5.f});
  zone->Init({5.f, 5.f}, 12.f, 3.f, "enemy", 0.5f, 0.f);
  EXPECT_FALSE(zone->fromBomb());
  EXPECT_EQ(zone->OnHit().Count(), 0u);
  Seconds(0.2f);
  EXPECT_EQ(second->plain, std::vector<float>{12.f});
  EXPECT_TRUE(BuffSystem::BuffsOf(*second).empty());
  EXPECT_TRUE(second->attacks.empty());
}

TEST_F(BombTest, TheBlastGrowsFromNothingAsItFadesAndMayDrift) {
  auto* zone = pools->GetZoneByName(ZoneName::炸弹)->GetComponent<BombZone>();
  zone->Init({0.f, 0.f}, 0.f, 3.f, "enemy", 0.4f, 5.f);
  EXPECT_EQ(zone->transform()->localScale(), Vector2(0.f, 0.f));
  auto* sprite = zone->gameObject()->GetComponent<SpriteRenderer>();
  EXPECT_FLOAT_EQ(sprite->alpha(), 1.f);
  Seconds(0.2f);
  const float half = zone->transform()->localScale().x;
  EXPECT_GT(half, 0.6f);  // eased out: more than halfway at half time
  EXPECT_LT(half, 1.f);
  EXPECT_NEAR(sprite->alpha(), 1.f - half, 1e-3f);
  EXPECT_NEAR(zone->transform()->position().x, 1.f, 0.15f);  // 5 units/s along its right
  Seconds(0.25f);
  EXPECT_FALSE(zone->gameObject()->activeSelf());
}

TEST_F(BombTest, AStickyBombRidesWithItsCharacter) {
  Target* carrier = MakeTarget("enemy", {3.f, 3.f});
  BombBullet* bomb = Bomb(WeaponType::炸弹, {-5.f, -5.f});
  bomb->Init(WeaponType::炸弹, 10.f, CharaType::player, BulletBase::TagOnlyPlayer);  // nothing to burst on here
  bomb->bombType = BombBullet::BombType::粘性;
  bomb->charaBase = carrier;
  bomb->realtivePos = {0.f, 0.5f};
  carrier->transform()->eulerZ(90.f);
  Frames(2);
  EXPECT_NEAR(bomb->transform()->position().x, 2.5f, 1e-4f);
  EXPECT_NEAR(bomb->transform()->position().y, 3.f, 1e-4f);
  carrier->transform()->position({0.f, 0.f});
  Frames(2);
  EXPECT_NEAR(bomb->transform()->position().x, -0.5f, 1e-4f);

  bomb->gameObject()->SetActive(false);
  EXPECT_EQ(bomb->charaBase.get(), nullptr);
}

}  // namespace
}  // namespace rift::testing::fire
