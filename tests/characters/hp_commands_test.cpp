// The hit-point commands on the run model: clamping, which kinds they touch,
// where they truncate, and the damage they record for the player.
#include "combat/combat_fixture.h"

namespace rift::testing::combat {
namespace {

class HPCommandsTest : public CombatTest {
 protected:
  // The player starts at half of the maximum, so both heals and hits have room to show. The ship
  // is passed as the target object, but the CharaType in the command picks which model values
  // change.
  void SetUp() override {
    m = Model();
    m->PlayerMaxHP.Value(100);
    m->PlayerHP.Value(50);
    m->BossMaxHP.Value(500);
    m->BossHP.Value(100);
    m->PlayerATK.Value(100);
    ship = MakeChara<TestShip>("ship");
  }
  std::shared_ptr<RuntimeDataModel> m;
  TestShip* ship = nullptr;
};

TEST_F(HPCommandsTest, PlainAmountsMoveThePlayerWithinZeroAndTheMaximum) {
  struct Step {
    float value;
    int hp;
  };
  // A heart heals 30; hits truncate toward zero; nothing leaves [0, 100].
  const Step steps[] = {{-30.f, 80}, {-30.f, 100}, {0.f, 100}, {12.9f, 88}, {-0.9f, 88}, {500.f, 0}, {1.f, 0}};
  // The steps build on each other: 50, 80, 100, 100, 88, 88, 0, 0. The amount is truncated before
  // it is applied, so 12.9 removes 12 and a heal of 0.9 adds nothing.
  for (const Step& s : steps) {
    Send(HPChangeCmd(*ship, CharaType::player, s.value));
    EXPECT_EQ(m->PlayerHP.Value(), s.hp) << "after " << s.value;
  }
}

TEST_F(HPCommandsTest, ABulletLowersTheBossByTheFormulaAndRecordsPlayerDamageUntruncated) {
  FakeBullet bullet;
  bullet.owner = CharaType::player;
  bullet.slot = PlayerWeaponType::主武器;
  bullet.weapon = WeaponType::导弹;
  bullet.finalAtk = 15;
  bullet.hitDistance = 4.f;
  bullet.farPct = 0.1f;  // 15 x 1.1 = 16.5
  // The boss loses the whole part of 16.5, so 100 becomes 84. The charge is worked from the
  // recorded 16 and not from 16.5: 9 x 16 / 100 = 1.44.
  Send(HPChangeCmd(*ship, CharaType::boss, bullet));
  EXPECT_EQ(m->BossHP.Value(), 84);
  EXPECT_EQ(m->PlayerHP.Value(), 50);
  EXPECT_EQ(m->PlayerMWOutPut.Value(), 16) << "the record truncates 16.5 itself";
  EXPECT_FLOAT_EQ(m->PlayerFinalWeaponCharge.Value(), 9.f * 16.f / 100.f);

  Send(HPChangeCmd(*ship, CharaType::boss, 1000.f));
  EXPECT_EQ(m->BossHP.Value(), 0);
}

TEST_F(HPCommandsTest, OnlyThePlayersOwnDamagingBulletsAreRecorded) {
  FakeBullet enemyShot;
  enemyShot.owner = CharaType::enemy;
  enemyShot.finalAtk = 20;
  // The shot lowers the player from 50 to 30, but its owner is the enemy and its slot is none, so
  // nothing is added to the player's output.
  Send(HPChangeCmd(*ship, CharaType::player, enemyShot));
  EXPECT_EQ(m->PlayerHP.Value(), 30);

  FakeBullet harmless;
  harmless.owner = CharaType::player;
  harmless.slot = PlayerWeaponType::主武器;
  // This bullet has the right owner and slot but zero attack, so the record stays at 0. Only the
  // attack changes before the next send, which then records 40.
  Send(HPChangeCmd(*ship, CharaType::enemy, harmless));
  EXPECT_EQ(m->PlayerMWOutPut.Value(), 0);

  // Another kind of target changes no model hit points, but the player's
  // damage still counts.
  harmless.finalAtk = 40;
  Send(HPChangeCmd(*ship, CharaType::enemy, harmless));
  EXPECT_EQ(m->PlayerMWOutPut.Value(), 40);
  EXPECT_EQ(m->PlayerHP.Value(), 30);
  EXPECT_EQ(m->BossHP.Value(), 100);
}

TEST_F(HPCommandsTest, IncreasesLeaveHitPointsAboveTheMaximumUntilTheNextChange) {
  m->PlayerHP.Value(100);
  // The maximum becomes 100 x 1.2 = 120, while current hit points gain 100 x 0.1 = 10.
  Send(IncreaseMaxHPCmd(CharaType::player, 0.2f));
  EXPECT_EQ(m->PlayerMaxHP.Value(), 120);
  EXPECT_EQ(m->PlayerHP.Value(), 110) << "a tenth of the base maximum";

  Record()->PlayerBasicExtraHP.Value(30);
  // The fraction is a total applied to the base, not to the last maximum: (100 + 30) x 1.5 = 195.
  // Hit points gain a tenth of the enlarged base, 13, and go from 110 to 123.
  Send(IncreaseMaxHPCmd(CharaType::player, 0.5f));
  EXPECT_EQ(m->PlayerMaxHP.Value(), 195);
  EXPECT_EQ(m->PlayerHP.Value(), 123);

  // This command adds without a clamp: 123 + 100 = 223, above the maximum of 195. A later change
  // of zero is enough to bring it down.
  Send(HPIncreaseCmd(100, CharaType::player));
  EXPECT_EQ(m->PlayerHP.Value(), 223);
  Send(HPChangeCmd(*ship, CharaType::player, 0.f));
  EXPECT_EQ(m->PlayerHP.Value(), 195) << "the next change clamps";

  Send(HPIncreaseCmd(7, CharaType::boss));
  Send(HPIncreaseCmd(7, CharaType::enemy));
  EXPECT_EQ(m->BossHP.Value(), 107);

  // For the boss the number is the new maximum itself, not a fraction. It is truncated to 367 and
  // current hit points are filled to match.
  Send(IncreaseMaxHPCmd(CharaType::boss, 367.5f));
  EXPECT_EQ(m->BossMaxHP.Value(), 367);
  EXPECT_EQ(m->BossHP.Value(), 367);
  Send(IncreaseMaxHPCmd(CharaType::enemy, 5.f));
  EXPECT_EQ(m->BossMaxHP.Value(), 367);
}

TEST_F(HPCommandsTest, AttackIsTheBaseTimesTheTotalExtraFraction) {
  Record()->PlayerBasicExtraATK.Value(20);
  // The permanent extra joins the base before scaling: (100 + 20) x 1.3 = 156. The next command
  // starts from that base again and not from 156, so a fraction of 0 gives 120.
  Send(IncreaseATKCmd(0.3f));
  EXPECT_EQ(m->PlayerATK.Value(), 156);
  Send(IncreaseATKCmd(0.f));
  EXPECT_EQ(m->PlayerATK.Value(), 120) << "a total, not an increment";
}

}  // namespace
}  // namespace rift::testing::combat
