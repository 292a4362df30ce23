/*
 * Reads the permanent-upgrade rows and ensures that each known key appears exactly once. The row
 * pass refuses unknown and repeated keys, and the loop after it refuses missing ones.
 */
#include "frame/tables/permanent_upgrade_table.h"

#include <algorithm>
#include <set>

#include "frame/tables/table_reader.h"

namespace rift {
namespace {
std::string KeyList() {
  std::string out;
  for (std::string_view k : kOutUpgradeKeys) out += (out.empty() ? "" : ", ") + std::string(k);
  return out;
}
}  // namespace

OutUpgradeConfigFile ReadPermanentUpgradeTable(const TableFile& file) {
  OutUpgradeConfigFile table;
  // The transparent comparator lets contains() below take a string_view without building a
  // std::string.
  std::set<std::string, std::less<>> keys;
  ForEachRow(file, "allItems", [&](RowReader& r) {
    OutUpgradeConfigItem item;
    item.本地化id = r.String("本地化id");
    item.项目 = r.String("项目");
    if (std::find(kOutUpgradeKeys.begin(), kOutUpgradeKeys.end(), item.项目) == kOutUpgradeKeys.end())
      r.Fail("项目", "must be one of " + KeyList());
    // Rows have no numeric id here, so the key itself serves as the identity that must be unique.
    if (!keys.insert(item.项目).second) r.Fail("项目", "is used by an earlier row");
    item.递增值 = r.PositiveInt("递增值");
    item.花费 = r.PositiveInt("花费");
    item.后续升级涨价 = r.NonNegativeInt("后续升级涨价");
    table.allItems.push_back(std::move(item));
  });
  for (std::string_view k : kOutUpgradeKeys)
    if (!keys.contains(k)) file.Fail("allItems", "has no row for " + std::string(k));
  return table;
}

}  // namespace rift
