#pragma once
// The weapon table: one row per weapon, authored in assets/tables/weapons.json.
#include <string>
#include <vector>

#include "frame/enum_names.h"
#include "frame/weapon_kinds.h"

namespace rift {

class TableFile;

struct WeaponConfigInfo {
  static constexpr int COSTGOLD = 30;

  // Accuracy level; higher is more accurate.
  enum class 精度 : std::int32_t { 低 = 0, 中 = 1, 高 = 2 };

  WeaponType 武器类型 = WeaponType::无;
  BuildType 流派 = BuildType::无;
  int id = 0;
  BulletType 子弹类型 = BulletType::普通弹;
  PlayerWeaponType 装备种类 = PlayerWeaponType::none;
  std::string 描述;
  FireMode 多发发射方式 = FireMode::随机并行;
  int 子弹数 = 1;
  float 伤害攻击力系数 = 0.f;  // percent
  float 输入冷却 = 0.f;        // seconds, on the player's ship
  float 敌人冷却 = 0.f;        // seconds, on any other shooter
  float 消耗终极充能 = 0.f;
  float 能量消耗 = 0.f;
  float 每秒输出 = 0.f;
  精度 精度越高越准 = 精度::低;
  float 射程 = 0.f;
  std::string 本地化id;
  std::string 描述本地化id;
  std::string 备注;  // a non-empty remark withdraws the row

  // Rows are the same weapon when their ids match.
  bool operator==(const WeaponConfigInfo& other) const { return id == other.id; }
  bool Equals(const WeaponConfigInfo* other) const { return other && other->id == id; }
  // A withdrawn row is never equipped by id; set up by type it gives way to
  // the rapid-fire cannon.
  bool IsWithdrawn() const { return !备注.empty(); }
};

template <>
struct EnumNames<WeaponConfigInfo::精度> {
  static constexpr std::array<std::string_view, 3> names{"低", "中", "高"};
};

class WeaponBase;

struct WeaponConfigFile {
  using BuildType = rift::BuildType;
  std::vector<WeaponConfigInfo> allWeaponCfgs;

  // The first row of that type, in table order; null when there is none.
  const WeaponConfigInfo* GetConfigByType(WeaponType weaponType) const;
  // The row with that id; null when there is none or it is withdrawn.
  const WeaponConfigInfo* GetConfigById(int id) const;
  // Sets `weapon` up from the first row of `weaponType`, or from the first
  // rapid-fire row when that row is withdrawn. A type with no row is a
  // configuration error: it is logged and the weapon is left as it was.
  // Defined with the weapon set-up (weapons/weapon_system.cpp), since this
  // layer knows no weapon components.
  WeaponBase& InitWeapon(WeaponBase& weapon, WeaponType weaponType) const;
};

// {"allWeaponCfgs": [row, ...]}
WeaponConfigFile ReadWeaponTable(const TableFile& file);

}  // namespace rift
