/*
 * Builds offers from the upgrade and weapon tables, draws from them and applies the one that is
 * bought. The lists are filled lazily by EnsureCatalogue, which the draws and the lookup by ID
 * call first, so they work even before Start has run. A draw fills the shared candidates_ list,
 * strikes out what may not be offered and returns a pointer into the catalogue. ApplyItem then
 * takes that same object and raises its level, which is how a purchase affects later draws. The
 * effects themselves lie in the appliers, reached through ApplyWith.
 */
#include "progression/level_in_upgrade_system.h"

#include <string>

#include "combat/player.h"
#include "combat/player_enery_system.h"
#include "frame/player_data.h"
#include "frame/runtime_data_model.h"
#include "platform/log.h"
#include "platform/random.h"
#include "progression/upgrade_appliers.h"
#include "weapons/player_weapon.h"

namespace rift {
namespace {

void AddTo(BindableProperty<float>& counter, int amount) {
  counter.Value(counter.Value() + static_cast<float>(amount));
}

// The type of the weapon the ship holds in a slot, if any.
std::optional<WeaponType> HeldWeaponType(PlayerWeaponType slot) {
  // Without a ship, or with an empty slot, there is no held type, and GetWeapon then excludes
  // nothing.
  const Player* ship = Player::instance.get();
  if (!ship) return std::nullopt;
  // Every slot other than the first two falls through to the wormhole weapon. GetWeapon turns
  // unknown slots away before it asks.
  const Handle<PlayerWeapon>* held = slot == PlayerWeaponType::主武器     ? &ship->mainWeapon
                                     : slot == PlayerWeaponType::特殊武器 ? &ship->finalWeapon
                                                                           : &ship->wormholeWeapon;
  if (const PlayerWeapon* weapon = held->get()) return weapon->weaponType;
  return std::nullopt;
}

}  // namespace

LevelInUpgradeSystem::LevelInUpgradeSystem(const rift::LevelInUpgradeConfigs& upgrades,
                                           const WeaponConfigFile& weapons)
    : LevelInUpgradeConfigs(&upgrades), weaponConfigInfos(&weapons) {}

LevelInUpgradeSystem::~LevelInUpgradeSystem() = default;

LevelInUpgradeSystem* LevelInUpgradeSystem::instance() { return instance_.get(); }

void LevelInUpgradeSystem::Awake() { instance_ = this; }

void LevelInUpgradeSystem::OnDestroy() {
  // Cleared only while it still names this object: if another system has already claimed the
  // handle in its Awake, that claim must stand.
  if (instance_ == this) instance_.reset();
}

void LevelInUpgradeSystem::Start() {
  instance_ = this;
  EnsureCatalogue();
}

RuntimeDataModel& LevelInUpgradeSystem::Model() {
  if (!runtimeDataModel) runtimeDataModel = GetModel<RuntimeDataModel>();
  return *runtimeDataModel;
}

void LevelInUpgradeSystem::EnsureCatalogue() {
  // The lists are filled by appending, so a second pass would put every offer in twice and split
  // its level between two objects.
  if (built_) return;
  built_ = true;
  Model();
  // Two pairs differ in name: kind 消除 fills items_湮灭, and kind 虫洞 fills items_通用虫洞, the list
  // shared by the four wormhole draws.
  const std::pair<UpgradeItemType, ItemList*> lists[] = {
      {UpgradeItemType::飞机, &items_飞机}, {UpgradeItemType::扰动, &items_扰动},
      {UpgradeItemType::反弹, &items_反弹}, {UpgradeItemType::消除, &items_湮灭},
      {UpgradeItemType::瞬移, &items_瞬移}, {UpgradeItemType::虫洞, &items_通用虫洞},
  };
  for (const auto& [kind, items] : lists)
    for (const InUpgradeConfigItem& row : *(*LevelInUpgradeConfigs)[kind])
      items->push_back(std::make_unique<UpgradeItem>(row));
  for (const WeaponConfigInfo& row : weaponConfigInfos->allWeaponCfgs) {
    if (row.IsWithdrawn()) continue;
    ItemList* items = row.装备种类 == PlayerWeaponType::主武器     ? &items_主武器
                      : row.装备种类 == PlayerWeaponType::特殊武器 ? &items_终极武器
                      : row.装备种类 == PlayerWeaponType::虫洞武器 ? &items_虫洞武器
                                                                    : nullptr;
    // A row for some other slot has no list and is left out. Each offer has its own allocation, so
    // pointers handed out stay valid when a list grows.
    if (items) items->push_back(std::make_unique<UpgradeItem>(row));
  }
}

// ---- Draws ----

UpgradeItem* LevelInUpgradeSystem::GetUpgradeItem(UpgradeItemType kind) {
  EnsureCatalogue();
  candidates_.clear();
  auto take = [this](const ItemList& items) {
    for (const auto& item : items) candidates_.push_back(item.get());
  };
  // The general wormhole offers are the same objects in all four wormhole draws, so a level bought
  // through one kind counts in the others too.
  switch (kind) {
    case UpgradeItemType::飞机: take(items_飞机); break;
    case UpgradeItemType::扰动: take(items_扰动); take(items_通用虫洞); break;
    case UpgradeItemType::反弹: take(items_反弹); take(items_通用虫洞); break;
    case UpgradeItemType::消除: take(items_湮灭); take(items_通用虫洞); break;
    case UpgradeItemType::瞬移: take(items_瞬移); take(items_通用虫洞); break;
    default: return nullptr;
  }
  // Empty before the filter means the tables gave this kind no offers, which is logged as an
  // error. Empty after it only means that everything is at its top level.
  if (candidates_.empty()) {
    Log::Error("没有未升级:" + std::string(EnumName(kind)));
    return nullptr;
  }
  // Filtering comes before the weights are summed, so an offer at its top level takes no share of
  // the roulette.
  std::erase_if(candidates_, [](const UpgradeItem* item) {
    if (!item->IsMaxLv()) return false;
    Log::Info("排除已满级的升级:" + item->skillConfig->升级描述);
    return true;
  });
  if (candidates_.empty()) return nullptr;

  // Roulette over the cumulative weights: the first whose running total
  // exceeds r. With every weight 0 the first candidate is taken.
  long long total = 0;
  for (const UpgradeItem* item : candidates_) total += item->skillConfig->权重;
  const int r = total > 0 ? Random::Range(0, static_cast<int>(total)) : 0;
  std::size_t chosen = 0;
  long long running = 0;
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    running += candidates_[i]->skillConfig->权重;
    // With weights 10, 30 and 60, r runs from 0 to 99: r = 9 gives index 0, r = 10 gives index 1
    // (40 > 10) and r = 40 gives index 2. The strict comparison gives each offer exactly as many
    // values of r as its weight, and a weight of 0 none while the total is positive.
    if (running > r) {
      chosen = i;
      break;
    }
  }
  UpgradeItem* item = candidates_[chosen];
  Log::Info("轮盘选择随机数" + std::to_string(r) + ",选中" + std::to_string(chosen) + ":" +
            item->skillConfig->升级描述);
  return item;
}

