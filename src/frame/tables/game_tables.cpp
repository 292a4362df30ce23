/*
 * Reads the six tables one after another into a local value, so an exception from one discards
 * those before it.
 */
#include "frame/tables/game_tables.h"

#include "frame/tables/table_reader.h"

namespace rift {

GameTables LoadGameTables(const std::filesystem::path& folder) {
  // Each opened file is a temporary that lasts only until its reader's result has been assigned.
  auto open = [&](const char* name) { return TableFile::Open(folder / name); };
  GameTables t;
  t.BulletConfigModel = ReadBulletTable(open(TableFiles::kBullets));
  t.LevelConfigInfos = ReadLevelTable(open(TableFiles::kLevels));
  t.WeaponConfigFile = ReadWeaponTable(open(TableFiles::kWeapons));
  t.MissionItemConfigFile = ReadMissionTable(open(TableFiles::kMissions));
  t.LevelInUpgradeConfigs = ReadInLevelUpgradeTable(open(TableFiles::kInLevelUpgrades));
  t.OutUpgradeConfigFile = ReadPermanentUpgradeTable(open(TableFiles::kPermanentUpgrades));
  return t;
}

}  // namespace rift
