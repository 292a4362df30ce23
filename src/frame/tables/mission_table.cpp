#include "frame/tables/mission_table.h"

#include <set>

#include "frame/tables/table_reader.h"

namespace rift {

MissionItemConfigFile ReadMissionTable(const TableFile& file) {
  MissionItemConfigFile table;
  std::set<int> ids;
  ForEachRow(file, "allItems", [&](RowReader& r) {
    MissionItemConfig m;
    m.id = r.UniqueId("id", ids);
    m.任务描述 = r.String("任务描述");
    m.简单要求 = r.NonNegativeInt("简单要求");
    m.中等要求 = r.NonNegativeInt("中等要求");
    m.困难要求 = r.NonNegativeInt("困难要求");
    m.简单奖励 = r.NonNegativeInt("简单奖励");
    m.中等奖励 = r.NonNegativeInt("中等奖励");
    m.困难奖励 = r.NonNegativeInt("困难奖励");
    m.本地化id = r.String("本地化id");
    table.allItems.push_back(std::move(m));
  });
  return table;
}

}  // namespace rift
