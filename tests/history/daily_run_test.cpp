// The daily challenge played through the two scenes: the day's loadout,
// its first attempt scored and the next one practice, both in the saved
// history, and the records screen reading them.
#include <gtest/gtest.h>

#include "combat/player.h"
#include "frame/frame_fixture.h"
#include "frame/game_boot.h"
#include "frame/player_data.h"
#include "frame/run_setup.h"
#include "frame/time_system.h"
#include "history/daily_challenge.h"
#include "history/run_history.h"
#include "levels/level_mgr.h"
#include "levels/run_helpers.h"
#include "levels/scene_flow.h"
#include "missions/mission_clock.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/world.h"
#include "ui/endless_game_scene.h"
#include "ui/game_over_panel.h"
#include "ui/home_panel.h"
#include "ui/records_panel.h"
#include "ui/screen_kit.h"

namespace rift::testing {
namespace {

constexpr const char* kDay = "2027-05-17";

class DailyRunTest : public RunHelpers<FrameTest> {
 protected:
  DailyRunTest() {
    SetMissionClock([] { return *ParseCalendarDay(kDay); });
    RunSetup::Current() = {};
    RegisterRunScenes(world);
    world.LoadScene(kMenuScene);
    Frames(2);
    Record()->isShowXinShouYinD = true;  // no first-play guide
  }
  void TearDown() override {
    RunHistory::Reset();
    SetMissionClock({});
    RunSetup::Current() = {};
    RunHelpers<FrameTest>::TearDown();
  }
  // Plays today's challenge from home until the ship is lost, then goes home.
  int PlayDailyToGameOver() {
    world.FindObjectOfType<HomePanel>()->StartDaily();
    EXPECT_TRUE(Until([&] { return State() == GameState::LevelPlaying; }, 3.f));
    const int loadout = Player::instance ? Player::instance->startingLoadout : -1;
    Player::instance->ChangeHP(1e6f);
    Frames(2);
    LevelMgr::Instance()->GameOverPanel->GetComponent<GameOverPanel>()->CloseClick();
    Frames(2);
    return loadout;
  }
};

TEST_F(DailyRunTest, TheFirstAttemptIsTheDaysScoreAndLaterOnesArePractice) {
  EXPECT_TRUE(DailyAttemptScores(kDay));
  EXPECT_EQ(PlayDailyToGameOver(), DailyLoadout(kDay));
  EXPECT_FALSE(DailyAttemptScores(kDay));
  EXPECT_EQ(screens::ButtonLabel(world.FindObjectOfType<HomePanel>()->btnDaily.get())
                ->gameObject()->GetComponent<LocalizedText>()->term(),
            "home.daily_practice");
  EXPECT_EQ(PlayDailyToGameOver(), DailyLoadout(kDay));

  // Read back as the next start would.
  RunHistory stored;
  stored.Load(SaveStore::Current());
  ASSERT_EQ(stored.runs().size(), 2u);
  for (const RunEntry& e : stored.runs()) {
    EXPECT_TRUE(e.daily);
    EXPECT_EQ(e.date, kDay);
    EXPECT_EQ(e.seed, DailySeed(kDay));
    EXPECT_EQ(e.loadout, DailyLoadout(kDay));
    EXPECT_EQ(e.cause, "died");
  }
  EXPECT_TRUE(stored.runs()[0].scored);
  EXPECT_FALSE(stored.runs()[1].scored);
  EXPECT_EQ(stored.DailyDays(), std::vector<std::string>{kDay});

  // An ordinary run afterwards is no daily run.
  world.FindObjectOfType<HomePanel>()->StartGame();
  ASSERT_TRUE(Until([&] { return State() == GameState::LevelPlaying; }, 3.f));
  LevelMgr::Instance()->BackToMainMenu();
  Frames(2);
  ASSERT_EQ(RunHistory::Current().runs().size(), 3u);
  EXPECT_FALSE(RunHistory::Current().runs()[2].daily);
  EXPECT_EQ(RunHistory::Current().runs()[2].cause, "quit");

  RecordsPanel* panel = OpenRecordsPanel(world);
  Frames(2);
  ASSERT_TRUE(panel->daily[0]->gameObject()->activeSelf());
  EXPECT_EQ(*panel->daily[0]->Get("DAY"), kDay);
  EXPECT_FALSE(panel->daily[1]->gameObject()->activeSelf()) << "only the scored attempt is the day's";
  EXPECT_EQ(*panel->totals->Get("RUNS"), "3");
}

}  // namespace
}  // namespace rift::testing