UpgradeItem* LevelInUpgradeSystem::GetWeapon(PlayerWeaponType slot) {
  EnsureCatalogue();
  const ItemList* items = slot == PlayerWeaponType::主武器     ? &items_主武器
                          : slot == PlayerWeaponType::特殊武器 ? &items_终极武器
                          : slot == PlayerWeaponType::虫洞武器 ? &items_虫洞武器
                                                                : nullptr;
  if (!items) return nullptr;
  candidates_.clear();
  for (const auto& item : *items) candidates_.push_back(item.get());
  // The weapon already in the slot is not offered for it.
  if (const std::optional<WeaponType> held = HeldWeaponType(slot)) {
    auto same = std::find_if(candidates_.begin(), candidates_.end(),
                             [&](const UpgradeItem* c) { return c->weaponConfig->武器类型 == *held; });
    if (same != candidates_.end()) candidates_.erase(same);
  }
  // The held weapon may have been the slot's last candidate, and the index below needs at least
  // one.
  if (candidates_.empty()) return nullptr;
  return candidates_[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates_.size())))];
}

UpgradeItem* LevelInUpgradeSystem::GetUpgradeItemById(int id) {
  EnsureCatalogue();
  // Only the skill lists are searched. Their offers come from upgrade rows, so skillConfig is read
  // unchecked; offers at their top level are found as well.
  for (const ItemList* items : {&items_飞机, &items_通用虫洞, &items_瞬移, &items_反弹, &items_扰动, &items_湮灭})
    for (const auto& item : *items)
      if (item->skillConfig->ID == id) return item.get();
  return nullptr;
}

