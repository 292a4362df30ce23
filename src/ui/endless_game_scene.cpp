/*
 * Builds the endless play scene in one pass. The shared services, the ship and the obstacles come
 * first, then the level manager with the game tables, and last the screens. The level manager and
 * the HUD exist before the panels they point to, so those links are filled in at the end, once
 * each panel has been made.
 */
#include "ui/endless_game_scene.h"

#include "combat/player_template.h"
#include "frame/audio_mgr.h"
#include "frame/config_center.h"
#include "frame/game_boot.h"
#include "frame/tables/game_tables.h"
#include "history/run_logger.h"
#include "levels/arena_obstacles.h"
#include "levels/level_mgr.h"
#include "levels/play_templates.h"
#include "platform/game_object.h"
#include "platform/world.h"
#include "progression/in_upgrade_panel.h"
#include "progression/level_in_upgrade_system.h"
#include "ui/console.h"
#include "ui/feel_banners.h"
#include "ui/game_over_panel.h"
#include "ui/gaming_panel.h"
#include "ui/pause_panel.h"
#include "weapons/fx_pool.h"
#include "weapons/pool_mgr.h"

namespace rift {
namespace {

// Uses the config center's tables when there is one and the boot tables otherwise, so building the
// scene does not depend on a config center. Either pointer is dereferenced unchecked, so the
// tables must be loaded by then.
const GameTables& Tables() {
  if (const ConfigCenter* config = ConfigCenter::Instance()) return *config->tables();
  return *BootTables();
}

const LevelConfigInfos& LevelTable() { return Tables().LevelConfigInfos; }

}  // namespace

void BuildEndlessGameScene(World& world) {
  const TemplateLibrary& templates = PlayTemplates();
  world.CreateGameObject("AudioMgr")->AddComponent<AudioMgr>()->music = Music::Fight;
  world.CreateGameObject("PoolMgr")->AddComponent<PoolMgr>(templates);
  world.CreateGameObject("FxPool")->AddComponent<FxPool>();
  SpawnPlayerShip(world, templates);
  PlaceObstacles(world, templates);

  auto* levels = world.CreateGameObject("LevelMgr")->AddComponent<LevelMgr>(LevelTable());
  world.CreateGameObject("RunLogger")->AddComponent<RunLogger>();
  GamingPanel* hud = AddGamingPanel(world);
  AddFeelBanners(world);
  world.CreateGameObject("LevelInUpgradeSystem")
      ->AddComponent<LevelInUpgradeSystem>(Tables().LevelInUpgradeConfigs, Tables().WeaponConfigFile);
  levels->InUpgradePanel = AddInUpgradePanel(world);
  levels->GameOverPanel = AddGameOverPanel(world)->gameObject();
  levels->pausePanel = AddPausePanel(world)->gameObject();
  // The HUD's hidden toggle (the back-quote key, five taps on the clock)
  // shows and hides the console.
  hud->Console = AddConsole(world)->gameObject();
}

}  // namespace rift
