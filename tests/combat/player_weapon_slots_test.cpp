// The ship's weapon slots: energy checks and costs, criticals, attack, the
// special slot's charge lock, the starting loadouts and the wormhole slot.
#include <functional>

#include "combat/player_weapon_commands.h"
#include "frame/economy_commands.h"
#include "frame/game_boot.h"
#include "frame/tables/game_tables.h"
#include "player_fixture.h"
#include "platform/time.h"
#include "weapons/player_weapon.h"

namespace rift::testing::ship {
namespace {

// Drives the ship's weapon slots through UsePlayerWeaponType and checks what a shot leaves behind:
// bullets, energy, charge, cool-downs and daily counters. Tests of a single rule arm the ship from
// a one-row table built here, while the loadout and wormhole tests use the game's own weapon
// table. A shot is recognised by bullets whose birth equals the current time, so a test has to
// read them before the next frame and let time pass before it counts another shot. The run model
// and the day's record are shared by the ship, the commands and the assertions.
class PlayerWeaponSlotsTest : public ShipTest {
 protected:
  // A ship armed with one main-weapon row of the given energy cost.
  void ArmMain(int energyCost) {
    // The row has to be in the table before the run starts, and its default type is the one
    // EquipWeapon asks for below.
    table.allWeaponCfgs = {Row(PlayerWeaponType::主武器, energyCost)};
    StartRun(&table);
    ship->EquipWeapon(WeaponType::持久炮);
    // ASSERT needs a function returning void and, on failure, leaves just this helper.
    ASSERT_TRUE(ship->mainWeapon);
  }
  // Fires the main slot now; how many bullets left.
  std::size_t FireMain() {
    // Two successful calls at the same moment would count the first shot's bullets again; a
    // refused call adds none.
    ship->UsePlayerWeaponType(PlayerWeaponType::主武器);
    return JustFired(PlayerWeaponType::主武器).size();
  }
  // Row sets its cool-downs to 0.5 s, so 0.6 s outlasts them.
  void WaitOutMainCoolDown() { Play(0.6f); }

