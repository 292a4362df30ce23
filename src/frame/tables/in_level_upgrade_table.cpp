/*
 * Reads the six lists of in-level upgrade rows into one table and refuses rows that break the
 * table's rules. ReadInLevelUpgradeTable walks the lists in a fixed order, fills an item per row
 * and hands it to CheckRow before storing it. CheckRow depends on g_keyCheck, a process-wide
 * pointer, so the check has to be plugged in before the read for unknown keys to be caught. The
 * kind-indexed operator[] links each kind to its vector for both reading and clearing.
 */
#include "frame/tables/in_level_upgrade_table.h"

#include <set>
#include <utility>

#include "frame/tables/table_reader.h"

namespace rift {
namespace {

InUpgradeKeyCheck g_keyCheck = nullptr;

// The one key whose effect is 1 / value.
constexpr std::string_view kReciprocalKey = "每n个友方子弹消耗1个虫洞生效次数;";

// Every value a row can offer is positive: the first, and the last one
// offered (the maximum, or the first when the row offers one level only).
bool OffersOnlyPositiveValues(const InUpgradeConfigItem& item) {
  // Written as a negated comparison so that NaN is refused as well as 0 and negative values.
  if (!(item.初始值 > 0.f)) return false;
  if (item.递增值 >= 0.f) return true;
  // With a negative step the values fall towards 最大值, so the end decides: 3 with step -1 and end 1
  // passes, with end 0 it fails.
  return item.最大值 > 0.f;
}

void CheckRow(RowReader& r, const InUpgradeConfigItem& item, UpgradeItemType listKind) {
  if (item.项目 != listKind)
    r.Fail("项目", "must be " + std::string(EnumName(listKind)) + ", the kind of its list");
  if (g_keyCheck && !g_keyCheck(item.项目, item.升级描述))
    r.Fail("升级描述", "\"" + item.升级描述 + "\" is not an upgrade key of " + std::string(EnumName(item.项目)));
  if (item.升级描述 == kReciprocalKey && !OffersOnlyPositiveValues(item))
    r.Fail("初始值", "must keep every offered value above 0 for this key (its effect is 1 / value)");
}

}  // namespace

void PlugInUpgradeKeyCheck(InUpgradeKeyCheck check) { g_keyCheck = check; }

void LevelInUpgradeConfigs::Clear() {
  // Lists only kinds that own a vector, because operator[] gives null for the others and the
  // result is dereferenced unchecked.
  for (UpgradeItemType kind : {UpgradeItemType::飞机, UpgradeItemType::扰动, UpgradeItemType::反弹,
                               UpgradeItemType::消除, UpgradeItemType::瞬移, UpgradeItemType::虫洞})
    (*this)[kind]->clear();
}

const LevelInUpgradeConfigs::ItemList* LevelInUpgradeConfigs::operator[](UpgradeItemType kind) const {
  // The cast is sound because the non-const overload only picks an address and writes nothing; the
  // return type makes the list const again.
  return (*const_cast<LevelInUpgradeConfigs*>(this))[kind];
}

LevelInUpgradeConfigs::ItemList* LevelInUpgradeConfigs::operator[](UpgradeItemType kind) {
  switch (kind) {
    case UpgradeItemType::飞机: return &m_InUpgradeItemConfigs_飞机;
    case UpgradeItemType::扰动: return &m_InUpgradeItemConfigs_扰动;
    case UpgradeItemType::反弹: return &m_InUpgradeItemConfigs_反弹;
    case UpgradeItemType::消除: return &m_InUpgradeItemConfigs_湮灭;
    case UpgradeItemType::瞬移: return &m_InUpgradeItemConfigs_瞬移;
    case UpgradeItemType::虫洞: return &m_InUpgradeItemConfigs_通用虫洞;
    case UpgradeItemType::无:
    case UpgradeItemType::装备: break;
  }
  return nullptr;
}

LevelInUpgradeConfigs ReadInLevelUpgradeTable(const TableFile& file) {
  LevelInUpgradeConfigs table;
  const std::pair<const char*, UpgradeItemType> lists[] = {
      {"m_InUpgradeItemConfigs_飞机", UpgradeItemType::飞机},
      {"m_InUpgradeItemConfigs_扰动", UpgradeItemType::扰动},
      {"m_InUpgradeItemConfigs_反弹", UpgradeItemType::反弹},
      {"m_InUpgradeItemConfigs_湮灭", UpgradeItemType::消除},
      {"m_InUpgradeItemConfigs_瞬移", UpgradeItemType::瞬移},
      {"m_InUpgradeItemConfigs_通用虫洞", UpgradeItemType::虫洞},
  };
  std::set<int> ids;  // offers are looked up by ID across all six lists
  for (const auto& [name, kind] : lists) {
    // The list pointer points into the local table, which stays in place until every row is read.
    auto readItem = [&, list = table[kind], listKind = kind](RowReader& r) {
      InUpgradeConfigItem item;
      // Read first, so that later failures in this row name its ID too.
      item.ID = r.UniqueId("ID", ids);
      item.项目 = r.Enum<UpgradeItemType>("项目");
      item.升级描述 = r.String("升级描述");
      item.权重 = r.NonNegativeInt("权重");
      item.每级升级消耗 = r.NonNegativeInt("每级升级消耗");
      item.初始值 = r.Float("初始值");
      item.递增值 = r.Float("递增值");
      item.最大值 = r.Float("最大值");
      item.候补情况 = r.String("候补情况");
      item.本地化id = r.String("本地化id");
      CheckRow(r, item, listKind);
      list->push_back(std::move(item));
    };
    // The trailing space separates the list name from the row, as in "m_InUpgradeItemConfigs_飞机
    // row 3".
    ForEachRow(file, name, readItem, std::string(name) + " ");
  }
  return table;
}

}  // namespace rift
