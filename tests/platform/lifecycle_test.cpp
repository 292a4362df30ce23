#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/log.h"
#include "support/world_fixture.h"

namespace rift::testing {
namespace {

using Journal = std::vector<std::string>;

class LifecycleTest : public WorldTest {
 protected:
  // Recorders are given a pointer to this one list, so hooks of several components appear in the
  // order they really ran.
  Journal journal;
};

TEST_F(LifecycleTest, HooksRunInEngineOrder) {
  GameObject* go = Make();
  go->AddComponent<Recorder>(&journal, "a");
  // Awake and OnEnable have already run inside AddComponent, before any frame; Start has not.
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
  Frames(1, 0.02f);
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  journal.clear();
  go->SetActive(false);
  EXPECT_EQ(journal, Journal{"a.OnDisable"}) << "OnDisable runs inside SetActive(false)";
  // Switching on again repeats OnEnable but neither Awake nor Start, which belong to the first
  // time only.
  go->SetActive(true);
  world.Destroy(go);
  EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnEnable"})) << "destroy is deferred";
  Frames(1);
  // The next frame carries out the destroy, and an enabled component is disabled before it gets
  // OnDestroy.
  EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndNeverAwakeSkipsOnDestroy) {
  GameObject* sleeper = Make("sleeper");
  // The object must be off before the component is added, because on an active object AddComponent
  // would run Awake at once.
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
  // The late Awake and OnEnable run inside this call, while the update count stays 0 until a frame
  // passes.
  go->SetActive(true);
  EXPECT_EQ(r->updates, 0);
  Frames(1);
  // The two frames spent inactive are not made up for: the first active frame gives the usual
  // sequence once.
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndActiveFlagsCombine) {
  GameObject* parent = Make("p");
  GameObject* child = Make("c", parent->transform());
  GameObject* grandchild = Make("g", child->transform());
  parent->AddComponent<Recorder>(&journal, "p");
  child->AddComponent<Recorder>(&journal, "c");
  grandchild->AddComponent<Recorder>(&journal, "g");
  // Drops the Awake and OnEnable entries, leaving only what the switching causes.
  journal.clear();

  parent->SetActive(false);
  // The hooks go from the parent downwards, inside the one SetActive call.
  EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable", "g.OnDisable"}));
  // Switching the parent leaves the child's own flag alone; activeInHierarchy is the one that also
  // takes the ancestors into account.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());

  journal.clear();
  child->SetActive(false);  // already inactive in the hierarchy: no hooks
  parent->SetActive(true);
  // The child's own flag is now off, so it stays disabled and holds the grandchild back too,
  // although that one was never switched off itself.
  EXPECT_EQ(journal, Journal{"p.OnEnable"});
  EXPECT_FALSE(grandchild->activeInHierarchy());
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
  GameObject* inactive = Make("off");
  inactive->SetActive(false);
  GameObject* go = Make();
  go->AddComponent<Recorder>(&journal, "a");
  journal.clear();
  // The change of parent alone disables the component, inside SetParent and with no frame run.
  go->transform()->SetParent(inactive->transform());
  EXPECT_EQ(journal, Journal{"a.OnDisable"});
  EXPECT_FALSE(go->activeInHierarchy());
}

TEST_F(LifecycleTest, DestroyedObjectsHandlesEmptyAndChildrenGoWithParent) {
  GameObject* parent = Make("p");
  GameObject* child = Make("c", parent->transform());
  auto* comp = child->AddComponent<Recorder>(&journal, "c");
  // The raw pointers must not be used once the frame has freed the objects; the handles can still
  // be asked, and answer empty.
  Handle<GameObject> hp(parent), hc(child);
  Handle<Recorder> hcomp(comp);
  world.Destroy(parent);
  EXPECT_TRUE(hc) << "still there until the end of the frame";
  Frames(1);
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hcomp);
  EXPECT_EQ(hcomp.get(), nullptr);
  // Only the parent was destroyed by name, yet the child no longer counts either.
  EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  GameObject* go = Make();
  auto* a = go->AddComponent<Recorder>(&journal, "a");
  go->AddComponent<Recorder>(&journal, "b");
  // Lets both recorders write their first-time entries now, so that b adds nothing to the journal
  // after the clear.
  Frames(2, 0.02f);
  journal.clear();
  world.Destroy(a);
  Frames(1);
  EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(go->GetComponents<Recorder>().size(), 1u);
}

// Throws from one hook, named by the test.
class Thrower : public Component {
 public:
  explicit Thrower(std::string hook) : hook_(std::move(hook)) {}

 protected:
  void Start() override { Throw("Start"); }
  void FixedUpdate() override { Throw("FixedUpdate"); }
  void Update() override { Throw("Update"); }
  void LateUpdate() override { Throw("LateUpdate"); }

