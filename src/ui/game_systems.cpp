/*
 * Connects the lower parts of the game to each other through function slots, so that they need not
 * include one another. It only stores callbacks: systems are created later, when the frame runs
 * the start-up and per-run plugs.
 */
#include "ui/game_systems.h"

#include <memory>

#include "buffs/buff_system.h"
#include "buffs/fu_shi_buff.h"
#include "buffs/slow_buff.h"
#include "characters/chara_status.h"
#include "characters/enemy_roster.h"
#include "characters/hit_numbers.h"
#include "combat/player.h"
#include "combat/player_enery_system.h"
#include "frame/system_plugs.h"
#include "frame/tables/in_level_upgrade_table.h"
#include "levels/level_mgr.h"
#include "missions/mission_board.h"
#include "progression/upgrade_appliers.h"
#include "weapons/bullet_kinds.h"
#include "weapons/pool_mgr.h"
#include "wormholes/i_wormhole_ship.h"
#include "wormholes/wormhole_classes.h"

namespace rift {

void PlugInGameSystems() {
  SystemPlugs& plugs = GameSystemPlugs();
  // The list is assigned, not appended to, so a second call does not register the systems twice.
  plugs.atStartUp = {
      [](IArchitecture& root) { root.RegisterSystem(std::make_shared<BuffSystem>()); },
      [](IArchitecture& root) { root.RegisterSystem(std::make_shared<MissionBoard>()); },
  };
  plugs.perRun = [](IArchitecture& root) -> std::shared_ptr<void> {
    // The old energy system is retired before its successor is registered, then returned so the
    // caller can keep it alive; on the first run the result is null.
    std::shared_ptr<PlayerEnerySystem> previous = root.GetSystem<PlayerEnerySystem>();
    if (previous) previous->Retire();
    root.RegisterSystem(std::make_shared<PlayerEnerySystem>());
    return previous;
  };
  CharaStatus().isCorroded = &BuffSystem::HasBuff<FuShiBuff>;
  CharaStatus().isSlowed = &BuffSystem::HasBuff<SlowBuff>;
  HitNumbers().damage = &PoolMgr::ShowDamageOver;
  HitNumbers().heal = &PoolMgr::ShowHealOver;
  // The level manager is looked up at each call, since it belongs to a scene and may be replaced
  // or absent.
  IEnemyRoster::PlugIn([]() -> IEnemyRoster* { return LevelMgr::Instance(); });
  PlugInUpgradeKeyCheck(&IsKnownUpgradeKey);
  IWormholeShip::PlugIn([]() -> IWormholeShip* { return Player::instance.get(); });
  PlugInWormholeClasses(&AddWormholeClass);
}

}  // namespace rift
