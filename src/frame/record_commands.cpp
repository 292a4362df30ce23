/*
 * Turns kills and player hits into counters on the run model and the player record. Each command
 * looks its models up when it executes and writes through their bindables. A main-weapon hit goes
 * on to send a charge command.
 */
#include "frame/record_commands.h"

#include <string>

#include "frame/economy_commands.h"
#include "frame/player_data.h"
#include "frame/runtime_data_model.h"
#include "frame/saturating.h"
#include "platform/log.h"

namespace rift {
namespace {
// Stops at the int limit: 2147483640 plus 10 gives 2147483647 instead of overflowing.
void Add(BindableProperty<int>& counter, int amount) { counter.Value(SaturatingAdd(counter.Value(), amount)); }
}  // namespace

void KillEnemyCmd::OnExecute() { Add(GetModel<RuntimeDataModel>()->EnemyKilled, 1); }

void RecordPlayerOutPutCmd::OnExecute() {
  const int a = FinalAtkValue;
  if (PlayerWeaponType == rift::PlayerWeaponType::特殊武器) {
    Log::Info("记录输出" + std::to_string(a));
    Add(GetModel<PlayerData>()->AnyFinWeaponOutputToday, a);
    return;
  }
  // Damage without a slot (`none`) stops here too, so it neither counts nor charges.
  if (PlayerWeaponType != rift::PlayerWeaponType::主武器) return;

  auto model = GetModel<RuntimeDataModel>();
  auto record = GetModel<PlayerData>();
  Add(model->PlayerMWOutPut, a);
  Add(record->AnyMainWeaponOutputToday, a);
  if (WeaponType == rift::WeaponType::导弹) Add(record->MissleWeaponOutputToday, a);
  else if (WeaponType == rift::WeaponType::速射炮) Add(record->JiQiangOutputToday, a);
  // A hit for exactly the ship's attack adds MainWeaponChargeNum points.
  const float share = static_cast<float>(a) / static_cast<float>(model->PlayerATK.Value());
  // With attack 100 and 9 points, a hit for 50 sends 4.5; dividing as ints would have made the
  // share 0.
  SendCommand(AddPlayerChargeCmd(model->MainWeaponChargeNum.Value() * share));
}

void SetLevelJinDuCmd::OnExecute() {
  auto& progress = GetModel<RuntimeDataModel>()->levelJinDu;
  progress.Value(isAdded ? progress.Value() + value : value);
}

}  // namespace rift
