/*
 * Builds the level table from nested JSON: each entry of allLevels holds a list of waves, and each
 * wave is read field by field through a RowReader. Levels and waves keep their file order.
 */
#include "frame/tables/level_table.h"

#include "frame/data_bounds.h"
#include "frame/tables/table_reader.h"

namespace rift {

// Each enemy of a wave gets its own spawn time up front.
constexpr int kMaxWaveCount = 1000;

LevelConfigInfos ReadLevelTable(const TableFile& file) {
  LevelConfigInfos table;
  const auto& levels = file.List("allLevels");
  for (std::size_t l = 0; l < levels.size(); ++l) {
    std::string level = "level " + std::to_string(l + 1);
    const auto& entry = levels[l];
    if (!entry.is_object()) file.Fail(level, "must be a JSON object");
    auto waves = entry.find("allWaveInfos");
    // Fail must not return, because waves is dereferenced right after this check.
    if (waves == entry.end() || !waves->is_array()) file.Fail(level + ": allWaveInfos", "must be a list");
    LevelInfo info;
    for (std::size_t w = 0; w < waves->size(); ++w) {
      // Positions are counted from 1 in messages: the third wave of the first level reads "level
      // 1, wave 3".
      RowReader r(file, level + ", wave " + std::to_string(w + 1), (*waves)[w]);
      WaveInfo wave;
      wave.关卡id = r.Int("关卡id");
      wave.开始时间 = r.FloatIn("开始时间", 0.f, DataBounds::kSeconds);
      wave.生产间隔 = r.FloatIn("生产间隔", 0.f, DataBounds::kSeconds);
      wave.敌人难度 = r.Enum<Difficute>("敌人难度");
      r.NonNegativeInt("数量");
      wave.数量 = r.IntIn("数量", 0, kMaxWaveCount);
      wave.方式 = r.Enum<WaveInfo::生产方式>("方式");
      info.allWaveInfos.push_back(wave);
    }
    table.allLevels.push_back(std::move(info));
  }
  return table;
}

}  // namespace rift
