#include "frame/tables/permanent_upgrade_table.h"

#include "frame/tables/table_reader.h"

namespace rift {

OutUpgradeConfigFile ReadPermanentUpgradeTable(const TableFile& file) {
  OutUpgradeConfigFile table;
  ForEachRow(file, "allItems", [&](RowReader& r) {
    OutUpgradeConfigItem item;
    item.本地化id = r.String("本地化id");
    item.项目 = r.String("项目");
    item.递增值 = r.Int("递增值");
    item.花费 = r.NonNegativeInt("花费");
    item.后续升级涨价 = r.NonNegativeInt("后续升级涨价");
    table.allItems.push_back(std::move(item));
  });
  return table;
}

}  // namespace rift
