// A whole run through the two scenes: home, start, levels, the upgrade screen
// between them, death, game over, home again; by hand and by the bot.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "combat/enemy_base.h"
#include "combat/player.h"
#include "combat/player_controls.h"
#include "frame/frame_fixture.h"
#include "frame/game_boot.h"
#include "frame/run_record.h"
#include "frame/runtime_data_model.h"
#include "frame/time_system.h"
#include "levels/autoplay_bot.h"
#include "levels/in_upgrade_screen.h"
#include "levels/level_mgr.h"
#include "levels/run_helpers.h"
#include "levels/scene_flow.h"
#include "platform/settings/input_bindings.h"
#include "platform/time.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"
#include "progression/in_upgrade_btn.h"
#include "progression/in_upgrade_panel.h"
#include "progression/level_in_upgrade_system.h"
#include "ui/endless_game_scene.h"
#include "ui/game_over_panel.h"
#include "ui/gaming_panel.h"
#include "ui/home_panel.h"

namespace rift::testing {
namespace {

class RunFlowTest : public RunHelpers<FrameTest> {
 protected:
  RunFlowTest() {
    // Pointer routing, so clicks reach the screens as in the program.
    world.AddModule<UiSystem>();
    RegisterRunScenes(world);
    world.LoadScene(kMenuScene);
    Frames(2);
  }
  void Play(float seconds) { Frames(static_cast<int>(seconds * 60.f)); }

