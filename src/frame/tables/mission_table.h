#pragma once
// The mission table, authored in assets/tables/missions.json.
#include <string>
#include <vector>

namespace rift {

class TableFile;

struct MissionItemConfig {
  int id = 0;
  std::string 任务描述;  // the mission kind; n stands for the requirement
  int 简单要求 = 0;
  int 中等要求 = 0;      // 0: the mission has no medium level
  int 困难要求 = 0;      // 0: the mission has no hard level
  int 简单奖励 = 0;
  int 中等奖励 = 0;
  int 困难奖励 = 0;
  std::string 本地化id;
};

struct MissionItemConfigFile {
  std::vector<MissionItemConfig> allItems;
};

// {"allItems": [row, ...]}
MissionItemConfigFile ReadMissionTable(const TableFile& file);

}  // namespace rift
