#pragma once
// The permanent-upgrade table, authored in
// assets/tables/permanent_upgrades.json.
#include <string>
#include <vector>

namespace rift {

class TableFile;

struct OutUpgradeConfigItem {
  std::string 本地化id;
  std::string 项目;  // item key, e.g. "飞机基础生命值增加n"
  int 递增值 = 0;    // bonus per level
  int 花费 = 0;      // diamond price of level 1
  int 后续升级涨价 = 0;
};

struct OutUpgradeConfigFile {
  std::vector<OutUpgradeConfigItem> allItems;
};

// {"allItems": [row, ...]}
OutUpgradeConfigFile ReadPermanentUpgradeTable(const TableFile& file);

}  // namespace rift
