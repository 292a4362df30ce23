#pragma once
// The mission table, authored in assets/tables/missions.json.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rift {

class TableFile;

struct MissionItemConfig {
  int id = 0;
  std::string 任务描述;  // the mission kind (kMissionKinds); n stands for the requirement
  int 简单要求 = 0;
  int 中等要求 = 0;      // 0: the mission has no medium level
  int 困难要求 = 0;      // 0: the mission has no hard level
  int 简单奖励 = 0;
  int 中等奖励 = 0;
  int 困难奖励 = 0;
  std::string 本地化id;
};

// The mission kinds, each following one daily counter of the player record.
inline constexpr std::array<std::string_view, 11> kMissionKinds{
    "获得n金币",         "使用任意主武器造成伤害n", "使用任意特殊武器造成伤害n", "使用任意虫洞n次",
    "使用扰动虫洞n次",   "使用湮灭虫洞n次",         "使用瞬移虫洞n次",           "使用反弹虫洞n次",
    "升级飞机花费n金币", "升级虫洞花费n金币",       "生存n秒"};

// Three missions are drawn each day and a finished one is replaced by a
// mission not on the board, so the table needs one more than the board.
inline constexpr std::size_t kMinMissionRows = 4;

struct MissionItemConfigFile {
  std::vector<MissionItemConfig> allItems;
};

// {"allItems": [row, ...]}: unique ids, a known kind, a positive easy
// requirement, no hard level without a medium one, at least kMinMissionRows
// rows.
MissionItemConfigFile ReadMissionTable(const TableFile& file);

}  // namespace rift
