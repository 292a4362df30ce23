#include "frame/tables/in_level_upgrade_table.h"

#include <set>
#include <utility>

#include "frame/tables/table_reader.h"

namespace rift {

LevelInUpgradeConfigs ReadInLevelUpgradeTable(const TableFile& file) {
  LevelInUpgradeConfigs table;
  const std::pair<const char*, std::vector<InUpgradeConfigItem>*> lists[] = {
      {"m_InUpgradeItemConfigs_飞机", &table.m_InUpgradeItemConfigs_飞机},
      {"m_InUpgradeItemConfigs_扰动", &table.m_InUpgradeItemConfigs_扰动},
      {"m_InUpgradeItemConfigs_反弹", &table.m_InUpgradeItemConfigs_反弹},
      {"m_InUpgradeItemConfigs_湮灭", &table.m_InUpgradeItemConfigs_湮灭},
      {"m_InUpgradeItemConfigs_瞬移", &table.m_InUpgradeItemConfigs_瞬移},
      {"m_InUpgradeItemConfigs_通用虫洞", &table.m_InUpgradeItemConfigs_通用虫洞},
  };
  std::set<int> ids;  // offers are looked up by ID across all six lists
  for (const auto& [name, out] : lists) {
    auto readItem = [&, list = out](RowReader& r) {
      InUpgradeConfigItem item;
      item.ID = r.UniqueId("ID", ids);
      item.项目 = r.Enum<UpgradeItemType>("项目");
      item.升级描述 = r.String("升级描述");
      item.权重 = r.NonNegativeInt("权重");
      item.每级升级消耗 = r.NonNegativeInt("每级升级消耗");
      item.初始值 = r.Float("初始值");
      item.递增值 = r.Float("递增值");
      item.最大值 = r.Float("最大值");
      item.候补情况 = r.String("候补情况");
      item.本地化id = r.String("本地化id");
      list->push_back(std::move(item));
    };
    ForEachRow(file, name, readItem, std::string(name) + " ");
  }
  return table;
}

}  // namespace rift
