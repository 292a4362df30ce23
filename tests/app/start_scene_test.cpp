// Where the program starts for --scene: the play scene is reached through
// the home scene, whose update hub and game root a run needs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/options.h"
#include "app/scenes.h"
#include "frame/cv_game.h"
#include "frame/runtime_data_model.h"
#include "frame/set_game_state_cmd.h"
#include "frame/time_system.h"
#include "platform/log.h"
#include "platform/save_store.h"
#include "support/world_fixture.h"

namespace rift::testing {
namespace {

class StartSceneTest : public WorldTest {
 protected:
  StartSceneTest() {
    CVgame::Dispose();
    std::filesystem::create_directories(dataDir);
    SaveStore::Use(dataDir);
  }
  void TearDown() override {
    WorldTest::TearDown();
    CVgame::Dispose();
    SaveStore::Reset();
    std::filesystem::remove_all(dataDir);
  }
  void Start(const std::string& scene) {
    Options o;
    o.scene = scene;
    RegisterScenes(world, o);
    world.LoadScene(std::string(SceneToLoadFirst(o)));
  }
  GameState State() { return CVgame::Interface().GetModel<RuntimeDataModel>()->CurState.Value(); }

  std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / ("riftshot-start-scene-" + std::to_string(::getpid()));
  LogCapture log;
};

TEST(SceneToLoadFirst, IsHomeUnlessAnotherStandaloneSceneIsAsked) {
  Options o;
  EXPECT_EQ(SceneToLoadFirst(o), "menu");
  o.scene = "endlessGame";
  EXPECT_EQ(SceneToLoadFirst(o), "menu");
  o.scene = "gallery";
  EXPECT_EQ(SceneToLoadFirst(o), "gallery");
}

TEST_F(StartSceneTest, ThePlaySceneStartsARunFromHomeOnce) {
  Start("endlessGame");
  Frames(3);
  EXPECT_EQ(world.activeSceneName(), "endlessGame");
  EXPECT_TRUE(TimeSystem::Instance()) << "the hub came with the home scene";
  EXPECT_EQ(State(), GameState::GameStart);

  // Back home after the run, the home screen waits for the player.
  CVgame::Interface().SendCommand(SetGameStateCmd(GameState::GameEnd));
  world.LoadScene("menu");
  Frames(3);
  EXPECT_EQ(world.activeSceneName(), "menu");
  EXPECT_EQ(State(), GameState::Home);
}

}  // namespace
}  // namespace rift::testing
