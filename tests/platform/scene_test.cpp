/*
 * Checks how a World loads scenes, finds components, copies templates and tears down its modules.
 * The fixture registers two scene builders; LoadScene only asks for one, and the change takes
 * place in the next frame, so the tests run a frame before looking. Templates are tried both as
 * values passed to Instantiate and as entries a TemplateLibrary reads from a folder. The module
 * test needs no frames, since it watches only the order of destruction.
 */
#include <fstream>

#include "platform/log.h"
#include "platform/template.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace rift::testing {
namespace {

class Marker : public Component {
 public:
  // Tells an object that was woken once from one that was never woken or was woken twice.
  int awakeCount = 0;

 protected:
  void Awake() override { ++awakeCount; }
};

class SceneTest : public WorldTest {
 protected:
  void SetUp() override {
    world.RegisterScene("one", [](World& w) { w.CreateGameObject("in one")->AddComponent<Marker>(); });
    world.RegisterScene("two", [](World& w) { w.CreateGameObject("in two"); });
  }
  std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (GameObject* o : world.RootObjects()) names.push_back(o->name());
    return names;
  }
};

TEST_F(SceneTest, LoadIsDeferredAndSurvivorsStay) {
  world.LoadScene("one");
  // The request alone builds nothing; "in one" appears during the frame below.
  EXPECT_TRUE(RootNames().empty());
  Frames(1);
  EXPECT_EQ(world.activeSceneName(), "one");
  GameObject* keeper = Make("keeper");
  world.DontDestroyOnLoad(keeper);
  world.LoadScene("two");
  Frames(1);
  // "in one" is gone with its scene. The survivor comes first because it was there before "in two"
  // was built.
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"keeper", "in two"}));
}

TEST_F(SceneTest, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
  auto* a = Make("a")->AddComponent<Marker>();
  GameObject* off = Make("b");
  off->SetActive(false);
  // Added while its object is inactive, so only the search that passes true may return it.
  auto* b = off->AddComponent<Marker>();
  EXPECT_EQ(world.FindObjectOfType<Marker>(), a);
  EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<Marker>(true), (std::vector<Marker*>{a, b}));
  world.Destroy(a->gameObject());
  EXPECT_EQ(world.FindObjectOfType<Marker>(), nullptr) << "an object being destroyed is not found";
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndNothingChanges) {
  LogCapture log;
  world.LoadScene("one");
  Frames(1);
  world.LoadScene("nowhere");
  Frames(1);
  EXPECT_TRUE(log.Has("scene not found: nowhere"));
  // The name is looked up before the old scene is given up, so a wrong name leaves "one" active.
  EXPECT_EQ(world.activeSceneName(), "one");
}

TEST_F(SceneTest, InstantiateBuildsBeforeAwakeAndHonoursInactiveTemplates) {
  Template t;
  t.name = "thing";
  t.build = [](GameObject& go, const Template&) { go.AddComponent<Marker>(); };
  GameObject* parent = Make("parent");
  GameObject* copy = Instantiate(t, parent->transform());
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  // Awake has already run when Instantiate returns, with no frame in between.
  EXPECT_EQ(copy->GetComponent<Marker>()->awakeCount, 1);

  // The same template is used again with only this flag changed. The component is still built, but
  // its Awake is held back.
  t.active = false;
  GameObject* sleeping = Instantiate(t);
  EXPECT_FALSE(sleeping->activeSelf());
  EXPECT_EQ(sleeping->GetComponent<Marker>()->awakeCount, 0);
}

TEST(TemplateLibraryTest, LoadErrorsNameFileAndEntry) {
  auto dir = MakeUniqueTempFolder("riftshot-template");
  {
    // The second entry lacks a name. Entries count from zero, so the message says entry 1.
    std::ofstream(dir / "a.json") << R"({"templates": [{"name": "ok", "kind": "k"}, {"kind": "k"}]})";
  }
  TemplateLibrary lib;
  try {
    lib.LoadFolder(dir);
    FAIL() << "expected a data error";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("a.json: entry 1: name must be a string"), std::string::npos) << e.what();
  }
  // Overwrites the faulty file, and a fresh library reads it, so nothing from the failed load can
  // affect the result.
  std::ofstream(dir / "a.json") << R"({"templates": [{"name": "ok", "kind": "k", "hp": 3}]})";
  TemplateLibrary good;
  good.LoadFolder(dir);
  // "hp" is no field of the template itself; it stays readable through data.
  EXPECT_EQ(good.Get("ok").data["hp"], 3);
  EXPECT_THROW(good.Get("missing"), DataError);
  std::filesystem::remove_all(dir);
}

// A module may use one added before it from its own destructor (the UI
// system lets go of the renderer's layers as it goes).
struct EarlierModule : WorldModule {
  // Points to a flag in the test, outside the module, so it can still be read once the module is
  // gone.
  bool* alive;
  explicit EarlierModule(bool* a) : alive(a) { *alive = true; }
  ~EarlierModule() override { *alive = false; }
};
struct LaterModule : WorldModule {
  bool* earlierAlive;
  bool* sawEarlier;
  LaterModule(bool* e, bool* s) : earlierAlive(e), sawEarlier(s) {}
  // Copies the flag at the moment of destruction: true means the earlier module was still alive.
  ~LaterModule() override { *sawEarlier = *earlierAlive; }
};

TEST(WorldModules, AreDestroyedNewestFirst) {
  bool earlierAlive = false, sawEarlier = false;
  {
    // The inner block destroys the World before the checks. Oldest first would clear earlierAlive
    // before LaterModule looked at it, and sawEarlier would be false.
    World w;
    w.AddModule<EarlierModule>(&earlierAlive);
    w.AddModule<LaterModule>(&earlierAlive, &sawEarlier);
  }
  EXPECT_TRUE(sawEarlier);
  EXPECT_FALSE(earlierAlive);
}

}  // namespace
}  // namespace rift::testing
