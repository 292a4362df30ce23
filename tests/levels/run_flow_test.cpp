// A whole run through the two scenes: home, start, levels, the level-cleared
// stand-in, death, game over, home again; by hand and by the bot.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "combat/enemy_base.h"
#include "combat/player.h"
#include "frame/frame_fixture.h"
#include "frame/game_boot.h"
#include "frame/run_record.h"
#include "frame/runtime_data_model.h"
#include "frame/time_system.h"
#include "levels/autoplay_bot.h"
#include "levels/level_mgr.h"
#include "levels/scene_flow.h"
#include "platform/world.h"
#include "ui/endless_game_scene.h"
#include "ui/plain_game_over.h"
#include "ui/plain_menu.h"

namespace rift::testing {
namespace {

class RunFlowTest : public FrameTest {
 protected:
  RunFlowTest() {
    // The program's two scenes, as it registers them.
    world.RegisterScene(kMenuScene, [](World& w) {
      w.CreateGameObject("TimeSystem")->AddComponent<TimeSystem>();
      AddHomeSceneObjects(w);
      AddPlainMenu(w);
    });
    world.RegisterScene(kPlayScene, BuildEndlessGameScene);
    world.LoadScene(kMenuScene);
    Frames(2);
  }
  void Play(float seconds) { Frames(static_cast<int>(seconds * 60.f)); }
  // Frames until `done` holds, at most `seconds` of them.
  template <class F>
  bool Until(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  void KillEnemies() {
    if (LevelMgr* levels = LevelMgr::Instance())
      for (const auto& e : std::vector<Handle<EnemyBase>>(levels->livedEnemy))
        if (EnemyBase* enemy = e.get(); enemy && enemy->gameObject()->activeSelf()) enemy->ChangeHP(1e6f);
  }
  GameState State() { return Model()->CurState.Value(); }
};

TEST_F(RunFlowTest, FromHomeThroughTwoLevelsToGameOverAndHomeAgain) {
  auto* menu = world.FindObjectOfType<PlainMenuPanel>();
  ASSERT_NE(menu, nullptr);
  menu->StartGame();
  EXPECT_EQ(State(), GameState::GameStart);
  Frames(1);
  EXPECT_EQ(world.activeSceneName(), kPlayScene);
  ASSERT_TRUE(Until([&] { return State() == GameState::LevelPlaying; }, 3.f));
  LevelMgr* levels = LevelMgr::Instance();
  EXPECT_EQ(levels->LevelIndex(), 0);
  EXPECT_EQ(levels->allZhangAiWu.size(), 8u);  // the arena's obstacles

  // Level 0 ends when its last enemy goes; the stand-in for the upgrade
  // screen opens 3 s later and closes itself, and level 1 begins.
  ASSERT_TRUE(Until([&] {
    KillEnemies();
    return State() == GameState::InUpgrade;
  }, 120.f));
  ASSERT_TRUE(Until([&] { return levels->InUpgradePanel->activeSelf(); }, 3.5f));
  ASSERT_TRUE(Until([&] { return State() == GameState::LevelPlaying; }, 3.f));
  EXPECT_EQ(levels->LevelIndex(), 1);
  EXPECT_FALSE(levels->InUpgradePanel->activeSelf());
  EXPECT_EQ(RunRecord::Latest().levelsCleared, 1);
  EXPECT_GT(RunRecord::Latest().enemiesKilled, 0);

  // The ship is lost: the game-over screen, then home.
  Player::instance->ChangeHP(10000.f);
  EXPECT_EQ(State(), GameState::PlayerDead);
  Frames(1);
  GameObject* gameOver = levels->GameOverPanel.get();
  ASSERT_NE(gameOver, nullptr);
  EXPECT_TRUE(gameOver->activeSelf());
  EXPECT_TRUE(RunRecord::Latest().died);
  auto oldModel = Model();
  gameOver->GetComponent<PlainGameOverPanel>()->CloseClick();
  EXPECT_EQ(oldModel->CurState.Value(), GameState::GameEnd);
  Frames(2);
  EXPECT_EQ(world.activeSceneName(), kMenuScene);
  EXPECT_EQ(LevelMgr::Instance(), nullptr);
  EXPECT_EQ(State(), GameState::Home);  // a fresh run model
  EXPECT_NE(world.FindObjectOfType<PlainMenuPanel>(), nullptr);
}

TEST_F(RunFlowTest, TheBotPlaysARunAndTheDirectorSeesItEnd) {
  AutoplayDirector* director = InstallAutoplay(world);
  ASSERT_TRUE(Until([&] { return State() == GameState::LevelPlaying; }, 5.f));
  Play(20.f);
  EXPECT_NE(world.FindObjectOfType<AutoplayBot>(), nullptr);
  const Vector2 flown = Player::instance->transform()->position();
  EXPECT_GT(flown.magnitude(), 0.5f);  // it moved
  EXPECT_GT(RunRecord::Latest().damageBySlot[static_cast<std::size_t>(PlayerWeaponType::主武器)], 0);
  EXPECT_FALSE(director->finished());

  Player::instance->ChangeHP(10000.f);
  ASSERT_TRUE(Until([&] { return director->finished(); }, 5.f));
  EXPECT_EQ(world.activeSceneName(), kMenuScene);

  const auto summary = nlohmann::json::parse(RunRecord::Latest().SummaryJson(7, 2));
  for (const char* key : {"seed", "levels_cleared", "seconds_survived", "enemies_killed", "damage_by_slot",
                          "wormhole_effects", "gold_collected", "died", "error_lines"})
    EXPECT_TRUE(summary.contains(key)) << key;
  EXPECT_EQ(summary["seed"], 7);
  EXPECT_EQ(summary["died"], true);
  EXPECT_EQ(summary["error_lines"], 2);
  EXPECT_GT(summary["damage_by_slot"]["main"].get<long long>(), 0);
  EXPECT_GT(summary["seconds_survived"].get<double>(), 19.f);
}

}  // namespace
}  // namespace rift::testing
