// Bosses: hit points mirrored in the boss bar, the four weapons taking turns
// and the change below half hit points.
#include <gtest/gtest.h>

#include "combat/boss_four_weapon.h"
#include "frame/runtime_data_model.h"
#include "levels/play_fixture.h"
#include "platform/time.h"
#include "weapons/enemy_weapon.h"
#include "weapons/fx_pool.h"
#include "weapons/gold_coin_or_heart.h"

namespace rift::testing {
namespace {

class BossTest : public PlayTest {
 protected:
  BossTest() {
    AddPools();
    AddShip();
    Frames(1);
    boss = dynamic_cast<BossFourWeapon*>(AddTemplateEnemy("boss_quad", {0.f, 20.f}));
    Frames(1);  // the boss's first frame sets up its four weapons
  }
  BossFourWeapon* boss = nullptr;
};

TEST_F(BossTest, FourWeaponsFromTheTableTakeTurnsOnePerAttackWindow) {
  ASSERT_NE(boss, nullptr);
  const WeaponConfigFile& table = Tables().WeaponConfigFile;
  for (std::size_t i = 0; i < 4; ++i) {
    EnemyWeapon* gun = boss->allweapon[i];
    ASSERT_NE(gun, nullptr);
    const WeaponConfigInfo* row = table.GetConfigByType(BossFourWeapon::kWeaponTypes[i]);
    EXPECT_EQ(gun->weaponType, BossFourWeapon::kWeaponTypes[i]);
    EXPECT_EQ(gun->m_bulletNum, 3);
    EXPECT_FLOAT_EQ(gun->range, row->射程 * 1.5f);
    EXPECT_FLOAT_EQ(gun->m_curCDtime, row->敌人冷却 * 0.5f);
    EXPECT_EQ(gun->m_aimMode, i == 0 ? FireMode::分散 : FireMode::并行);
  }
  EXPECT_FLOAT_EQ(boss->JianGe, 2.f);
  // Its opening weapon is the template's own.
  ASSERT_NE(boss->weapon.get(), nullptr);
  EXPECT_EQ(boss->weapon->weaponType, WeaponType::散射炮);

  std::vector<int> turns;
  for (int i = 0; i < 5; ++i) {
    boss->OnEnemyStateAttackCoolDown();
    turns.push_back(boss->weaponId);
    EXPECT_EQ(boss->weapon.get(), boss->allweapon[static_cast<std::size_t>(boss->weaponId)]);
  }
  EXPECT_EQ(turns, (std::vector<int>{1, 2, 3, 0, 1}));
}

TEST_F(BossTest, HitsLowerTheBossBarTooAndTheHalfHealthChangeComesBelowHalf) {
  EXPECT_EQ(Model()->BossMaxHP.Value(), 4200);
  EXPECT_EQ(boss->HP_Max, 4200);
  boss->ChangeHP(2100.f);
  EXPECT_EQ(boss->HP(), 2100);
  EXPECT_EQ(Model()->BossHP.Value(), 2100);
  EXPECT_FALSE(boss->halfHPflag);  // 2100 is not below 2100
  boss->ChangeHP(1.f);
  EXPECT_EQ(Model()->BossHP.Value(), 2099);
  EXPECT_TRUE(boss->halfHPflag);
  EXPECT_FLOAT_EQ(boss->JianGe, 1.f);
  for (EnemyWeapon* gun : boss->allweapon) EXPECT_EQ(gun->m_bulletNum, 6);

  // Once: setting the counts back is not undone by later hits.
  boss->allweapon[0]->m_bulletNum = 3;
  boss->ChangeHP(10.f);
  EXPECT_EQ(boss->allweapon[0]->m_bulletNum, 3);
}

TEST_F(BossTest, ALockedBossKeepsItsBarAndADeadOneDropsThreeHearts) {
  boss->isLockHP = true;
  boss->ChangeHP(500.f);
  EXPECT_EQ(Model()->BossHP.Value(), 4200);
  boss->isLockHP = false;
  boss->ChangeHP(5000.f);
  EXPECT_EQ(Model()->BossHP.Value(), 0);
  int hearts = 0, coins = 0;
  for (GoldCoinOrHeart* p : world.FindObjectsOfType<GoldCoinOrHeart>()) (p->isHeart ? hearts : coins)++;
  EXPECT_EQ(hearts, 3);
  EXPECT_EQ(coins, 20);  // 60 gold in big coins
}

// A boss's end is a bigger blast than a plain enemy's, and it slows the
// clock for a moment and then gives it back.
TEST_F(BossTest, ABossEndsInABigBlastThatBrieflySlowsTheClock) {
  auto* fx = Make("fx")->AddComponent<FxPool>();
  EnemyBase* plain = AddTemplateEnemy("enemy_dart", {3.f, 3.f});
  Frames(1);
  plain->ChangeHP(1e6f);
  const int plainBlast = fx->liveParticles();
  EXPECT_GT(plainBlast, 0);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
  Frames(120);  // the plain blast is gone

  boss->ChangeHP(1e6f);
  EXPECT_GT(fx->liveParticles(), plainBlast);
  EXPECT_TRUE(fx->clockSlowed());
  EXPECT_FLOAT_EQ(Time::timeScale(), EnemyBase::kBossSlowScale);
  Frames(60);  // one real second
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
}

}  // namespace
}  // namespace rift::testing