  // A member and not a local, because the ship keeps a pointer to the table for as long as it
  // lives.
  WeaponConfigFile table;
};

// The comparison is strict: 10 energy against a cost of 10 is refused and nothing is taken, while
// 11 fires and leaves 1.
TEST_F(PlayerWeaponSlotsTest, TheMainWeaponNeedsMoreEnergyThanItsFullCost) {
  ArmMain(10);
  EXPECT_LT(ship->mainWeaponRefusedAt, 0.f);
  M().PlayerEP.Value(10.f);
  EXPECT_EQ(FireMain(), 0u);
  EXPECT_EQ(M().PlayerEP.Value(), 10.f);
  const float refused = ship->mainWeaponRefusedAt;
  EXPECT_GE(refused, 0.f) << "the HUD marks a shot the energy could not pay for";

  M().PlayerEP.Value(11.f);
  EXPECT_EQ(FireMain(), 1u);
  EXPECT_EQ(M().PlayerEP.Value(), 1.f);

  Play(0.1f);
  // Set right before the shot, so recovery during the wait does not matter, and far above the
  // cost, so the cool-down is the one thing left to refuse it.
  M().PlayerEP.Value(50.f);
  ship->UsePlayerWeaponType(PlayerWeaponType::主武器);
  EXPECT_EQ(M().PlayerEP.Value(), 50.f) << "cooling down";
  EXPECT_EQ(ship->mainWeaponRefusedAt, refused) << "a cooling weapon is no refusal for energy";
  WaitOutMainCoolDown();
  EXPECT_EQ(FireMain(), 1u);
}

TEST_F(PlayerWeaponSlotsTest, AnEnergyReductionIsTruncatedToWholePoints) {
  ArmMain(10);
  ship->PlayerEpDownPercent(0.3f);
  M().PlayerEP.Value(50.f);
  EXPECT_EQ(FireMain(), 1u);
  // A cost of 10 reduced by 0.3 is 7, and 50 - 7 leaves 43.
  EXPECT_EQ(M().PlayerEP.Value(), 43.f);
}

TEST_F(PlayerWeaponSlotsTest, EnergyRunsLowOnlyWhenAShotCrossesTwenty) {
  Root();
  int raised = 0;
  M().Ep_tooLowEvent.Add([&] { ++raised; });
  M().PlayerEP.Value(25.f);
  // The command is sent directly, with no ship: 25 - 7 = 18 crosses 20 and raises the event. The
  // second one goes from 18 to 11, already below the line, and stays silent.
  Send(UseMainWeaponCmd(7, 0.5f));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(M().PlayerEP.Value(), 18.f);
  EXPECT_EQ(M().MainWeaponCDremain.Value(), 0.5f);
  Send(UseMainWeaponCmd(7, 0.5f));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(M().PlayerEP.Value(), 11.f);
}

TEST_F(PlayerWeaponSlotsTest, RunningLowOnEnergySpeedsTheShipUpForThreeSeconds) {
  // Set before the run starts, and it must still hold when the shot is fired.
  M().Ep_EPLowSpeedUpValue.Value(0.5f);
  ArmMain(10);
  M().PlayerEP.Value(25.f);
  // 25 - 10 = 15 crosses the low-energy line, so the speed rises by half, from 2 to 3.
  FireMain();
  EXPECT_FLOAT_EQ(ship->Speed(), 3.f);
  Play(3.1f);
  EXPECT_FLOAT_EQ(ship->Speed(), 2.f);
}

TEST_F(PlayerWeaponSlotsTest, TimedCriticalsComeAtMostOncePerCoolDown) {
  ArmMain(1);
  M().NextMainWeaponCritialCD.Value(5.f);
  std::vector<bool> critical;
  for (int shot = 0; shot < 7; ++shot) {  // a shot every 0.6 s or so, past 5 s
    ship->UsePlayerWeaponType(PlayerWeaponType::主武器);
    const auto bullets = JustFired(PlayerWeaponType::主武器);
    ASSERT_EQ(bullets.size(), 1u);
    critical.push_back(bullets[0]->isCritical());
    // Each gap exceeds the weapon's own 0.5 s cool-down, so no shot is refused. The longer one
    // after the fifth shot puts the last two on either side of the 5 s mark, at 4.6 and 5.4 s.
    if (shot == 0) Play(1.f);
    else Play(shot == 4 ? 1.2f : 0.8f);
  }
  // Shots at about 0, 1, 1.8, 2.6, 3.4, 4.6 and 5.4 s.
  EXPECT_EQ(critical, (std::vector<bool>{true, false, false, false, false, false, true}));
}

TEST_F(PlayerWeaponSlotsTest, WithoutTheUpgradeNoShotIsCritical) {
  ArmMain(1);
  for (int shot = 0; shot < 3; ++shot) {
    ship->UsePlayerWeaponType(PlayerWeaponType::主武器);
    // at(0) throws when no bullet left, so a refused shot fails the test instead of reading past
    // the end.
    EXPECT_FALSE(JustFired(PlayerWeaponType::主武器).at(0)->isCritical());
    WaitOutMainCoolDown();
  }
}

TEST_F(PlayerWeaponSlotsTest, BulletAttackStartsFromTheTruncatedWormholeBoostedAttack) {
  ArmMain(1);
  ship->WormholeEffectATKUPBuffvalue = 0.155f;
  // The base attack is 100, and 100 * 1.155 = 115.5.
  EXPECT_EQ(ship->FinalATK(), 115) << "115.5 truncated";
  ship->UsePlayerWeaponType(PlayerWeaponType::主武器);
  EXPECT_EQ(JustFired(PlayerWeaponType::主武器).at(0)->initAtkValue, 115);
}

TEST_F(PlayerWeaponSlotsTest, TheSpecialSlotIsLockedUntilTheFirstFullCharge) {
  table.allWeaponCfgs = {Row(PlayerWeaponType::特殊武器)};
  StartRun(&table);
  ship->EquipWeapon(WeaponType::持久炮);
  ASSERT_TRUE(ship->finalWeapon);

  ship->UsePlayerWeaponType(PlayerWeaponType::特殊武器);
  EXPECT_TRUE(JustFired(PlayerWeaponType::特殊武器).empty());
  Send(AddPlayerChargeCmd(60.f));
  ship->UsePlayerWeaponType(PlayerWeaponType::特殊武器);
  EXPECT_TRUE(JustFired(PlayerWeaponType::特殊武器).empty());

  // 60 + 40 reaches the full charge of 100. The refused attempts above left no bullets, so the one
  // counted next belongs to this shot.
  Send(AddPlayerChargeCmd(40.f));
  ship->UsePlayerWeaponType(PlayerWeaponType::特殊武器);
  EXPECT_EQ(JustFired(PlayerWeaponType::特殊武器).size(), 1u);
  EXPECT_EQ(M().PlayerFinalWeaponCharge.Value(), 0.f) << "a shot spends the whole charge";
  EXPECT_EQ(M().PlayerEP.Value(), 100.f) << "and no energy";
  // Moves the clock on, so the bullet just fired no longer counts as new.
  Play(0.1f);
  ship->UsePlayerWeaponType(PlayerWeaponType::特殊武器);
  EXPECT_TRUE(JustFired(PlayerWeaponType::特殊武器).empty()) << "locked again until the next full charge";
}

TEST_F(PlayerWeaponSlotsTest, EveryStartingLoadoutFillsAllThreeSlots) {
  const WeaponConfigFile& weapons = BootTables()->WeaponConfigFile;
  StartRun(&weapons);
  using Slots = std::array<WeaponType, 3>;  // main, special, wormhole
  const Slots expected[] = {
      {WeaponType::强力炮, WeaponType::炸弹, WeaponType::消除},
      {WeaponType::虫洞能量炮, WeaponType::吸能炸弹, WeaponType::扰动},
      {WeaponType::散射炮, WeaponType::腐蚀炸弹, WeaponType::瞬移},
      {WeaponType::冷冻炮, WeaponType::冷冻炸弹, WeaponType::反弹},
  };
  for (int r = 0; r < 4; ++r) {
    ship->EquipStartingLoadout(r);
    ASSERT_TRUE(ship->mainWeapon && ship->finalWeapon && ship->wormholeWeapon);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ((Slots{ship->mainWeapon->weaponType, ship->finalWeapon->weaponType, ship->wormholeWeapon->weaponType}),
              expected[r])
        << "loadout " << r;
    EXPECT_EQ(M().MainWeaponId.Value()->武器类型, expected[r][0]);
    EXPECT_EQ(M().WormholeWeaponCDMax.Value(), ship->wormholeWeapon->m_curCDtime);
    // The wormhole type is the weapon's enum value less 17; 消除, which the next test expects to be
    // type 4, therefore has the value 21.
    EXPECT_EQ(ship->GetWormholeType(), static_cast<int>(expected[r][2]) - 17);
  }
}

TEST_F(PlayerWeaponSlotsTest, AWormholeLaunchCountsTodayUsesItsSizeBonusOnceAndStartsTheCoolDown) {
  const WeaponConfigFile& weapons = BootTables()->WeaponConfigFile;
  StartRun(&weapons);
  ship->EquipWeapon(WeaponType::消除);
  ASSERT_EQ(ship->GetWormholeType(), 4);
  M().WormholeSizeIncreasePct.Value(0.2f);
  M().WormholeCDreducePct.Value(0.5f);
  ship->extraWormholeSize.Value(0.3f);

  ship->UsePlayerWeaponType(PlayerWeaponType::虫洞武器);
  const auto holes = JustFired(PlayerWeaponType::虫洞武器);
  ASSERT_EQ(holes.size(), 2u);
  // The lasting bonus of 0.2 and the one-time 0.3 add up to 0.5. The launch resets the one-time
  // part to 0, so the later launch is back at 0.2.
  for (BulletBase* hole : holes) EXPECT_FLOAT_EQ(hole->SizeIncreasePercent(), 0.5f);
  EXPECT_EQ(ship->extraWormholeSize.Value(), 0.f);
  EXPECT_FLOAT_EQ(M().WormholeWeaponCDremain.Value(), 0.5f * ship->wormholeWeapon->m_curCDtime);
  PlayerData& record = *Record();
  // One launch opens two holes but counts once, in the overall counter and in the one for its
  // weapon type.
  EXPECT_EQ(record.UseAnyWormholeWeaponCountToday.Value(), 1);
  EXPECT_EQ(record.YanMieWeaponCountToday.Value(), 1);
  EXPECT_EQ(record.RaoDongWeaponCountToday.Value(), 0);

  ship->UsePlayerWeaponType(PlayerWeaponType::虫洞武器);
  EXPECT_EQ(record.UseAnyWormholeWeaponCountToday.Value(), 1) << "cooling down";
  ship->infinityWeaponMode = true;
  Play(0.6f);
  ship->UsePlayerWeaponType(PlayerWeaponType::虫洞武器);
  EXPECT_EQ(record.UseAnyWormholeWeaponCountToday.Value(), 2) << "infinity mode skips the cool-down after 0.5 s";
  for (BulletBase* hole : JustFired(PlayerWeaponType::虫洞武器)) EXPECT_FLOAT_EQ(hole->SizeIncreasePercent(), 0.2f);
}

// Space on the game-over screen, a tap during the pause: nothing is launched
// and nothing counts toward the day's missions.
TEST_F(PlayerWeaponSlotsTest, ADeadShipAnEndedRunAndAPausedOneFireNothingAndCountNothing) {
  StartRun(&BootTables()->WeaponConfigFile);
  ship->EquipWeapon(WeaponType::扰动);
  ship->infinityWeaponMode = true;  // no cool-down between the cases
  PlayerData& record = *Record();
  struct Case {
    const char* name;
    std::function<void()> make, undo;
  };
  // Kept so that the game-over case can put the run back into the state it started in.
  const GameState running = M().CurState.Value();
  const Case cases[] = {
      {"dead ship", [&] { ship->isDead = true; }, [&] { ship->isDead = false; }},
      {"game over", [&] { M().CurState.Value(GameState::PlayerDead); }, [&] { M().CurState.Value(running); }},
      {"paused", [] { Time::timeScale(0.f); }, [] { Time::timeScale(1.f); }},
      {"run ended", [&] { M().CurState.Value(GameState::GameEnd); }, nullptr},  // no way back
  };
  for (const Case& c : cases) {
    const int before = record.UseAnyWormholeWeaponCountToday.Value();
    c.make();
    ship->UsePlayerWeaponType(PlayerWeaponType::虫洞武器);
    ship->UsePlayerWeaponType(PlayerWeaponType::特殊武器);
    EXPECT_TRUE(JustFired(PlayerWeaponType::虫洞武器).empty()) << c.name;
    EXPECT_EQ(record.UseAnyWormholeWeaponCountToday.Value(), before) << c.name;
    // A case without an undo cannot be followed by another launch, so it has to stand last.
    if (!c.undo) continue;
    c.undo();
    // Infinity mode still needs 0.5 s between launches, and this wait passes no game time unless
    // undo has restored the time scale.
    Play(0.6f);
    ship->UsePlayerWeaponType(PlayerWeaponType::虫洞武器);
    EXPECT_EQ(record.UseAnyWormholeWeaponCountToday.Value(), before + 1) << "the same ship launches in play after " << c.name;
    // Steps past the moment of this launch; otherwise its bullets would show up in the next case's
    // check for none.
    Frames(1);
  }
  // Three of the four cases have an undo, and each of those launches once afterwards.
  EXPECT_EQ(record.RaoDongWeaponCountToday.Value(), 3);
}

// Daily counters saturate: one kept at the int maximum (an edited record)
// stays there on the next launch instead of overflowing.
TEST_F(PlayerWeaponSlotsTest, LaunchCountsAtTheIntMaximumStayThere) {
  StartRun(&BootTables()->WeaponConfigFile);
  ship->EquipWeapon(WeaponType::扰动);
  Record()->UseAnyWormholeWeaponCountToday.Value(std::numeric_limits<int>::max());
  // Both counters are filled because a launch of this weapon raises the overall one and its own.
  Record()->RaoDongWeaponCountToday.Value(std::numeric_limits<int>::max());
  ship->UsePlayerWeaponType(PlayerWeaponType::虫洞武器);
  EXPECT_EQ(Record()->UseAnyWormholeWeaponCountToday.Value(), std::numeric_limits<int>::max());
  EXPECT_EQ(Record()->RaoDongWeaponCountToday.Value(), std::numeric_limits<int>::max());
}

TEST_F(PlayerWeaponSlotsTest, AFullCoolDownReductionStillLetsTheWormholeSlotRecover) {
  StartRun(&BootTables()->WeaponConfigFile);
  ship->EquipWeapon(WeaponType::扰动);
  // A reduction of 1 leaves a cool-down of zero length. The slot still enters the cooling state
  // and has to leave it within two frames.
  M().WormholeCDreducePct.Value(1.f);
  ship->UsePlayerWeaponType(PlayerWeaponType::虫洞武器);
  ASSERT_TRUE(ship->cooldowning_wormhole);
  Frames(2);
  EXPECT_FALSE(ship->cooldowning_wormhole);
}

}  // namespace
}  // namespace rift::testing::ship
