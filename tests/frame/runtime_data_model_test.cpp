// The run model: defaults, the run's start and end, and the cool-down count-down.
#include "frame/economy_commands.h"
#include "frame/set_game_state_cmd.h"
#include "frame_fixture.h"

namespace rift::testing {
namespace {

using Lines = std::vector<std::string>;

// The tests drive a run with SetGameStateCmd and step it with Frames. GameStart hooks the model's
// steps to the hub's onUpdate, each frame then lowers the cool-downs, and weaponCDok reports a
// slot that has run out. GameEnd unhooks the steps and makes the root switch to a new model, so
// Model() must be called again after a run. SetUp creates the root first and clears its start-up
// lines, since some tests compare the whole info log.
class RuntimeDataModelTest : public FrameTest {
 protected:
  void SetUp() override {
    Root();
    log.Clear();
  }
  // Takes the model as an argument because a listener stays with the model it was added to; the
  // model of a second run has to be watched anew.
  void WatchReady(RuntimeDataModel& m) {
    m.weaponCDok.Add([this](PlayerWeaponType t) { ready.push_back(t); });
  }
  std::vector<PlayerWeaponType> ready;
};

TEST_F(RuntimeDataModelTest, AFreshModelHoldsTheRunDefaults) {
  // Built directly, without the root, so only the constructor's values are seen.
  RuntimeDataModel m;
  EXPECT_EQ(m.WormholeWeaponChargeNum.Value(), 4.f);
  EXPECT_EQ(m.MainWeaponChargeNum.Value(), 9.f);
  EXPECT_EQ(m.NextMainWeaponCritialCD.Value(), -1.f);
  EXPECT_EQ(m.WormholeMaxAvailableNum.Value(), 3.f);
  EXPECT_TRUE(m.WormholeEffectedBulletHurtEnemy.Value());
  EXPECT_EQ(m.RaoDongAngle.Value(), 30);
  EXPECT_EQ(m.shunYi_MaxShunYiDistance.Value(), 2.f);
  EXPECT_EQ(m.fanTanDir.Value(), FanTanDirection::origin);
  EXPECT_FALSE(m.shunYi_isPlaceShunYi2Sides.Value());
  // No main weapon is an empty optional, not a special id.
  EXPECT_FALSE(m.MainWeaponId.Value().has_value());
  EXPECT_EQ(m.CurState.Value(), GameState::Home);
  for (auto* v : {&m.Gold, &m.BossHP, &m.PlayerHP, &m.PlayerATK, &m.PlayerMaxEP, &m.EnemyKilled})
    EXPECT_EQ(v->Value(), 0);
  for (auto* v : {&m.PlayerEP, &m.PlayerFinalWeaponCharge, &m.MainWeaponCDremain, &m.WormholeWeaponCDremain,
                  &m.levelJinDu, &m.mission_1startJIndu, &m.Wh_speedUpPct})
    EXPECT_EQ(v->Value(), 0.f);
}

TEST_F(RuntimeDataModelTest, StartAndEndOfARunLogTheirLinesInOrder) {
  Send(SetGameStateCmd(GameState::GameStart));
  Send(SetGameStateCmd(GameState::LevelPlaying));
  Send(SetGameStateCmd(GameState::LevelPlaying));  // already current: nobody hears it
  Send(SetGameStateCmd(GameState::PlayerDead));
  Send(SetGameStateCmd(GameState::GameEnd));
  // The order matters as well as the lines: the state is logged before the work it sets off, the
  // level's end comes before the saves, and the record is saved before the missions.
  EXPECT_EQ(log.Texts(LogLevel::Info), (Lines{"状态：GameStart", "levelstart", "状态：LevelPlaying", "状态：PlayerDead",
                                              "状态：GameEnd", "OnLevelEnd", "保存玩家数据",
                                              "保存任务进度"}));
}

TEST_F(RuntimeDataModelTest, TwoRunsInOneApplicationEachStartFromAFreshModel) {
  auto first = Model();
  // Taken before the run, so the checks below measure only what the run itself adds and removes.
  const std::size_t always = hub->onUpdate.Count();  // the buff system's pass runs for the whole application
  first->RaoDongAngle.Value(45);  // an upgrade bought in the first run
  Send(SetGameStateCmd(GameState::GameStart));
  EXPECT_EQ(hub->onUpdate.Count(), always + 2u) << "the energy and cool-down steps run during the run";

  // The old model's later listeners still hear GameEnd, after the root has
  // already switched to the replacement.
  std::vector<GameState> heardByOld;
  // Starts at a state that the check does not expect, so a listener that is never called cannot
  // pass by chance.
  GameState currentWhenHeard = GameState::OutUpgrade;
  first->CurState.Register([&](GameState s) {
    heardByOld.push_back(s);
    currentWhenHeard = Model()->CurState.Value();
  });
  Send(SetGameStateCmd(GameState::GameEnd));
  // Only GameEnd is heard, as the listener was added after GameStart. The new model's Home state
  // does not reach listeners of the old one.
  EXPECT_EQ(heardByOld, std::vector<GameState>{GameState::GameEnd});
  EXPECT_EQ(currentWhenHeard, GameState::Home);
  EXPECT_EQ(hub->onUpdate.Count(), always);

  auto second = Model();
  ASSERT_NE(second, first);
  EXPECT_EQ(first->CurState.Value(), GameState::GameEnd) << "holders of the old model keep it";
  EXPECT_EQ(second->CurState.Value(), GameState::Home);
  // The 45 set in the first run is gone and the default of 30 is back, so changes made in a run do
  // not carry over.
  EXPECT_EQ(second->RaoDongAngle.Value(), 30);

  log.Clear();
  Send(SetGameStateCmd(GameState::GameStart));
  EXPECT_EQ(log.Texts(LogLevel::Info), (Lines{"状态：GameStart", "levelstart"}));
  // Again two more than the baseline: steps left over from the first run would make it four.
  EXPECT_EQ(hub->onUpdate.Count(), always + 2u);
  second->MainWeaponCDremain.Value(0.1f);
  WatchReady(*second);
  Frames(10);
  EXPECT_EQ(ready, std::vector<PlayerWeaponType>{PlayerWeaponType::主武器}) << "the count-down runs again";
}

TEST_F(RuntimeDataModelTest, CoolDownsReportReadyOnceOnTheFrameTheyRunOut) {
  Send(SetGameStateCmd(GameState::GameStart));
  auto m = Model();
  WatchReady(*m);
  // 0.5 is four steps of 0.125, all exact in binary, so this count-down ends at exactly 0.
  m->MainWeaponCDremain.Value(0.5f);
  m->WormholeWeaponCDremain.Value(0.25f);

  // 0.3 replaces the 0.25 and is no multiple of 0.125: after two steps 0.05 is left, and the third
  // takes it to about -0.075.
  m->WormholeWeaponCDremain.Value(0.3f);

  // Frames of 1/8 s: the main slot runs out on the 4th, the wormhole slot on
  // the 3rd, a little below zero.
  std::vector<int> readyAt;
  for (int frame = 1; frame <= 8; ++frame) {
    // Comparing the size before and after the step gives the number of the frame in which a report
    // came.
    std::size_t before = ready.size();
    Frames(1, 0.125f);
    if (ready.size() != before) readyAt.push_back(frame);
  }
  EXPECT_EQ(readyAt, (std::vector<int>{3, 4}));
  EXPECT_EQ(ready, (std::vector<PlayerWeaponType>{PlayerWeaponType::虫洞武器, PlayerWeaponType::主武器}));
  EXPECT_EQ(m->MainWeaponCDremain.Value(), 0.f);
  EXPECT_LT(m->WormholeWeaponCDremain.Value(), 0.f) << "not clamped";
  Frames(10, 0.125f);
  EXPECT_EQ(ready.size(), 2u) << "a spent cool-down is never counted again";

  m->MainWeaponCDremain.Value(0.5f);
  // With a time scale of 0 the frames still run, but game time moves by nothing and there is
  // nothing to subtract.
  world.time().timeScale = 0.f;
  Frames(30, 0.125f);
  EXPECT_EQ(m->MainWeaponCDremain.Value(), 0.5f) << "paused game time stands still";
}

TEST_F(RuntimeDataModelTest, NothingCountsDownOutsideARun) {
  auto m = Model();
  WatchReady(*m);
  // Without GameStart the steps are not hooked to the hub, so the value stays exactly as set.
  m->MainWeaponCDremain.Value(0.05f);
  Frames(10);
  EXPECT_EQ(m->MainWeaponCDremain.Value(), 0.05f);
  EXPECT_TRUE(ready.empty());
}

TEST_F(RuntimeDataModelTest, TheSpecialSlotIsReadyWheneverTheChargeChangesToAtLeast100) {
  auto m = Model();
  WatchReady(*m);
  m->PlayerFinalWeaponCharge.Value(99.f);
  EXPECT_TRUE(ready.empty());
  // 100 itself is enough; 99 above was not.
  m->PlayerFinalWeaponCharge.Value(100.f);
  m->PlayerFinalWeaponCharge.Value(100.f);  // no change, no event
  EXPECT_EQ(ready, std::vector<PlayerWeaponType>{PlayerWeaponType::特殊武器});
}

}  // namespace
}  // namespace rift::testing
