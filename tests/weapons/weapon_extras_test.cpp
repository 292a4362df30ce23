// What each weapon type adds to its bullets: numbering, bonuses, tints and
// hit riders; the ship-only ones only from the ship's own weapons; and no
// mark of an earlier weapon left on a pooled bullet.
#include <gtest/gtest.h>

#include "buffs/buff_system.h"
#include "buffs/fu_shi_buff.h"
#include "buffs/slow_buff.h"
#include "combat/player.h"
#include "fire_fixture.h"
#include "frame/runtime_data_model.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/common_bullet.h"
#include "weapons/jia_qiang_bullet.h"

namespace rift::testing::fire {
namespace {

class WeaponExtrasTest : public FireTest {
 protected:
  static Color Tint(const BulletBase& b) { return b.gameObject()->GetComponent<SpriteRenderer>()->color(); }
  static CommonBullet& Common(BulletBase* b) { return *dynamic_cast<CommonBullet*>(b); }
  static JiaQiangBullet& Reinforced(BulletBase* b) { return *dynamic_cast<JiaQiangBullet*>(b); }

  // The ship, its first frame done, with `ep` of 100 energy; its own
  // weapons are put aside so only the test's weapon fires.
  Player& Ship(float ep) {
    GameObject* go = Make("ship");
    go->tag("player");
    go->AddComponent<SpriteRenderer>()->size({1.f, 1.f});
    Player* ship = go->AddComponent<Player>();
    Frames(1);
    Model()->PlayerMaxEP.Value(100);
    Model()->PlayerEP.Value(ep);
    return *ship;
  }
};

TEST_F(WeaponExtrasTest, RapidFireNumbersItsBulletsRoundTheCycle) {
  auto* gun = Gun(WeaponType::速射炮, BulletType::普通弹, FireMode::连发, 3);
  const auto& first = Shoot(*gun);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Common(first[i]).orderID, i);
    EXPECT_FLOAT_EQ(Common(first[i]).lianXuAtkUpPct, 0.3f);
  }
  gun->m_BulletOrderId = 99;
  const auto& wrapped = Shoot(*gun);
  EXPECT_EQ(Common(wrapped[0]).orderID, 99);
  EXPECT_EQ(Common(wrapped[1]).orderID, 0);
  EXPECT_EQ(Common(wrapped[2]).orderID, 1);
  EXPECT_EQ(gun->m_BulletOrderId, 2);

  // A new weapon starts its own count.
  auto* another = Gun(WeaponType::速射炮, BulletType::普通弹, FireMode::连发, 1);
  EXPECT_EQ(Common(Shoot(*another)[0]).orderID, 0);
}

TEST_F(WeaponExtrasTest, CannonsMarkTheirBulletsAnyShooterFires) {
  const auto& scatter = Shoot(*Gun(WeaponType::散射炮, BulletType::普通弹, FireMode::分散, 2));
  EXPECT_FLOAT_EQ(Common(scatter[0]).extra2CloseEnemy, 0.3f);

  const auto& far = Shoot(*Gun(WeaponType::远程炮, BulletType::加强弹, FireMode::并行, 1));
  EXPECT_FLOAT_EQ(Reinforced(far[0]).extra2FarEnemy, 0.3f);
  EXPECT_EQ(Tint(*far[0]), (Color{0, 1, 1, 1}));

  EXPECT_EQ(Tint(*Shoot(*Gun(WeaponType::腐蚀炮, BulletType::加强弹, FireMode::并行, 1))[0]), (Color{0, 1, 0, 1}));
  EXPECT_EQ(Tint(*Shoot(*Gun(WeaponType::冷冻炮, BulletType::加强弹, FireMode::并行, 1))[0]), (Color{0, 0, 1, 1}));
}

TEST_F(WeaponExtrasTest, CorrosionAndFreezeCannonHitsLeaveTheirBuffs) {
  Target* enemy = MakeTarget("enemy", {0.f, 2.f});
  auto* corrosion = Gun<PlayerWeapon>(WeaponType::腐蚀炮, BulletType::加强弹, FireMode::并行, 1, "player");
  BulletBase* shell = Shoot(*corrosion)[0];
  shell->Init(WeaponType::腐蚀炮, 40.f, CharaType::player, BulletBase::TagOnlyEnemy);
  Seconds(0.5f);
  ASSERT_EQ(enemy->attacks.size(), 1u);
  const auto& buffs = BuffSystem::BuffsOf(*enemy);
  ASSERT_EQ(buffs.size(), 1u);
  auto* rot = dynamic_cast<FuShiBuff*>(buffs[0].get());
  ASSERT_NE(rot, nullptr);
  EXPECT_FLOAT_EQ(rot->value, 4.f);  // a tenth of the attack at the hit
  EXPECT_FLOAT_EQ(rot->time, 3.f);
  EXPECT_FLOAT_EQ(rot->interval, 1.f);

  auto* freeze = Gun(WeaponType::冷冻炮, BulletType::加强弹, FireMode::并行, 1, "player");
  Shoot(*freeze);
  Seconds(0.5f);
  ASSERT_EQ(BuffSystem::BuffsOf(*enemy).size(), 2u);
  auto* slow = dynamic_cast<SlowBuff*>(BuffSystem::BuffsOf(*enemy)[1].get());
  ASSERT_NE(slow, nullptr);
  EXPECT_FLOAT_EQ(slow->value, -0.3f);
  EXPECT_FLOAT_EQ(slow->time, 1.f);
  EXPECT_FLOAT_EQ(enemy->movespeedExtraPct, -0.3f);
}

