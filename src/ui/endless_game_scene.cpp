#include "ui/endless_game_scene.h"

#include "combat/player_template.h"
#include "frame/audio_mgr.h"
#include "frame/config_center.h"
#include "frame/game_boot.h"
#include "frame/tables/game_tables.h"
#include "levels/arena_obstacles.h"
#include "levels/level_mgr.h"
#include "levels/play_templates.h"
#include "platform/game_object.h"
#include "platform/world.h"
#include "progression/in_upgrade_panel.h"
#include "progression/level_in_upgrade_system.h"
#include "ui/plain_game_over.h"
#include "ui/plain_hud.h"
#include "weapons/pool_mgr.h"

namespace rift {
namespace {

const GameTables& Tables() {
  if (const ConfigCenter* config = ConfigCenter::Instance()) return *config->tables();
  return *BootTables();
}

const LevelConfigInfos& LevelTable() { return Tables().LevelConfigInfos; }

}  // namespace

void BuildEndlessGameScene(World& world) {
  const TemplateLibrary& templates = PlayTemplates();
  world.CreateGameObject("AudioMgr")->AddComponent<AudioMgr>();
  world.CreateGameObject("PoolMgr")->AddComponent<PoolMgr>(templates);
  SpawnPlayerShip(world, templates);
  PlaceObstacles(world, templates);

  auto* levels = world.CreateGameObject("LevelMgr")->AddComponent<LevelMgr>(LevelTable());
  AddPlainHud(world);
  world.CreateGameObject("LevelInUpgradeSystem")
      ->AddComponent<LevelInUpgradeSystem>(Tables().LevelInUpgradeConfigs, Tables().WeaponConfigFile);
  levels->InUpgradePanel = AddInUpgradePanel(world);
  levels->GameOverPanel = AddPlainGameOver(world)->gameObject();
}

}  // namespace rift
