/*
 * Applies gains and costs by reading a bindable's current value and setting the new one. Gold,
 * energy and charge live in the run model, diamonds and the daily counters in the player record.
 * Gold and diamond sums go through saturating helpers, and costs leave the daily counters alone,
 * so those count income rather than the balance.
 */
#include "frame/economy_commands.h"

#include <algorithm>

#include "frame/player_data.h"
#include "frame/runtime_data_model.h"
#include "frame/saturating.h"

namespace rift {

void AddGoldCmd::OnExecute() {
  auto& gold = GetModel<RuntimeDataModel>()->Gold;
  gold.Value(SaturatingAdd(gold.Value(), value));
  auto& today = GetModel<PlayerData>()->GoldToday;
  today.Value(SaturatingAdd(today.Value(), value));
}

void CostGoldCmd::OnExecute() {
  auto& gold = GetModel<RuntimeDataModel>()->Gold;
  gold.Value(SaturatingSub(gold.Value(), value));
}

void AddDiamondCmd::OnExecute() {
  auto record = GetModel<PlayerData>();
  record->diamond.Value(SaturatingAdd(record->diamond.Value(), value));
  record->DiamondByMissionToday.Value(SaturatingAdd(record->DiamondByMissionToday.Value(), value));
}

void CostDiamondCmd::OnExecute() {
  auto& diamond = GetModel<PlayerData>()->diamond;
  diamond.Value(SaturatingSub(diamond.Value(), value));
}

void AddEnergyCmd::OnExecute() {
  auto model = GetModel<RuntimeDataModel>();
  // A zero part is skipped and sets nothing. With energy 20 and a maximum of 100, a fixed 10 and a
  // fraction of 0.5 give 30, then 80.
  if (epcost != 0.f) model->PlayerEP.Value(model->PlayerEP.Value() + epcost);
  if (pct != 0.f) model->PlayerEP.Value(model->PlayerEP.Value() + pct * static_cast<float>(model->PlayerMaxEP.Value()));
}

void AddPlayerChargeCmd::OnExecute() {
  auto model = GetModel<RuntimeDataModel>();
  auto& charge = model->PlayerFinalWeaponCharge;
  // From 95, a gain of 10 sets 105 first and then 100.
  charge.Value(charge.Value() + v);
  charge.Value(std::clamp(charge.Value(), 0.f, 100.f));
}

}  // namespace rift
