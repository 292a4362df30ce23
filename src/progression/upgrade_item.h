#pragma once
// One offer of the upgrade screen: a skill upgrade (a row of the in-level
// upgrade table, with the levels bought so far in this play scene) or a new
// weapon (a row of the weapon table). Levels are never saved.
#include <optional>
#include <string>

#include "frame/tables/in_level_upgrade_table.h"
#include "frame/tables/weapon_table.h"

namespace rift {

struct UpgradeItem {
  explicit UpgradeItem(InUpgradeConfigItem row) : m_ItemType(row.项目), skillConfig(std::move(row)) {}
  explicit UpgradeItem(WeaponConfigInfo row) : m_ItemType(UpgradeItemType::装备), weaponConfig(std::move(row)) {}

  UpgradeItemType m_ItemType = UpgradeItemType::无;
  std::optional<InUpgradeConfigItem> skillConfig;  // skill upgrades
  int curLv = 0;                                   // levels bought so far
  std::optional<WeaponConfigInfo> weaponConfig;    // weapon offers

  bool IsWeapon() const { return m_ItemType == UpgradeItemType::装备; }
  // The value the next purchase applies: 初始值 + 递增值 x curLv (0 for a
  // weapon offer).
  float Value() const;
  // No further level may be offered. A row starting at 0 is a one-shot
  // upgrade; otherwise the maximum itself is still offered, and a negative
  // increment counts down to it.
  bool IsMaxLv() const;
  // The text shown on the offer: the weapon's description, or the key with
  // every letter n replaced by the value (a one-shot row's key unchanged).
  std::string Des() const;
  // Gold the offer costs: the row's price at every level, 30 for a weapon.
  int Price() const;

  // The general numeric format: up to 7 significant digits, no trailing
  // zeros ("10", "2.5", "12.5").
  static std::string FormatValue(float value);
};

}  // namespace rift