// ---- Purchases ----

void LevelInUpgradeSystem::ApplyItem(UpgradeItem& item) {
  // A weapon is equipped and the method returns, so neither the daily gold counters nor curLv
  // change.
  if (item.IsWeapon()) {
    if (!item.weaponConfig || item.weaponConfig->武器类型 == WeaponType::无) return;
    if (Player* ship = Player::instance.get()) ship->EquipWeapon(&*item.weaponConfig);
    else Log::Warning("装备 " + item.weaponConfig->本地化id + ": no ship in play");
    return;
  }
  if (!item.skillConfig) return;
  const InUpgradeConfigItem& row = *item.skillConfig;
  Log::Info("skillid:" + std::to_string(row.ID) + " 升级前:" + UpgradeItem::FormatValue(item.Value()));
  PlayerData& record = *GetModel<PlayerData>();
  switch (row.项目) {
    case UpgradeItemType::飞机:
      ApplyItem_飞机(item);
      AddTo(record.GoldOnFeiJiToday, row.每级升级消耗);
      break;
    case UpgradeItemType::扰动:
    case UpgradeItemType::反弹:
    case UpgradeItemType::消除:
    case UpgradeItemType::瞬移:
    case UpgradeItemType::虫洞:
      // The five wormhole kinds have separate appliers but share one daily gold counter, unlike 飞机
      // with its own.
      if (row.项目 == UpgradeItemType::扰动) ApplyItem_扰动(item);
      else if (row.项目 == UpgradeItemType::反弹) ApplyItem_反弹(item);
      else if (row.项目 == UpgradeItemType::消除) ApplyItem_湮灭(item);
      else if (row.项目 == UpgradeItemType::瞬移) ApplyItem_瞬移(item);
      else ApplyItem_通用虫洞(item);
      // Counted once the effect took: a key the applier refuses takes no
      // gold, so a daily mission must not count it as spent.
      AddTo(record.GoldOnWormholeToday, row.每级升级消耗);
      break;
    default: break;
  }
  // Raised last, so the applier works with the level held before the purchase, and the log line
  // below shows the value after it.
  item.curLv += 1;
  Log::Info(std::to_string(row.ID) + ":升级后:" + UpgradeItem::FormatValue(item.Value()));
}

std::optional<float> LevelInUpgradeSystem::CurrentSettingOf(const UpgradeItem& item) {
  if (!item.skillConfig) return std::nullopt;
  // The ship is looked up at each call and may be null here. The setting is found by the row's
  // 升级描述, which serves as a key as well as log text.
  UpgradeTargets targets{Model(), Player::instance.get(), GetSystem<PlayerEnerySystem>().get()};
  return CurrentSetting(targets, item.skillConfig->升级描述);
}

void LevelInUpgradeSystem::ApplyWith(UpgradeItemType applier, UpgradeItem& item) {
  UpgradeTargets targets{Model(), Player::instance.get(), GetSystem<PlayerEnerySystem>().get()};
  ApplyUpgradeEffect(applier, item, targets);
}

void LevelInUpgradeSystem::ApplyItem_飞机(UpgradeItem& item) { ApplyWith(UpgradeItemType::飞机, item); }
void LevelInUpgradeSystem::ApplyItem_扰动(UpgradeItem& item) { ApplyWith(UpgradeItemType::扰动, item); }
void LevelInUpgradeSystem::ApplyItem_反弹(UpgradeItem& item) { ApplyWith(UpgradeItemType::反弹, item); }
void LevelInUpgradeSystem::ApplyItem_湮灭(UpgradeItem& item) { ApplyWith(UpgradeItemType::消除, item); }
void LevelInUpgradeSystem::ApplyItem_瞬移(UpgradeItem& item) { ApplyWith(UpgradeItemType::瞬移, item); }
void LevelInUpgradeSystem::ApplyItem_通用虫洞(UpgradeItem& item) { ApplyWith(UpgradeItemType::虫洞, item); }

}  // namespace rift
