#pragma once
// The catalogue of in-level upgrades for the current play scene. On its first
// frame it turns the in-level upgrade table into offers (UpgradeItem), and
// the weapon table's rows that are not withdrawn into weapon offers by slot.
// It draws skill upgrades by weighted roulette among those below their top
// level, draws weapon offers, finds an offer by id, and applies a bought
// offer: a weapon is equipped, a skill upgrade goes to the applier of its
// kind and rises one level. Offers and their levels live as long as the play
// scene.
#include <memory>
#include <optional>
#include <vector>

#include "frame/cv_controller.h"
#include "frame/tables/in_level_upgrade_table.h"
#include "frame/tables/weapon_table.h"
#include "frame/weapon_kinds.h"
#include "platform/object.h"
#include "progression/upgrade_item.h"

namespace rift {

class RuntimeDataModel;

class LevelInUpgradeSystem : public CVcontroller {
 public:
  using UpgradeItem = rift::UpgradeItem;
  using ItemList = std::vector<std::unique_ptr<UpgradeItem>>;

  // Both tables must outlive the component (the configuration centre's do).
  LevelInUpgradeSystem(const rift::LevelInUpgradeConfigs& upgrades, const WeaponConfigFile& weapons);
  ~LevelInUpgradeSystem() override;

  // The system of the loaded play scene, or null.
  static LevelInUpgradeSystem* instance();

  // Weighted draw of a skill upgrade of kind 飞机, or of a wormhole kind
  // (扰动, 反弹, 消除, 瞬移: that kind's upgrades and the general wormhole
  // ones); null for other kinds, an empty catalogue or all at their top level.
  UpgradeItem* GetUpgradeItem(UpgradeItemType kind);
  UpgradeItem* GetUpgradeItem(int kind) { return GetUpgradeItem(static_cast<UpgradeItemType>(kind)); }
  // Uniform draw of a weapon offer for a slot, never the weapon the ship
  // holds there; null for other slots or when nothing is left.
  UpgradeItem* GetWeapon(PlayerWeaponType slot);
  // The skill upgrade whose row has this ID, or null.
  UpgradeItem* GetUpgradeItemById(int id);
  // Applies a purchase. A key its strict applier does not know throws
  // NotImplementedError before the level rises.
  void ApplyItem(UpgradeItem& item);
  // What the setting the offer changes stands at now, where it has one.
  std::optional<float> CurrentSettingOf(const UpgradeItem& item);

  std::shared_ptr<RuntimeDataModel> runtimeDataModel;  // fetched on the first frame
  const rift::LevelInUpgradeConfigs* LevelInUpgradeConfigs;
  ItemList items_飞机, items_通用虫洞, items_扰动, items_反弹, items_湮灭, items_瞬移;
  ItemList items_主武器, items_终极武器, items_虫洞武器;
  const WeaponConfigFile* weaponConfigInfos;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Builds the catalogue once: on the first frame, or at the first question
  // asked before it.
  void EnsureCatalogue();
  void ApplyItem_飞机(UpgradeItem& item);
  void ApplyItem_扰动(UpgradeItem& item);
  void ApplyItem_反弹(UpgradeItem& item);
  void ApplyItem_湮灭(UpgradeItem& item);
  void ApplyItem_瞬移(UpgradeItem& item);
  void ApplyItem_通用虫洞(UpgradeItem& item);
  void ApplyWith(UpgradeItemType applier, UpgradeItem& item);
  RuntimeDataModel& Model();

  bool built_ = false;
  std::vector<UpgradeItem*> candidates_;  // reused by the draws
  static inline Handle<LevelInUpgradeSystem> instance_;
};

}  // namespace rift
