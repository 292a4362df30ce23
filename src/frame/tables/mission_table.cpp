/*
 * Turns the rows of "allItems" into mission configs, checking each field as it is read. ForEachRow
 * hands every row to one lambda, which fills a config and appends it to the table. The id set
 * lives outside the lambda, so a duplicate id is caught across the whole file. The row count is
 * tested last, once all rows have been read.
 */
#include "frame/tables/mission_table.h"

#include <algorithm>
#include <set>

#include "frame/data_bounds.h"
#include "frame/tables/table_reader.h"

namespace rift {
namespace {
std::string KindList() {
  std::string out;
  for (std::string_view k : kMissionKinds) out += (out.empty() ? "" : ", ") + std::string(k);
  return out;
}
}  // namespace

MissionItemConfigFile ReadMissionTable(const TableFile& file) {
  MissionItemConfigFile table;
  std::set<int> ids;
  ForEachRow(file, "allItems", [&](RowReader& r) {
    MissionItemConfig m;
    m.id = r.UniqueId("id", ids);
    m.任务描述 = r.String("任务描述");
    // The text must equal a kind exactly, placeholder n included: "生存n秒" passes, "生存60秒" is
    // refused.
    if (std::find(kMissionKinds.begin(), kMissionKinds.end(), m.任务描述) == kMissionKinds.end())
      r.Fail("任务描述", "must be one of " + KindList());
    // Progress is measured against the requirement, so the first level needs one.
    m.简单要求 = r.PositiveInt("简单要求");
    m.中等要求 = r.NonNegativeInt("中等要求");
    m.困难要求 = r.NonNegativeInt("困难要求");
    // The hard level is reached only from the medium one.
    if (m.中等要求 == 0 && m.困难要求 != 0) r.Fail("困难要求", "needs a 中等要求 (the hard level follows the medium one)");
    m.简单奖励 = r.IntIn("简单奖励", 0, DataBounds::kMissionReward);
    m.中等奖励 = r.IntIn("中等奖励", 0, DataBounds::kMissionReward);
    m.困难奖励 = r.IntIn("困难奖励", 0, DataBounds::kMissionReward);
    m.本地化id = r.String("本地化id");
    table.allItems.push_back(std::move(m));
  });
  if (table.allItems.size() < kMinMissionRows)
    file.Fail("allItems", "needs at least " + std::to_string(kMinMissionRows) +
                              " missions (three on the board and one to replace a finished one)");
  return table;
}

}  // namespace rift
