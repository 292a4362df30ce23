// The economy and record commands and the run queries.
#include "frame/economy_commands.h"
#include "frame/record_commands.h"
#include "frame/run_queries.h"
#include "frame_fixture.h"

namespace rift::testing {
namespace {

// Each test sends commands through the game root and then reads the two places they write to: the
// run model in m and the player record in r. SetUp fetches both, which also creates the root, and
// subscribes to weaponCDok so that every ready report lands in ready in the order it was sent.
// Expected values are running totals, because the commands within one test act on the same model
// and record.
class CommandsTest : public FrameTest {
 protected:
  void SetUp() override {
    m = Model();
    r = Record();
    m->weaponCDok.Add([this](PlayerWeaponType t) { ready.push_back(t); });
    // Clearing comes after the root is created, since start-up logs lines of its own and one test
    // compares the whole info log exactly.
    log.Clear();
  }
  std::shared_ptr<RuntimeDataModel> m;
  std::shared_ptr<PlayerData> r;
  std::vector<PlayerWeaponType> ready;
};

TEST_F(CommandsTest, GoldAndDiamondsMoveWithTheirDailyCounters) {
  Send(AddGoldCmd(30));
  Send(AddGoldCmd(5));
  Send(CostGoldCmd(10));
  EXPECT_EQ(m->Gold.Value(), 25);
  EXPECT_EQ(r->GoldToday.Value(), 35) << "spending does not lower the day's gold gained";
  EXPECT_EQ(Root().SendQuery(GoldQuery()), 25);

  Send(AddDiamondCmd(20));
  Send(CostDiamondCmd(8));
  EXPECT_EQ(r->diamond.Value(), 12);
  EXPECT_EQ(r->DiamondByMissionToday.Value(), 20);
}

TEST_F(CommandsTest, EnergyTakesAFixedAmountThenAShareOfTheMaximumUnclamped) {
  m->PlayerMaxEP.Value(150);
  m->PlayerEP.Value(140.f);
  std::vector<float> seen;
  m->PlayerEP.Register([&](float v) { seen.push_back(v); });
  // The fixed 5 lifts 140 to 145, then 0.2 of the maximum 150 adds 30 and gives 175, above that
  // maximum. These are two separate writes, so a listener hears both values.
  Send(AddEnergyCmd(5.f, 0.2f));
  EXPECT_EQ(seen, (std::vector<float>{145.f, 175.f}));
  EXPECT_EQ(Root().SendQuery(PlayerCurEPQuery()), 175.f);
  // Adding zero writes the value already held, and an unchanged value notifies nobody.
  Send(AddEnergyCmd(0.f, 0.f));
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(CommandsTest, AChargeThatOvershootsReportsTheSpecialSlotTwiceAndEndsAt100) {
  m->PlayerFinalWeaponCharge.Value(98.f);
  std::vector<float> seen;
  m->PlayerFinalWeaponCharge.Register([&](float v) { seen.push_back(v); });
  // 98 + 5 is first stored as 103 and then cut to 100. Both values are at least 100, so each of
  // the two changes reports the special slot.
  Send(AddPlayerChargeCmd(5.f));
  EXPECT_EQ(seen, (std::vector<float>{103.f, 100.f}));
  EXPECT_EQ(ready, (std::vector<PlayerWeaponType>{PlayerWeaponType::特殊武器, PlayerWeaponType::特殊武器}));
  EXPECT_EQ(Root().SendQuery(PlayerChargeQuery()), 100.f);

  // 100 - 150 would be -50; the charge stops at 0.
  Send(AddPlayerChargeCmd(-150.f));
  EXPECT_EQ(m->PlayerFinalWeaponCharge.Value(), 0.f);
}

TEST_F(CommandsTest, MainWeaponDamageCountsForTheRunAndTheDayAndCharges) {
  // The charge gain divides by the attack value, so it is set before the first hit.
  m->PlayerATK.Value(100);
  struct Case {
    WeaponType weapon;
    float damage;
    int total, missile, rapidFire;
    float charge;
  };
  // Each hit adds 9 x damage / attack to the charge: 50 gives 4.5; 12.9
  // counts as 12 everywhere, charge included.
  const Case cases[] = {
      {WeaponType::导弹, 50.f, 50, 50, 0, 4.5f},
      {WeaponType::速射炮, 12.9f, 62, 50, 12, 5.58f},
      {WeaponType::散射炮, 100.f, 162, 50, 12, 14.58f},
  };
  // The rows build on each other: the totals are 50, 50 + 12 = 62 and 62 + 100 = 162, and the
  // charge is 4.5, then 1.08 more, then 9 more.
  for (const Case& c : cases) {
    Send(RecordPlayerOutPutCmd(PlayerWeaponType::主武器, c.weapon, c.damage));
    EXPECT_EQ(m->PlayerMWOutPut.Value(), c.total);
    EXPECT_EQ(r->AnyMainWeaponOutputToday.Value(), c.total);
    EXPECT_EQ(r->MissleWeaponOutputToday.Value(), c.missile);
    EXPECT_EQ(r->JiQiangOutputToday.Value(), c.rapidFire);
    EXPECT_FLOAT_EQ(m->PlayerFinalWeaponCharge.Value(), c.charge);
  }
}

TEST_F(CommandsTest, SpecialWeaponDamageCountsForTheDayOnlyAndNeverCharges) {
  m->PlayerATK.Value(100);
  Send(RecordPlayerOutPutCmd(PlayerWeaponType::特殊武器, WeaponType::导弹, 12.9f));
  EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"记录输出12"});
  EXPECT_EQ(r->AnyFinWeaponOutputToday.Value(), 12);
  EXPECT_EQ(m->PlayerMWOutPut.Value(), 0);
  // The slot decides before the weapon type does: a 导弹 hit from the special slot adds nothing to
  // the missile counter.
  EXPECT_EQ(r->MissleWeaponOutputToday.Value(), 0);
  EXPECT_EQ(m->PlayerFinalWeaponCharge.Value(), 0.f);

