#pragma once
// The permanent-upgrade table, authored in
// assets/tables/permanent_upgrades.json: one row per lasting ship bonus
// bought with diamonds between runs.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rift {

class TableFile;

struct OutUpgradeConfigItem {
  std::string 本地化id;
  std::string 项目;  // item key, one of kOutUpgradeKeys
  int 递增值 = 0;    // bonus per level
  int 花费 = 0;      // diamond price of level 1
  int 后续升级涨价 = 0;

  // The bonus a row gives at `level`.
  int GetValue(int level) const { return level * 递增值; }
  // The diamond price of buying `lv`; every level after the first costs the
  // price rise more than the one before.
  int Cost(int lv) const { return 花费 + 后续升级涨价 * (lv - 1); }
  // "current > after the purchase", e.g. "40 > 60".
  std::string GetValueDes(int level, int oldvalue) const {
    return std::to_string(oldvalue) + " > " + std::to_string(GetValue(level));
  }
};

// The four item keys the screen's rows look for.
inline constexpr std::string_view kOutUpgradeHP = "飞机基础生命值增加n";
inline constexpr std::string_view kOutUpgradeATK = "飞机基础攻击力增加n";
inline constexpr std::string_view kOutUpgradeEP = "飞机基础能量增加n";
inline constexpr std::string_view kOutUpgradeGold = "增加初始金币n";
inline constexpr std::array<std::string_view, 4> kOutUpgradeKeys{kOutUpgradeHP, kOutUpgradeATK, kOutUpgradeEP,
                                                                 kOutUpgradeGold};

struct OutUpgradeConfigFile {
  std::vector<OutUpgradeConfigItem> allItems;

  // The first row for `key`; null when the table has none.
  const OutUpgradeConfigItem* Find(std::string_view key) const {
    for (const auto& item : allItems)
      if (item.项目 == key) return &item;
    return nullptr;
  }
};

// {"allItems": [row, ...]}. Every row names one of the four keys, has a
// positive step and price, and each key has exactly one row.
OutUpgradeConfigFile ReadPermanentUpgradeTable(const TableFile& file);

}  // namespace rift
