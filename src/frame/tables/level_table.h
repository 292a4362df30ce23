#pragma once
// The level table: levels in order, each a list of waves, authored in
// assets/tables/levels.json.
#include <cstdint>
#include <vector>

#include "frame/enum_names.h"

namespace rift {

class TableFile;

// Enemy difficulty: which group of enemy templates a wave draws from.
enum class Difficute : std::int32_t { 低 = 0, 中 = 1, 高 = 2, boss = 3 };

template <>
struct EnumNames<Difficute> {
  static constexpr std::array<std::string_view, 4> names{"低", "中", "高", "boss"};
};

struct WaveInfo {
  // How the wave brings its enemies in.
  enum class 生产方式 : std::int32_t { 匀速生成 = 0, 一次性生成 = 1, 加速 = 2 };

  int 关卡id = 0;         // authoring label only
  float 开始时间 = 0.f;   // seconds on the level clock
  float 生产间隔 = 0.f;   // seconds between spawns
  Difficute 敌人难度 = Difficute::低;
  int 数量 = 0;
  生产方式 方式 = 生产方式::匀速生成;
};

template <>
struct EnumNames<WaveInfo::生产方式> {
  static constexpr std::array<std::string_view, 3> names{"匀速生成", "一次性生成", "加速"};
};

struct LevelInfo {
  std::vector<WaveInfo> allWaveInfos;
};

struct LevelConfigInfos {
  std::vector<LevelInfo> allLevels;
};

// {"allLevels": [{"allWaveInfos": [wave, ...]}, ...]}
LevelConfigInfos ReadLevelTable(const TableFile& file);

}  // namespace rift