  // Lets the bot play to the first upgrade screen, holding `gold` there,
  // with a special weapon, the wormhole cool-down and the attack on its
  // cards; returns once the bot has left the screen.
  void ShopWithCards(int gold, UpgradeItem*& attack, UpgradeItem*& cooldown) {
    InstallAutoplay(world);
    ASSERT_TRUE(Until([&] { return State() == GameState::LevelPlaying; }, 5.f));
    LevelMgr* levels = LevelMgr::Instance();
    ASSERT_TRUE(ClearToUpgradeScreen());
    Model()->Gold.Value(gold);  // after the last coins have flown in
    auto* panel = levels->InUpgradePanel->GetComponent<InUpgradePanel>();
    LevelInUpgradeSystem* system = LevelInUpgradeSystem::instance();
    attack = system->GetUpgradeItemById(1003);
    cooldown = system->GetUpgradeItemById(7002);
    ASSERT_TRUE(attack && cooldown);
    panel->Item(0)->Init(system->GetWeapon(PlayerWeaponType::特殊武器));
    panel->Item(1)->Init(cooldown);
    panel->Item(2)->Init(attack);
    ASSERT_TRUE(Until([&] { return State() == GameState::LevelPlaying; }, 5.f)) << "the bot leaves when done";
  }
};

TEST_F(RunFlowTest, FromHomeThroughTwoLevelsToGameOverAndHomeAgain) {
  auto* menu = world.FindObjectOfType<HomePanel>();
  ASSERT_NE(menu, nullptr);
  menu->StartGame();
  EXPECT_EQ(State(), GameState::GameStart);
  Frames(1);
  EXPECT_EQ(world.activeSceneName(), kPlayScene);
  // The first play opens the guide, which holds the clock until it is closed.
  Frames(1);
  ASSERT_NE(GamingPanel::Instance.get(), nullptr);
  ASSERT_TRUE(GamingPanel::Instance->isGuideShown());
  EXPECT_EQ(Time::timeScale(), 0.f);
  GamingPanel::Instance->CloseXinshou();
  ASSERT_TRUE(Until([&] { return State() == GameState::LevelPlaying; }, 3.f));
  LevelMgr* levels = LevelMgr::Instance();
  EXPECT_EQ(levels->LevelIndex(), 0);
  EXPECT_EQ(levels->allZhangAiWu.size(), 8u);  // the arena's obstacles

  // Level 0 ends when its last enemy goes; the upgrade screen opens 3 s
  // later with three offers, and leaving it (Escape) begins level 1.
  ASSERT_TRUE(Until([&] {
    KillEnemies();
    return State() == GameState::InUpgrade;
  }, 120.f));
  ASSERT_TRUE(Until([&] { return levels->InUpgradePanel->activeSelf(); }, 3.5f));
  auto* screen = levels->InUpgradePanel->GetComponent<IInUpgradeScreen>();
  ASSERT_NE(screen, nullptr);
  for (int i = 0; i < screen->CardCount(); ++i) EXPECT_TRUE(screen->CardAt(i).shown) << i;
  Frames(1);
  EXPECT_EQ(State(), GameState::InUpgrade) << "the screen waits for the player";
  InputEvent escape{};
  escape.type = InputEventType::KeyDown;
  escape.key = KeyCode::Escape;
  world.input().Push(escape);
  ASSERT_TRUE(Until([&] { return State() == GameState::LevelPlaying; }, 0.1f));
  EXPECT_EQ(levels->LevelIndex(), 1);
  EXPECT_FALSE(levels->InUpgradePanel->activeSelf());
  EXPECT_EQ(RunRecord::Latest().levelsCleared, 1);
  EXPECT_GT(RunRecord::Latest().enemiesKilled, 0);

  // The ship is lost: the game-over screen, then home.
  Player::instance->isLockHP = false;
  Player::instance->ChangeHP(10000.f);
  EXPECT_EQ(State(), GameState::PlayerDead);
  Frames(1);
  GameObject* gameOver = levels->GameOverPanel.get();
  ASSERT_NE(gameOver, nullptr);
  EXPECT_TRUE(gameOver->activeSelf());
  EXPECT_TRUE(RunRecord::Latest().died);
  auto oldModel = Model();
  gameOver->GetComponent<GameOverPanel>()->CloseClick();
  EXPECT_EQ(oldModel->CurState.Value(), GameState::GameEnd);
  Frames(2);
  EXPECT_EQ(world.activeSceneName(), kMenuScene);
  EXPECT_EQ(LevelMgr::Instance(), nullptr);
  EXPECT_EQ(State(), GameState::Home);  // a fresh run model
  EXPECT_NE(world.FindObjectOfType<HomePanel>(), nullptr);
}

TEST_F(RunFlowTest, TheBotPlaysARunAndTheDirectorSeesItEnd) {
  AutoplayDirector* director = InstallAutoplay(world);
  // The bot closes the first-play guide with a click, as a player would.
  ASSERT_TRUE(Until([&] { return State() == GameState::LevelPlaying; }, 5.f));
  EXPECT_TRUE(Record()->isShowXinShouYinD);
  // How long the bot lasts on its own is tuning; this test only needs it to
  // fly and fire for a while.
  Player::instance->isLockHP = true;
  Play(20.f);
  EXPECT_NE(world.FindObjectOfType<AutoplayBot>(), nullptr);
  const Vector2 flown = Player::instance->transform()->position();
  EXPECT_GT(flown.magnitude(), 0.5f);  // it moved
  EXPECT_GT(RunRecord::Latest().damageBySlot[static_cast<std::size_t>(PlayerWeaponType::主武器)], 0);
  EXPECT_FALSE(director->finished());

  Player::instance->isLockHP = false;
  Player::instance->ChangeHP(10000.f);
  ASSERT_TRUE(Until([&] { return director->finished(); }, 5.f));
  EXPECT_EQ(world.activeSceneName(), kMenuScene);

  const auto summary = nlohmann::json::parse(RunRecord::Latest().SummaryJson(7, 2));
  for (const char* key : {"seed", "levels_cleared", "seconds_survived", "enemies_killed", "damage_by_slot",
                          "wormhole_effects", "gold_collected", "gold_spent", "upgrades_bought", "died", "error_lines"})
    EXPECT_TRUE(summary.contains(key)) << key;
  EXPECT_EQ(summary["seed"], 7);
  EXPECT_EQ(summary["died"], true);
  EXPECT_EQ(summary["error_lines"], 2);
  EXPECT_GT(summary["damage_by_slot"]["main"].get<long long>(), 0);
  // Play time runs only while a level is on (not on the upgrade screen), and
  // when the first level ends is tuning.
  EXPECT_GT(summary["seconds_survived"].get<double>(), 5.f);
  EXPECT_LE(summary["seconds_survived"].get<double>(), 21.f);
}

// A level the bot cannot move on (here nothing can be hurt) must not hold it
// for ever: it notices, stops launching wormholes that may take its shots and
// closes in, and plays as before once its hits land again.
TEST_F(RunFlowTest, TheBotNoticesALevelThatStandsStillAndClosesIn) {
  InstallAutoplay(world);
  ASSERT_TRUE(Until([&] { return State() == GameState::LevelPlaying; }, 5.f));
  Player::instance->isLockHP = true;
  auto lockEnemies = [&](bool locked) {
    for (const auto& e : LevelMgr::Instance()->livedEnemy)
      if (EnemyBase* enemy = e.get()) enemy->isLockHP = locked;
  };
  auto* bot = world.FindObjectOfType<AutoplayBot>();
  ASSERT_NE(bot, nullptr);
  EXPECT_TRUE(Until([&] {
    lockEnemies(true);
    return bot->stalled();
  }, 120.f));
  const int launches = Record()->UseAnyWormholeWeaponCountToday.Value();
  Play(5.f);
  EXPECT_TRUE(bot->stalled());
  EXPECT_EQ(Record()->UseAnyWormholeWeaponCountToday.Value(), launches) << "no wormhole while stalled";
  lockEnemies(false);
  EXPECT_TRUE(Until([&] { return !bot->stalled(); }, 10.f)) << "a hit ends the stall";
}

// The bot flies through the ship's actions, not the keys bound to them: with
// pause bound to W and every other action unbound it still moves and fires,
// and never pauses itself.
TEST_F(RunFlowTest, TheBotFliesThroughItsActionsWhateverTheBindings) {
  InputBindings bindings(ShipBindingDefaults());
  for (const BindingDefault& action : ShipBindingDefaults()) bindings.SetKey(action.action, KeyCode::None);
  bindings.SetKey(ship_action::kPause, KeyCode::W);
  InputBindings::Activate(&bindings);
  InstallAutoplay(world);
  ASSERT_TRUE(Until([&] { return State() == GameState::LevelPlaying; }, 5.f));
  int pausedFrames = 0;
  Until([&] {
    pausedFrames += Time::timeScale() <= 0.f ? 1 : 0;
    return false;
  }, 20.f);
  InputBindings::Activate(nullptr);
  EXPECT_EQ(pausedFrames, 0);
  EXPECT_GT(Player::instance->transform()->position().magnitude(), 0.5f) << "it moved";
  EXPECT_GT(RunRecord::Latest().damageBySlot[static_cast<std::size_t>(PlayerWeaponType::主武器)], 0) << "and fired";
}

TEST_F(RunFlowTest, TheBotBuysTheSkillUpgradesItsGoldCoversThenAWeaponThenMovesOn) {
  UpgradeItem* attack = nullptr;
  UpgradeItem* cooldown = nullptr;
  ShopWithCards(500, attack, cooldown);
  if (HasFatalFailure()) return;
  const RunRecord& record = RunRecord::Latest();
  ASSERT_EQ(record.upgradesBought.size(), 3u);
  EXPECT_EQ(record.upgradesBought[0].key, "攻击力提升n%") << "the attack first";
  EXPECT_EQ(record.upgradesBought[1].key, "冷却时间减少n%");
  EXPECT_EQ(record.upgradesBought[2].kind, "装备") << "the gold left buys the weapon last";
  EXPECT_EQ(record.upgradesBought[0].level, 1);
  EXPECT_GT(record.goldSpent, attack->Price() + cooldown->Price());
  const auto summary = nlohmann::json::parse(record.SummaryJson(1, 0));
  EXPECT_EQ(summary["upgrades_bought"].size(), 3u);
  EXPECT_EQ(summary["upgrades_bought"][0]["key"], "攻击力提升n%");
  EXPECT_EQ(summary["gold_spent"], record.goldSpent);
}

TEST_F(RunFlowTest, TheBotSpendsItsLastGoldRatherThanKeepItForLater) {
  // Gold kept back for a better offer on a later screen may never be spent:
  // the ship can be lost first.
  UpgradeItem* attack = nullptr;
  UpgradeItem* cooldown = nullptr;
  ShopWithCards(11, attack, cooldown);
  if (HasFatalFailure()) return;
  ASSERT_EQ(attack->Price() + cooldown->Price(), 11) << "the fixture's prices";
  EXPECT_EQ(RunRecord::Latest().upgradesBought.size(), 2u);
  EXPECT_EQ(Model()->Gold.Value(), 0);
}

}  // namespace
}  // namespace rift::testing