 private:
  void Throw(const char* hook) {
    if (hook_ == hook) throw std::runtime_error("boom in " + hook_);
  }
  std::string hook_;
};

// A hook that throws is logged; the components walked before and after it
// in the same pass still run, every frame.
TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndPlayGoesOn) {
  for (const char* hook : {"Start", "FixedUpdate", "Update", "LateUpdate"}) {
    SCOPED_TRACE(hook);
    LogCapture log;
    journal.clear();
    GameObject* objects[4] = {Make(), Make(), Make(), Make()};
    auto* before = objects[0]->AddComponent<Recorder>(&journal, "before");
    objects[1]->AddComponent<Thrower>(hook);
    objects[2]->AddComponent<Thrower>(hook);
    auto* after = objects[3]->AddComponent<Recorder>(&journal, "after");
    Frames(2, 0.02f);
    const int expected = std::string(hook) == "Start" ? 2 : 4;  // Start runs once per component
    EXPECT_EQ(log.Count(std::string("boom in ") + hook), expected);
    for (Recorder* r : {before, after}) {
      EXPECT_EQ(r->updates, 2);
      EXPECT_EQ(r->lateUpdates, 2);
      EXPECT_GE(r->fixedUpdates, 2);
    }
    EXPECT_NE(std::find(journal.begin(), journal.end(), "after.Start"), journal.end());
    for (GameObject* o : objects) world.Destroy(o);
    Frames(1);
  }
}

class Spawner : public Component {
 public:
  explicit Spawner(Journal* j) : journal(j) {}
  Journal* journal;

 protected:
  void Update() override {
    // Spawns once only; otherwise each frame would add another recorder and blur the journal.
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
  // The new component wakes inside AddComponent, in the middle of the loop, but gets no Start in
  // this frame.
  EXPECT_EQ(journal, (Journal{"n.Awake", "n.OnEnable"}));
  Frames(1);
  EXPECT_EQ(journal[2], "n.Start");
}

TEST_F(LifecycleTest, ShutdownDestroysEverythingIncludingSurvivors) {
  GameObject* keeper = Make("keeper");
  keeper->AddComponent<Recorder>(&journal, "k");
  // Surviving a load does not mean surviving Shutdown, which must still give this object its
  // OnDestroy.
  world.DontDestroyOnLoad(keeper);
  world.Shutdown();
  EXPECT_EQ(journal.back(), "k.OnDestroy");
}

// A component that switches another on or off in its Update.
class Switcher : public Component {
 public:
  GameObject* target = nullptr;
  bool on = true;

 protected:
  void Update() override {
    if (target) target->SetActive(on);
    // Clearing the target makes each order work once, so later frames do not repeat the switch.
    target = nullptr;
  }
};

// The loops visit what is live, but behave as a walk of every component in
// creation order: one switched on later in that order runs in the same
// pass, one switched off before its turn does not, and one switched on
// earlier in the order waits for the next frame.
TEST_F(LifecycleTest, SwitchingDuringALoopActsAsAWalkInCreationOrderWould) {
  GameObject* before = Make("before");
  auto* early = before->AddComponent<Recorder>(&journal, "early");
  auto* switcher = Make("switcher")->AddComponent<Switcher>();
  GameObject* after = Make("after");
  auto* late = after->AddComponent<Recorder>(&journal, "late");
  // Gets the first Start and Update done, so the later checks compare plain update counts.
  Frames(1);
  const int lateUpdates = late->updates;

  after->SetActive(false);
  Frames(1);  // started, but off: no updates
  switcher->target = after;  // on again, later in the order: runs this very pass
  Frames(1);
  EXPECT_EQ(late->updates, lateUpdates + 1);

  switcher->target = after;
  switcher->on = false;  // off before its turn: skipped
  Frames(1);
  EXPECT_EQ(late->updates, lateUpdates + 1);

  // The extra frame with the object off comes before the count is read, so the two checks below
  // measure only the effect of switching it on.
  before->SetActive(false);
  Frames(1);
  const int earlyUpdates = early->updates;
  switcher->target = before;
  switcher->on = true;  // on again, earlier in the order: next frame
  Frames(1);
  // Its place in the order had already passed when the switcher ran, so this frame adds nothing.
  EXPECT_EQ(early->updates, earlyUpdates);
  Frames(1);
  EXPECT_EQ(early->updates, earlyUpdates + 1);
}

// Many objects die and are freed over frames (holes, then a compaction):
// the survivors keep running in creation order and nothing freed runs.
TEST_F(LifecycleTest, SurvivorsOfManyFreedObjectsKeepTheirOrder) {
  std::vector<GameObject*> doomed;
  std::vector<Recorder*> kept;
  for (int i = 0; i < 1200; ++i) {
    GameObject* go = Make();
    // Keeps every third object, 400 of 1200, so two freed ones follow each survivor and the holes
    // are spread over the whole list.
    if (i % 3 == 0) kept.push_back(go->AddComponent<Recorder>(&journal, "k" + std::to_string(i)));
    else doomed.push_back(go);
  }
  Frames(1);
  for (GameObject* go : doomed) world.Destroy(go);
  Frames(1);
  journal.clear();
  GameObject* fresh = Make();
  fresh->AddComponent<Recorder>(&journal, "fresh");
  Frames(2);
  EXPECT_EQ(world.ObjectCount(), kept.size() + 1);
  // One frame before the destroys, one that frees the objects and two after make four updates; a
  // survivor skipped or run twice while the list is tidied would show here.
  for (Recorder* r : kept) EXPECT_EQ(r->updates, 4);
  // The survivors made their first-time entries before the clear, so only the new object may
  // appear.
  EXPECT_EQ(journal, (Journal{"fresh.Awake", "fresh.OnEnable", "fresh.Start", "fresh.FixedUpdate", "fresh.Update",
                              "fresh.LateUpdate"}));
}

}  // namespace
}  // namespace rift::testing
