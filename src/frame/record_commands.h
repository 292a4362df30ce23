#pragma once
// Commands that keep the run's statistics and the daily damage counters.
#include "frame/weapon_kinds.h"
#include "platform/architecture.h"

namespace rift {

// One more enemy killed in this run.
class KillEnemyCmd : public AbstractCommand {
 protected:
  void OnExecute() override;
};

// Damage dealt by the player's bullets. Main-weapon damage counts for the
// run and the day and charges the special weapon; special-weapon damage
// counts for the day only; wormhole damage is not recorded.
class RecordPlayerOutPutCmd : public AbstractCommand {
 public:
  // The damage is truncated toward zero: 12.9 records 12.
  RecordPlayerOutPutCmd(rift::PlayerWeaponType playerWeaponType, rift::WeaponType weaponType, float finalAtkValue)
      : PlayerWeaponType(playerWeaponType), WeaponType(weaponType), FinalAtkValue(static_cast<int>(finalAtkValue)) {}

  rift::PlayerWeaponType PlayerWeaponType;
  rift::WeaponType WeaponType;
  int FinalAtkValue;

 protected:
  void OnExecute() override;
};

// The level's progress: set to `value`, or raised by it when `isAdded`.
class SetLevelJinDuCmd : public AbstractCommand {
 public:
  SetLevelJinDuCmd(float amount, bool added) : value(amount), isAdded(added) {}
  float value;
  bool isAdded;

 protected:
  void OnExecute() override;
};

}  // namespace rift
