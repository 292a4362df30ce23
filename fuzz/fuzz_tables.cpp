// Fuzzes the table loaders: one input is read as each of the six tables.
// Any problem must be a DataError; anything else (a crash, another
// exception, a sanitizer report) is a finding.
#include "frame/tables/bullet_table.h"
#include "frame/tables/in_level_upgrade_table.h"
#include "frame/tables/level_table.h"
#include "frame/tables/mission_table.h"
#include "frame/tables/permanent_upgrade_table.h"
#include "frame/tables/table_reader.h"
#include "frame/tables/weapon_table.h"
#include "fuzz_support.h"
#include "platform/log.h"

template <class Read>
void Try(const rift::TableFile& file, Read read) {
  try {
    read(file);
  } catch (const rift::DataError&) {
  }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rift::LogCapture quiet;
  const auto path = rift::fuzz::WriteScratch("table.json", data, size);
  try {
    const rift::TableFile file = rift::TableFile::Open(path);
    Try(file, rift::ReadBulletTable);
    Try(file, rift::ReadLevelTable);
    Try(file, rift::ReadWeaponTable);
    Try(file, rift::ReadMissionTable);
    Try(file, rift::ReadInLevelUpgradeTable);
    Try(file, rift::ReadPermanentUpgradeTable);
  } catch (const rift::DataError&) {
  }
  return 0;
}
