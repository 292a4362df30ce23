// A whole run through the shell with the keyboard, in each language: home,
// consent, start, pause and resume, a cleared level, the upgrade screen,
// death, game over and home again, with no missing term and no error in the
// log.
#include <gtest/gtest.h>

#include "frame/run_record.h"
#include "levels/run_helpers.h"
#include "shell_fixture.h"
#include "ui/game_over_panel.h"
#include "ui/yin_si_xie_yi.h"

namespace rift::testing {
namespace {

class RunThroughTest : public RunHelpers<ShellTest>, public ::testing::WithParamInterface<const char*> {};

TEST_P(RunThroughTest, FromHomeToGameOverAndBackWithTheKeyboard) {
  Localization::Instance().CurrentLanguage(GetParam());
  Root();
  Record()->isShowXinShouYinD = true;
  log.Clear();  // a first launch reports the missing record; that is not this run's fault

  Home();
  ASSERT_TRUE(Shown<YinSiXieYi>());
  Key(KeyCode::Return);  // agree
  ASSERT_FALSE(Shown<YinSiXieYi>());
  Key(KeyCode::Return);  // start, the home screen's first button
  EXPECT_EQ(State(), GameState::GameStart);
  ASSERT_TRUE(Until([&] { return State() == GameState::LevelPlaying; }, 4.f));
  EXPECT_EQ(world.activeSceneName(), kPlayScene);

  Key(KeyCode::Escape);
  EXPECT_TRUE(PauseShown());
  Key(KeyCode::Return);  // resume
  EXPECT_FALSE(PauseShown());
  EXPECT_EQ(Time::timeScale(), 1.f);

  LevelMgr* levels = LevelMgr::Instance();
  ASSERT_TRUE(ClearToUpgradeScreen());
  Frames(2);
  Key(KeyCode::Escape);  // leave the upgrade screen for the next level
  ASSERT_TRUE(Until([&] { return State() == GameState::LevelPlaying; }, 1.f));
  EXPECT_FALSE(levels->InUpgradePanel->activeSelf());
  EXPECT_FALSE(PauseShown()) << "the Escape that leaves the shop pauses nothing";
  EXPECT_EQ(RunRecord::Latest().levelsCleared, 1);

  Player::instance->ChangeHP(1e6f);
  Frames(2);
  ASSERT_TRUE(Shown<GameOverPanel>());
  EXPECT_EQ(*Find<GameOverPanel>()->figures->Get("LEVELS"), "1");
  Key(KeyCode::Tab);     // from "play again" to "home"
  Key(KeyCode::Return);
  Frames(2);
  EXPECT_EQ(world.activeSceneName(), kMenuScene);
  EXPECT_EQ(State(), GameState::Home);
  EXPECT_FALSE(Shown<YinSiXieYi>()) << "consent is not asked again";

  EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << ::testing::PrintToString(log.Texts(LogLevel::Error));
  for (const std::string& line : log.Texts(LogLevel::Warning))
    EXPECT_EQ(line.find("missing translation"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, RunThroughTest, ::testing::Values("English", "Chinese", "Japanese", "Korean"));

}  // namespace
}  // namespace rift::testing
