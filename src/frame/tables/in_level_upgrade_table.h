#pragma once
// The in-level upgrade table: six lists of skill-upgrade rows, authored in
// assets/tables/in_level_upgrades.json.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/enum_names.h"

namespace rift {

class TableFile;

enum class UpgradeItemType : std::int32_t { 无 = 0, 飞机 = 1, 扰动 = 2, 反弹 = 3, 消除 = 4, 瞬移 = 5, 装备 = 6, 虫洞 = 7 };

template <>
struct EnumNames<UpgradeItemType> {
  static constexpr std::array<std::string_view, 8> names{"无", "飞机", "扰动", "反弹", "消除", "瞬移", "装备", "虫洞"};
};

struct InUpgradeConfigItem {
  int ID = 0;
  UpgradeItemType 项目 = UpgradeItemType::无;
  std::string 升级描述;  // description template; also the key of the effect
  int 权重 = 0;
  int 每级升级消耗 = 0;
  float 初始值 = 0.f;
  float 递增值 = 0.f;
  float 最大值 = 0.f;
  std::string 候补情况;
  std::string 本地化id;

  bool operator==(const InUpgradeConfigItem& other) const { return ID == other.ID; }
};

struct LevelInUpgradeConfigs {
  using ItemList = std::vector<InUpgradeConfigItem>;

  std::vector<InUpgradeConfigItem> m_InUpgradeItemConfigs_飞机;
  std::vector<InUpgradeConfigItem> m_InUpgradeItemConfigs_扰动;
  std::vector<InUpgradeConfigItem> m_InUpgradeItemConfigs_反弹;
  std::vector<InUpgradeConfigItem> m_InUpgradeItemConfigs_湮灭;
  std::vector<InUpgradeConfigItem> m_InUpgradeItemConfigs_瞬移;
  std::vector<InUpgradeConfigItem> m_InUpgradeItemConfigs_通用虫洞;

  void Clear();
  // The list of a kind: 飞机, 扰动, 反弹, 消除 (the 湮灭 list), 瞬移 and 虫洞
  // (the 通用虫洞 list); null for any other kind.
  const ItemList* operator[](UpgradeItemType kind) const;
  ItemList* operator[](UpgradeItemType kind);
};

// Whether the effect code knows the description key `key` for rows of
// `kind`. The effects live a floor above the tables; the shell plugs the
// check in (PlugInGameSystems) before the tables are read, and a table read
// without it takes every key.
using InUpgradeKeyCheck = bool (*)(UpgradeItemType kind, std::string_view key);
void PlugInUpgradeKeyCheck(InUpgradeKeyCheck check);

// {"m_InUpgradeItemConfigs_飞机": [row, ...], ... all six lists}. A row's
// 项目 must be its list's kind and its 升级描述 a key the effects know; the
// key "每n个友方子弹消耗1个虫洞生效次数;" divides by its value, so none of its
// values may be 0 or below.
LevelInUpgradeConfigs ReadInLevelUpgradeTable(const TableFile& file);

}  // namespace rift
