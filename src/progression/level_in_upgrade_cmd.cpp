/*
 * Carries out one purchase in a fixed order: check the offer and the gold, apply the offer through
 * LevelInUpgradeSystem, take the price, then record it for the run. An early return leaves result
 * false and the gold untouched.
 */
#include "progression/level_in_upgrade_cmd.h"

#include "frame/run_queries.h"
#include "frame/run_record.h"
#include "frame/runtime_data_model.h"
#include "frame/tables/weapon_table.h"
#include "platform/log.h"
#include "progression/level_in_upgrade_system.h"

namespace rift {

void LevelInUpgradeCmd::OnExecute() {
  result = false;
  LevelInUpgradeSystem* system = LevelInUpgradeSystem::instance();
  if (!upgradeItem || !system) {
    if (upgradeItem) Log::Warning("no in-level upgrade system in play: nothing bought");
    return;
  }
  const int gold = SendQuery(GoldQuery());
  auto& model = *GetModel<RuntimeDataModel>();
  if (upgradeItem->IsWeapon()) {
    if (gold < WeaponConfigInfo::COSTGOLD) return;
    system->ApplyItem(*upgradeItem);
    model.Gold.Value(gold - WeaponConfigInfo::COSTGOLD);
    result = true;
    RunRecord::Latest().AddPurchase(
        {"装备", std::string(EnumName(upgradeItem->weaponConfig->武器类型)), 1}, WeaponConfigInfo::COSTGOLD);
    return;
  }
  if (!upgradeItem->skillConfig) return;
  const int price = upgradeItem->skillConfig->每级升级消耗;  // read before the level rises
  if (gold < price) return;
  system->ApplyItem(*upgradeItem);
  // Reads the gold again, so a change the upgrade itself made to it is kept.
  model.Gold.Value(model.Gold.Value() - price);
  result = true;
  // curLv has already risen here: an upgrade bought at 1 is recorded as 2.
  RunRecord::Latest().AddPurchase({std::string(EnumName(upgradeItem->m_ItemType)),
                                   upgradeItem->skillConfig->升级描述, upgradeItem->curLv},
                                  price);
}

}  // namespace rift
