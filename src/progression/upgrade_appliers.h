#pragma once
// The effects of the skill upgrades, one table per applier: each row of the
// in-level upgrade table names its effect by its description key, and the
// applier of the row's kind changes one value of the run model, the ship or
// the energy system. The wormhole values are copied into every wormhole at
// launch.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "frame/tables/in_level_upgrade_table.h"

namespace rift {

class Player;
class PlayerEnerySystem;
class RuntimeDataModel;
struct UpgradeItem;

// What an effect may change. The ship and the energy system may be absent
// (no run in play); an effect that needs one then changes nothing and says so.
struct UpgradeTargets {
  RuntimeDataModel& model;
  Player* player = nullptr;
  PlayerEnerySystem* energy = nullptr;
};

// Where a setting that an upgrade key sets outright stands now (the energy
// regeneration, the deflect angle, the teleport distance, the wormhole's
// uses), so an offer can say what it changes from; none for keys that add to
// something or switch a thing on, and when what holds it is not in play.
std::optional<float> CurrentSetting(const UpgradeTargets& t, std::string_view key);

// A key the strict appliers (ship and the four wormhole kinds) do not know.
class NotImplementedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Applies the effect of `item`'s key with the item's current value. The
// applier is chosen by `applier`, the kind that dispatches to it: 飞机, 扰动,
// 反弹, 消除, 瞬移 or 虫洞. The five strict appliers throw NotImplementedError
// for a key they do not know; the general wormhole applier logs it and changes
// nothing. Other kinds change nothing.
void ApplyUpgradeEffect(UpgradeItemType applier, const UpgradeItem& item, UpgradeTargets& targets);

// Whether the applier of `kind` knows `key` (the table's check at start-up).
bool IsKnownUpgradeKey(UpgradeItemType kind, std::string_view key);

}  // namespace rift