  Send(RecordPlayerOutPutCmd(PlayerWeaponType::虫洞武器, WeaponType::扰动, 40.f));
  Send(RecordPlayerOutPutCmd(PlayerWeaponType::none, WeaponType::无, 40.f));
  EXPECT_EQ(r->AnyFinWeaponOutputToday.Value(), 12);
  EXPECT_EQ(r->AnyMainWeaponOutputToday.Value(), 0);
}

TEST_F(CommandsTest, KillsAndLevelProgress) {
  Send(KillEnemyCmd());
  Send(KillEnemyCmd());
  EXPECT_EQ(m->EnemyKilled.Value(), 2);

  Send(SetLevelJinDuCmd(0.f, false));
  // With true the amount is added, with false it replaces the value. A quarter is exact in binary,
  // so four of them make exactly 1.
  for (int i = 0; i < 4; ++i) Send(SetLevelJinDuCmd(1.f / 4.f, true));
  EXPECT_EQ(m->levelJinDu.Value(), 1.f);
  Send(SetLevelJinDuCmd(0.f, false));
  EXPECT_EQ(m->levelJinDu.Value(), 0.f);
}

TEST_F(CommandsTest, CountersThatAreNeverClearedStopAtTheTopInsteadOfWrapping) {
  m->PlayerATK.Value(100);
  r->JiQiangOutputToday.Value(2147483000);
  // The plain sum would be 2147484000, which is 353 above the largest int.
  Send(RecordPlayerOutPutCmd(PlayerWeaponType::主武器, WeaponType::速射炮, 1000.f));
  EXPECT_EQ(r->JiQiangOutputToday.Value(), 2147483647);
}

}  // namespace
}  // namespace rift::testing
