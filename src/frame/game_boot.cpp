/*
 * Prepares the save folder and the tuning tables before the first frame, then supplies the home
 * scene's objects. BootGame turns exceptions from those two steps into a message and adds the
 * lifecycle saves only once both have succeeded. The folder has to be chosen before
 * GameRootStarter wakes, because creating the game root reads the player record from the current
 * store.
 */
#include "frame/game_boot.h"

#include <filesystem>
#include <system_error>

#include "frame/config_center.h"
#include "frame/cv_controller.h"
#include "frame/lifecycle_saves.h"
#include "frame/tables/game_tables.h"
#include "platform/assets.h"
#include "platform/game_object.h"
#include "platform/save_store.h"
#include "platform/world.h"

namespace rift {
namespace {

std::shared_ptr<const GameTables> g_tables;

// Touches the root as soon as the home scene exists, so the record is read
// and the systems start before any screen asks for them.
class GameRootStarter : public CVcontroller {
 protected:
  void Awake() override { GetArchitecture(); }
};

std::string ChooseSaveFolder(const std::string& dataDirOption) {
  std::filesystem::path folder = SaveStore::ResolveFolder(dataDirOption);
  std::error_code ec;
  // A folder that does not exist yet is accepted; only an existing path of another type is
  // refused. The error code keeps these checks from throwing.
  if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec))
    return "the data folder " + folder.string() + " is not a folder";
  SaveStore::Use(folder);
  return {};
}

}  // namespace

std::string BootGame(World& world, const std::string& dataDirOption) {
  try {
    if (std::string error = ChooseSaveFolder(dataDirOption); !error.empty()) return error;
    g_tables = std::make_shared<const GameTables>(LoadGameTables(Assets::Path("tables")));
  } catch (const std::exception& e) {
    return e.what();
  }
  world.AddModule<LifecycleSaves>();
  LifecycleSaves::InstallSignalHandlers();
  return {};
}

std::shared_ptr<const GameTables> BootTables() {
  // The loaded set is kept, so home scenes built later share the same tables.
  if (!g_tables) g_tables = std::make_shared<const GameTables>(LoadGameTables(Assets::Path("tables")));
  return g_tables;
}

void AddHomeSceneObjects(World& world) {
  GameObject* config = world.CreateGameObject("ConfigCenter");
  config->AddComponent<ConfigCenter>(BootTables());
  GameObject* root = world.CreateGameObject("GameRoot");
  root->AddComponent<GameRootStarter>();
}

}  // namespace rift
