/*
 * Fills a weapon from its row in the weapon table. The table's InitWeapon finds the row by type,
 * replaces a withdrawn one, and hands the result to WeaponSystem::InitWeapon, which copies it into
 * the weapon.
 */
#include "weapons/weapon_system.h"

#include <algorithm>
#include <string>

#include "platform/float_to_int.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "weapons/weapon_base.h"

namespace rift {

WeaponBase& WeaponSystem::InitWeapon(WeaponBase& weapon, const WeaponConfigInfo* info) {
  if (!info) return weapon;
  weapon.weaponType = info->武器类型;
  // A table value of 150 becomes a factor of 1.5.
  weapon.basicAtk = info->伤害攻击力系数 / 100.f;
  // The tag is read now, so it must be set before this call; a weapon without an object gets the
  // enemy cool-down.
  const bool onShip = weapon.gameObject() && weapon.gameObject()->CompareTag("player");
  const float cd = onShip ? info->输入冷却 : info->敌人冷却;
  weapon.m_defaultCD = cd;
  weapon.m_curCDtime = cd;
  weapon.EPcost = TruncToInt(info->能量消耗);
  weapon.bulletType = info->子弹类型;
  weapon.m_aimMode = info->多发发射方式;
  weapon.m_bulletNum = info->子弹数;
  // The max keeps a negative count from turning into a huge size_t.
  weapon.ReserveVolley(static_cast<std::size_t>(std::max(1, info->子弹数)));
  weapon.range = info->射程;
  // A level outside the three leaves the weapon's accuracy unchanged.
  if (int jingDu = JingDuOf(info->精度越高越准); jingDu >= 0) weapon.jingDu = jingDu;
  return weapon;
}

int WeaponSystem::JingDuOf(WeaponConfigInfo::精度 level) {
  switch (level) {
    case WeaponConfigInfo::精度::高: return 100;
    case WeaponConfigInfo::精度::中: return 90;
    case WeaponConfigInfo::精度::低: return 80;
  }
  return -1;
}

WeaponBase& WeaponConfigFile::InitWeapon(WeaponBase& weapon, WeaponType weaponType) const {
  const WeaponConfigInfo* row = GetConfigByType(weaponType);
  if (!row) {
    Log::Error("weapon table: no row for weapon type " + std::string(EnumName(weaponType)) +
               "; the weapon is left as it was");
    return weapon;
  }
  if (row->IsWithdrawn()) {
    // The weapon takes on the substitute's weaponType too, and with it that type's extras.
    row = GetConfigByType(WeaponType::速射炮);
    if (!row) Log::Error("weapon table: no 速射炮 row to stand in for a withdrawn row");
  }
  return WeaponSystem::InitWeapon(weapon, row);
}

}  // namespace rift
