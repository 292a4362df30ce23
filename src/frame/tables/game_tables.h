#pragma once
// The six tuning tables, loaded and checked together at start-up.
#include <filesystem>

#include "frame/tables/bullet_table.h"
#include "frame/tables/in_level_upgrade_table.h"
#include "frame/tables/level_table.h"
#include "frame/tables/mission_table.h"
#include "frame/tables/permanent_upgrade_table.h"
#include "frame/tables/weapon_table.h"

namespace rift {

struct GameTables {
  rift::BulletConfigModel BulletConfigModel;
  rift::LevelConfigInfos LevelConfigInfos;
  rift::WeaponConfigFile WeaponConfigFile;
  rift::MissionItemConfigFile MissionItemConfigFile;
  rift::LevelInUpgradeConfigs LevelInUpgradeConfigs;
  rift::OutUpgradeConfigFile OutUpgradeConfigFile;
};

// The file of each table under the tables folder.
namespace TableFiles {
inline constexpr const char* kBullets = "bullets.json";
inline constexpr const char* kLevels = "levels.json";
inline constexpr const char* kWeapons = "weapons.json";
inline constexpr const char* kMissions = "missions.json";
inline constexpr const char* kInLevelUpgrades = "in_level_upgrades.json";
inline constexpr const char* kPermanentUpgrades = "permanent_upgrades.json";
}  // namespace TableFiles

// Reads and validates every table of `folder` (normally assets/tables).
// The first problem found is a DataError naming the file, the row and the
// field; nothing is half-loaded.
GameTables LoadGameTables(const std::filesystem::path& folder);

}  // namespace rift
