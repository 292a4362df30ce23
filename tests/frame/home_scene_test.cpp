// The home scene as the program builds it: update hub, configuration centre
// and the root's first touch; loaded again after every run.
#include <gtest/gtest.h>

#include "frame/config_center.h"
#include "frame/cv_game.h"
#include "frame/game_boot.h"
#include "frame/runtime_data_model.h"
#include "frame/set_game_state_cmd.h"
#include "frame/time_system.h"
#include "frame_fixture.h"

namespace rift::testing {
namespace {

// Scenes are loaded by name here, so the update hub comes from the "menu" scene and not from the
// fixture. That scene adds the hub and the home objects on every load, while "endlessGame" stands
// in for a run with one bare object. The root and the save store are shared by the whole process,
// so the constructor drops the old root and redirects the store before any scene can touch them.
class HomeSceneTest : public WorldTest {
 protected:
  HomeSceneTest() : dataDir(MakeTempFolder("riftshot-home")) {
    CVgame::Dispose();
    SaveStore::Use(dataDir);
    world.RegisterScene("menu", [](World& w) {
      w.CreateGameObject("TimeSystem")->AddComponent<TimeSystem>();
      AddHomeSceneObjects(w);
    });
    world.RegisterScene("endlessGame", [](World& w) { w.CreateGameObject("Level"); });
  }
  void TearDown() override {
    // The world goes first, while the root and the temporary store are still there for the save at
    // the application's end.
    WorldTest::TearDown();
    CVgame::Dispose();
    SaveStore::Reset();
    std::filesystem::remove_all(dataDir);
  }
  std::filesystem::path dataDir;
  LogCapture log;
};

TEST_F(HomeSceneTest, TheFirstHomeSceneStartsTheRootAndItsLastingObjectsSurviveLaterLoads) {
  world.LoadScene("menu");
  Frames(1);
  ASSERT_TRUE(CVgame::Exists());
  EXPECT_EQ(log.Count("注册"), 1);
  // Both addresses are kept so that the checks after the second load can tell the same objects
  // from equal new ones.
  ConfigCenter* centre = ConfigCenter::Instance();
  TimeSystem* hub = TimeSystem::Instance();
  ASSERT_TRUE(centre);
  ASSERT_TRUE(hub);

  // A run and back home: the copies made by the home scene remove themselves.
  CVgame::Interface().SendCommand(SetGameStateCmd(GameState::GameStart));
  world.LoadScene("endlessGame");
  Frames(1);
  // Ending the run saves the record once and puts a new run model in place, which is why the state
  // reads Home below.
  CVgame::Interface().SendCommand(SetGameStateCmd(GameState::GameEnd));
  world.LoadScene("menu");
  // The second load has created duplicates, which must be gone by the time the objects are
  // counted.
  Frames(2);
  EXPECT_EQ(ConfigCenter::Instance(), centre);
  EXPECT_EQ(TimeSystem::Instance(), hub);
  EXPECT_EQ(world.FindObjectsOfType<ConfigCenter>().size(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<TimeSystem>().size(), 1u);
  EXPECT_EQ(log.Count("注册"), 1) << "the root is made once for the application";
  EXPECT_EQ(CVgame::Interface().GetModel<RuntimeDataModel>()->CurState.Value(), GameState::Home);

  world.Shutdown();
  EXPECT_EQ(log.Count("保存玩家数据"), 2) << "once at the run's end, once at the application's";
}

TEST_F(HomeSceneTest, TheCentreHandsOutTheLoadedTables) {
  world.LoadScene("menu");
  Frames(1);
  ConfigCenter* centre = ConfigCenter::Instance();
  ASSERT_TRUE(centre);
  // The centre shares the tables loaded at boot: both this check and the next compare addresses,
  // so a copy with equal content would fail.
  EXPECT_EQ(centre->tables(), BootTables());
  EXPECT_EQ(&centre->WeaponConfigFile, &BootTables()->WeaponConfigFile);
}

}  // namespace
}  // namespace rift::testing
