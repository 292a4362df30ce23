#pragma once
// The bullet authoring table: one entry per bullet kind, in
// assets/tables/bullets.json. Kept for the tools; the game's rules take their
// bullet values from the templates.
#include <string>
#include <vector>

#include "frame/weapon_kinds.h"

namespace rift {

class TableFile;

struct BulletConfig {
  BulletType 子弹类型 = BulletType::普通弹;
  float 速度 = 0.f;
  float 默认寿命 = 0.f;
  std::string 图路径;
  float 宽 = 0.f;
  float 高 = 0.f;
};

struct BulletConfigModel {
  std::vector<BulletConfig> bulletConfigs;
};

// {"bulletConfigs": [entry, ...]}
BulletConfigModel ReadBulletTable(const TableFile& file);

}  // namespace rift
