#pragma once
// Buys one offer of the upgrade screen with the run's gold: a skill upgrade
// costs its row's price at every level, a weapon 30. The offer is applied
// first and the gold taken after, so an offer that cannot be applied costs
// nothing. The result says whether it was bought.
#include "platform/architecture.h"

namespace rift {

struct UpgradeItem;

class LevelInUpgradeCmd : public AbstractCommand {
 public:
  explicit LevelInUpgradeCmd(rift::UpgradeItem* item) : upgradeItem(item) {}

  rift::UpgradeItem* upgradeItem;
  bool result = false;  // set by the execution: true when bought

 protected:
  void OnExecute() override;
};

}  // namespace rift