TEST_F(WeaponExtrasTest, PowerCannonDrawsOnTheShipsEnergyOnlyOnTheShip) {
  Player& ship = Ship(40.f);
  auto* onShip = ship.gameObject()->AddComponent<PlayerWeapon>();
  onShip->weaponType = WeaponType::强力炮;
  onShip->bulletType = BulletType::加强弹;
  onShip->m_aimMode = FireMode::并行;
  onShip->range = 6.f;
  const auto& fired = onShip->Fire(0, {0.f, 1.f}, {}, 0.2f);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_NEAR(fired[0]->extraIncreasePercent, 0.12f, 1e-6f);
  EXPECT_EQ(Tint(*fired[0]), (Color{1, 0, 0, 1}));

  // The same type on an enemy is a plain reinforced cannon.
  BulletBase* plain = Shoot(*Gun(WeaponType::强力炮, BulletType::加强弹, FireMode::并行, 1))[0];
  EXPECT_FLOAT_EQ(plain->extraIncreasePercent, 0.f);
  EXPECT_NE(Tint(*plain), (Color{1, 0, 0, 1}));
}

TEST_F(WeaponExtrasTest, WormholeEnergyHitsGrowTheShipsNextWormholeUpToHalf) {
  Player& ship = Ship(100.f);
  auto* gun = ship.gameObject()->AddComponent<PlayerWeapon>();
  gun->weaponType = WeaponType::虫洞能量炮;
  gun->bulletType = BulletType::普通弹;
  gun->m_aimMode = FireMode::并行;
  gun->range = 6.f;
  MakeTarget("enemy", {0.f, 2.f});
  auto hit = [&] {
    for (BulletBase* b : gun->Fire(0, {0.f, 1.f}, {0.f, 0.6f}, 0.2f))
      b->Init(gun->weaponType, 10.f, CharaType::player, BulletBase::TagOnlyEnemy);
    Seconds(0.3f);
  };
  ship.extraWormholeSize.Value(0.45f);
  hit();
  EXPECT_NEAR(ship.extraWormholeSize.Value(), 0.55f, 1e-6f);
  ship.extraWormholeSize.Value(0.5f);
  hit();
  EXPECT_FLOAT_EQ(ship.extraWormholeSize.Value(), 0.5f);

  // An enemy's wormhole-energy cannon has nothing to grow.
  EXPECT_EQ(Shoot(*Gun(WeaponType::虫洞能量炮, BulletType::普通弹, FireMode::并行, 1))[0]->OnHitChara().Count(), 1u);
}

TEST_F(WeaponExtrasTest, APooledBulletCarriesNothingOfItsLastWeapon) {
  auto* rapid = Gun(WeaponType::速射炮, BulletType::加强弹, FireMode::并行, 1);
  rapid->m_BulletOrderId = 42;
  BulletBase* bullet = Shoot(*Gun(WeaponType::远程炮, BulletType::加强弹, FireMode::并行, 1))[0];
  bullet->isCritical(true);
  bullet->gameObject()->SetActive(false);

  // The same object, drawn again by a rapid-fire cannon: numbered, but no
  // far bonus, no cyan and no critical from its last life.
  BulletBase* again = Shoot(*rapid)[0];
  ASSERT_EQ(again, bullet);
  EXPECT_EQ(Reinforced(again).orderID, 42);
  EXPECT_FLOAT_EQ(Reinforced(again).extra2FarEnemy, 0.f);
  EXPECT_FALSE(again->isCritical());
  EXPECT_NE(Tint(*again), (Color{0, 1, 1, 1}));
  again->gameObject()->SetActive(false);

  // And by a weapon that numbers nothing: no consecutive bonus to earn.
  BulletBase* third = Shoot(*Gun(WeaponType::腐蚀炮, BulletType::加强弹, FireMode::并行, 1))[0];
  ASSERT_EQ(third, bullet);
  EXPECT_EQ(Reinforced(third).orderID, 0);
  EXPECT_FLOAT_EQ(Reinforced(third).lianXuAtkUpPct, 0.f);
}

}  // namespace
}  // namespace rift::testing::fire
