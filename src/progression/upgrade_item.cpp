/*
 * Works out an offer's value, limit, text and price from its table row and the levels bought so
 * far, all computed on request.
 */
#include "progression/upgrade_item.h"

#include <cstdio>

namespace rift {

float UpgradeItem::Value() const {
  if (!skillConfig) return 0.f;
  return skillConfig->初始值 + skillConfig->递增值 * static_cast<float>(curLv);
}

bool UpgradeItem::IsMaxLv() const {
  if (!skillConfig) return false;
  const InUpgradeConfigItem& row = *skillConfig;
  // A row starting at 0 is finished after one purchase, whatever its maximum says.
  if (row.初始值 == 0.f && curLv == 1) return true;
  const float v = Value();
  // Starting at 10 with step 5 and maximum 20, curLv 2 gives 20 and is still offered; curLv 3
  // gives 25 and is not.
  return row.递增值 > 0.f ? v > row.最大值 : v < row.最大值;
}

std::string UpgradeItem::Des() const {
  if (weaponConfig && IsWeapon()) return weaponConfig->描述;
  if (!skillConfig) return {};
  if (skillConfig->初始值 == 0.f) return skillConfig->升级描述;
  const std::string value = FormatValue(Value());
  std::string out;
  for (char c : skillConfig->升级描述) {
    // Going byte by byte is fine for UTF-8, where no part of a Chinese character equals 'n'.
    if (c == 'n') out += value;
    else out += c;
  }
  return out;
}

int UpgradeItem::Price() const {
  if (IsWeapon()) return WeaponConfigInfo::COSTGOLD;
  return skillConfig ? skillConfig->每级升级消耗 : 0;
}

std::string UpgradeItem::FormatValue(float value) {
  char text[32];
  const int n = std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return std::string(text, n > 0 ? static_cast<std::size_t>(n) : 0u);
}

}  // namespace rift
