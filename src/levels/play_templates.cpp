/*
 * Builds the play scene's template library in a fixed order: the weapon, player and enemy kinds
 * are registered, the folder is read, then each group checks the result. PlayTemplates keeps one
 * such library and hands out a reference to it.
 */
#include "levels/play_templates.h"

#include <memory>

#include "combat/enemy_templates.h"
#include "combat/player_template.h"
#include "frame/game_boot.h"
#include "frame/tables/game_tables.h"
#include "platform/assets.h"
#include "platform/template.h"
#include "weapons/weapon_templates.h"

namespace rift {

void LoadPlayTemplates(TemplateLibrary& library, const GameTables& tables, const std::filesystem::path& folder) {
  // Levels repeat through the table, which needs something to repeat.
  if (tables.LevelConfigInfos.allLevels.empty())
    throw DataError("tables/levels.json: allLevels must hold at least one level");
  WeaponTemplates::Register(library);
  PlayerTemplates::Register(library);
  EnemyTemplates::Register(library, tables.WeaponConfigFile);
  library.LoadFolder(folder);
  WeaponTemplates::Validate(library);
  PlayerTemplates::Validate(library);
  EnemyTemplates::Validate(library, tables.WeaponConfigFile, tables.LevelConfigInfos);
}

const TemplateLibrary& PlayTemplates() {
  // Held with the tables it reads, so neither outlives the other.
  struct Loaded {
    std::shared_ptr<const GameTables> tables = BootTables();
    // Declared after `tables`, so it is destroyed first, while the weapon table its enemy builder
    // reads still exists.
    TemplateLibrary library;
  };
  static std::unique_ptr<Loaded> loaded;
  if (!loaded) {
    auto fresh = std::make_unique<Loaded>();
    LoadPlayTemplates(fresh->library, *fresh->tables, Assets::Path("templates"));
    // Reached only after a complete load: a DataError leaves `loaded` null, and the next call
    // starts afresh.
    loaded = std::move(fresh);
  }
  return loaded->library;
}

}  // namespace rift
