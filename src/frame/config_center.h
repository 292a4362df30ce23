#pragma once
// The single holder of the six tuning tables. It lives in the home scene,
// survives scene loads, and a later copy (the home scene loads again after
// every run) removes its own object when it is created.
#include <memory>

#include "frame/tables/game_tables.h"
#include "platform/component.h"
#include "platform/object.h"

namespace rift {

class ConfigCenter : public Component {
  // Declared first: the table members below refer into it.
  std::shared_ptr<const GameTables> tables_;

 public:
  // Null tables stand for six empty ones.
  explicit ConfigCenter(std::shared_ptr<const GameTables> tables);

  // The live centre; found among the loaded scenes on first use. Null when
  // there is none.
  static ConfigCenter* Instance();

  const rift::BulletConfigModel& BulletConfigModel;
  const rift::LevelConfigInfos& LevelConfigInfos;
  const rift::WeaponConfigFile& WeaponConfigFile;
  const rift::MissionItemConfigFile& MissionItemConfigFile;
  const rift::LevelInUpgradeConfigs& LevelInUpgradeConfigs;
  const rift::OutUpgradeConfigFile& OutUpgradeConfigFile;

  const std::shared_ptr<const GameTables>& tables() const { return tables_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static void Adopt(ConfigCenter* centre);
  static inline Handle<ConfigCenter> instance;
};

}  // namespace rift
