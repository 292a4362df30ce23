/*
 * Reads the weapon rows in file order and looks them up by type or by id. Both lookups scan from
 * the front and return a pointer into the table's vector, so a result is good only while that
 * vector is left unchanged.
 */
#include "frame/tables/weapon_table.h"

#include <set>

#include "frame/data_bounds.h"
#include "frame/tables/table_reader.h"

namespace rift {

// Withdrawn rows are returned here too, unlike in GetConfigById, so a caller has to test
// IsWithdrawn itself.
const WeaponConfigInfo* WeaponConfigFile::GetConfigByType(WeaponType weaponType) const {
  for (const WeaponConfigInfo& row : allWeaponCfgs)
    if (row.武器类型 == weaponType) return &row;
  return nullptr;
}

const WeaponConfigInfo* WeaponConfigFile::GetConfigById(int id) const {
  for (const WeaponConfigInfo& row : allWeaponCfgs)
    if (row.id == id) return row.IsWithdrawn() ? nullptr : &row;
  return nullptr;
}

WeaponConfigFile ReadWeaponTable(const TableFile& file) {
  WeaponConfigFile table;
  std::set<int> ids;
  ForEachRow(file, "allWeaponCfgs", [&](RowReader& r) {
    WeaponConfigInfo w;
    w.id = r.UniqueId("id", ids);
    w.武器类型 = r.Enum<WeaponType>("武器类型");
    w.流派 = r.Enum<BuildType>("流派");
    w.子弹类型 = r.Enum<BulletType>("子弹类型");
    w.装备种类 = r.Enum<PlayerWeaponType>("装备种类");
    w.描述 = r.String("描述");
    w.多发发射方式 = r.Enum<FireMode>("多发发射方式");
    // The result is dropped: this read only checks the sign, and the next one takes the value and
    // applies the upper bound.
    r.PositiveInt("子弹数");
    w.子弹数 = r.IntIn("子弹数", 1, DataBounds::kBulletsPerShot);
    w.伤害攻击力系数 = r.Float("伤害攻击力系数");
    w.输入冷却 = r.FloatIn("输入冷却", 0.f, DataBounds::kSeconds);
    w.敌人冷却 = r.FloatIn("敌人冷却", 0.f, DataBounds::kSeconds);
    w.消耗终极充能 = r.Float("消耗终极充能");
    w.能量消耗 = r.Float("能量消耗");
    w.每秒输出 = r.Float("每秒输出");
    w.精度越高越准 = r.Enum<WeaponConfigInfo::精度>("精度越高越准");
    w.射程 = r.FloatIn("射程", 0.f, DataBounds::kDistance);
    w.本地化id = r.String("本地化id");
    w.描述本地化id = r.String("描述本地化id");
    w.备注 = r.String("备注");
    table.allWeaponCfgs.push_back(std::move(w));
  });
  return table;
}

}  // namespace rift
