#pragma once
// A play scene for the in-level upgrade tests: the root, the ship in a run
// that has started (so the energy system is registered), and an upgrade
// system over tables the test writes or the shipped ones.
#include <deque>
#include <string>

#include "combat/player_enery_system.h"
#include "levels/play_fixture.h"
#include "progression/level_in_upgrade_system.h"

namespace rift::testing {

class UpgradeTest : public PlayTest {
 protected:
  // A skill row; its price is 10 unless given.
  static InUpgradeConfigItem Row(int id, UpgradeItemType kind, std::string key, float initial, float increment,
                                 float maximum, int weight = 1, int price = 10) {
    InUpgradeConfigItem row;
    row.ID = id;
    row.项目 = kind;
    row.升级描述 = std::move(key);
    row.权重 = weight;
    row.每级升级消耗 = price;
    row.初始值 = initial;
    row.递增值 = increment;
    row.最大值 = maximum;
    return row;
  }
  static WeaponConfigInfo Weapon(int id, WeaponType type, PlayerWeaponType slot) {
    WeaponConfigInfo row;
    row.id = id;
    row.武器类型 = type;
    row.装备种类 = slot;
    row.描述 = "weapon " + std::to_string(id);
    return row;
  }

  // The ship in a started run, past its first frame.
  Player* StartShip() {
    AddPools();
    AddShip();
    Frames(1);
    return ship;
  }
  // An upgrade system over the given tables (kept by the fixture), past its
  // first frame.
  LevelInUpgradeSystem* AddSystem(LevelInUpgradeConfigs upgrades, WeaponConfigFile weapons = {}) {
    const auto& u = upgradeTables.emplace_back(std::move(upgrades));
    const auto& w = weaponTables.emplace_back(std::move(weapons));
    system = Make("LevelInUpgradeSystem")->AddComponent<LevelInUpgradeSystem>(u, w);
    Frames(1);
    return system;
  }
  LevelInUpgradeSystem* AddShippedSystem() {
    return AddSystem(Tables().LevelInUpgradeConfigs, Tables().WeaponConfigFile);
  }
  PlayerEnerySystem& Energy() { return *Root().GetSystem<PlayerEnerySystem>(); }

  std::deque<LevelInUpgradeConfigs> upgradeTables;
  std::deque<WeaponConfigFile> weaponTables;
  LevelInUpgradeSystem* system = nullptr;
};

}  // namespace rift::testing
