#include <stdexcept>

#include "platform/log.h"
#include "support/world_fixture.h"

namespace rift::testing {
namespace {

using Journal = std::vector<std::string>;

class LifecycleTest : public WorldTest {
 protected:
  Journal journal;
};

TEST_F(LifecycleTest, HooksRunInEngineOrder) {
  GameObject* go = Make();
  go->AddComponent<Recorder>(&journal, "a");
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
  Frames(1, 0.02f);
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  journal.clear();
  go->SetActive(false);
  EXPECT_EQ(journal, Journal{"a.OnDisable"}) << "OnDisable runs inside SetActive(false)";
  go->SetActive(true);
  world.Destroy(go);
  EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnEnable"})) << "destroy is deferred";
  Frames(1);
  EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndNeverAwakeSkipsOnDestroy) {
  GameObject* sleeper = Make("sleeper");
  sleeper->SetActive(false);
  sleeper->AddComponent<Recorder>(&journal, "s");
  Frames(3);
  EXPECT_TRUE(journal.empty());
  world.Destroy(sleeper);
  Frames(1);
  EXPECT_TRUE(journal.empty()) << "OnDestroy only after Awake";
}

TEST_F(LifecycleTest, StartRunsBeforeFirstUpdateEvenWhenActivatedLate) {
  GameObject* go = Make();
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>(&journal, "a");
  Frames(2);
  go->SetActive(true);
  EXPECT_EQ(r->updates, 0);
  Frames(1);
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndActiveFlagsCombine) {
  GameObject* parent = Make("p");
  GameObject* child = Make("c", parent->transform());
  GameObject* grandchild = Make("g", child->transform());
  parent->AddComponent<Recorder>(&journal, "p");
  child->AddComponent<Recorder>(&journal, "c");
  grandchild->AddComponent<Recorder>(&journal, "g");
  journal.clear();

  parent->SetActive(false);
  EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable", "g.OnDisable"}));
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());

  journal.clear();
  child->SetActive(false);  // already inactive in the hierarchy: no hooks
  parent->SetActive(true);
  EXPECT_EQ(journal, Journal{"p.OnEnable"});
  EXPECT_FALSE(grandchild->activeInHierarchy());
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
  GameObject* inactive = Make("off");
  inactive->SetActive(false);
  GameObject* go = Make();
  go->AddComponent<Recorder>(&journal, "a");
  journal.clear();
  go->transform()->SetParent(inactive->transform());
  EXPECT_EQ(journal, Journal{"a.OnDisable"});
  EXPECT_FALSE(go->activeInHierarchy());
}

TEST_F(LifecycleTest, DestroyedObjectsHandlesEmptyAndChildrenGoWithParent) {
  GameObject* parent = Make("p");
  GameObject* child = Make("c", parent->transform());
  auto* comp = child->AddComponent<Recorder>(&journal, "c");
  Handle<GameObject> hp(parent), hc(child);
  Handle<Recorder> hcomp(comp);
  world.Destroy(parent);
  EXPECT_TRUE(hc) << "still there until the end of the frame";
  Frames(1);
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hcomp);
  EXPECT_EQ(hcomp.get(), nullptr);
  EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  GameObject* go = Make();
  auto* a = go->AddComponent<Recorder>(&journal, "a");
  go->AddComponent<Recorder>(&journal, "b");
  Frames(2, 0.02f);
  journal.clear();
  world.Destroy(a);
  Frames(1);
  EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(go->GetComponents<Recorder>().size(), 1u);
}

class Thrower : public Component {
 protected:
  void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndPlayGoesOn) {
  LogCapture log;
  Make()->AddComponent<Thrower>();
  auto* r = Make()->AddComponent<Recorder>(&journal, "after");
  Frames(2);
  EXPECT_EQ(log.Count("boom"), 2);
  EXPECT_EQ(r->updates, 2);
}

class Spawner : public Component {
 public:
  explicit Spawner(Journal* j) : journal(j) {}
  Journal* journal;

 protected:
  void Update() override {
    if (!spawned) {
      spawned = true;
      world().CreateGameObject("spawned")->AddComponent<Recorder>(journal, "n");
    }
  }
  bool spawned = false;
};

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
  Make()->AddComponent<Spawner>(&journal);
  Frames(1);
  EXPECT_EQ(journal, (Journal{"n.Awake", "n.OnEnable"}));
  Frames(1);
  EXPECT_EQ(journal[2], "n.Start");
}

TEST_F(LifecycleTest, ShutdownDestroysEverythingIncludingSurvivors) {
  GameObject* keeper = Make("keeper");
  keeper->AddComponent<Recorder>(&journal, "k");
  world.DontDestroyOnLoad(keeper);
  world.Shutdown();
  EXPECT_EQ(journal.back(), "k.OnDestroy");
}

}  // namespace
}  // namespace rift::testing
