/*
 * Shares one set of tuning tables through a single centre. Both the centre's creation and a lookup
 * that has to search end in Adopt, which records the centre and keeps its object across scene
 * loads, so it does not matter which happens first.
 */
#include "frame/config_center.h"

#include "platform/game_object.h"
#include "platform/world.h"

namespace rift {
namespace {
// Replaces null with an empty set, since the constructor dereferences the result to bind its table
// references.
std::shared_ptr<const GameTables> OrEmpty(std::shared_ptr<const GameTables> tables) {
  return tables ? std::move(tables) : std::make_shared<const GameTables>();
}
}  // namespace

ConfigCenter::ConfigCenter(std::shared_ptr<const GameTables> tables)
    : tables_(OrEmpty(std::move(tables))),
      BulletConfigModel(tables_->BulletConfigModel),
      LevelConfigInfos(tables_->LevelConfigInfos),
      WeaponConfigFile(tables_->WeaponConfigFile),
      MissionItemConfigFile(tables_->MissionItemConfigFile),
      LevelInUpgradeConfigs(tables_->LevelInUpgradeConfigs),
      OutUpgradeConfigFile(tables_->OutUpgradeConfigFile) {}

void ConfigCenter::Adopt(ConfigCenter* centre) {
  instance = centre;
  centre->world().DontDestroyOnLoad(centre->gameObject());
}

ConfigCenter* ConfigCenter::Instance() {
  // A centre awaiting destruction is passed over and the loaded scenes are searched instead.
  if (ConfigCenter* live = instance.get(); live && !live->gameObject()->destroyPending()) return live;
  if (!World::HasCurrent()) return nullptr;
  ConfigCenter* found = World::Current().FindObjectOfType<ConfigCenter>();
  if (found) Adopt(found);
  return found;
}

void ConfigCenter::Awake() {
  ConfigCenter* live = instance.get();
  if (live && live != this && !live->gameObject()->destroyPending()) {
    world().Destroy(gameObject());
    return;
  }
  Adopt(this);
}

void ConfigCenter::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

}  // namespace rift
