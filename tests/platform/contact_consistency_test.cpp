// Whole-world checks on random scenes: the grid finds exactly the pairs a
// brute-force test finds, and handlers that switch things on and off at
// random never break the enter / stay / exit sequence of any pair.
#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "platform/contact_fixture.h"

namespace rift::testing {
namespace {

// Overlap is chosen by the concrete shapes. Each collider must be a circle or a box, because a
// failed circle cast is taken to mean a box and the box pointer is then used unchecked. In a mixed
// pair the circle is passed first in one order and second in the other.
bool Touch(Collider2D* a, Collider2D* b) {
  auto* ca = dynamic_cast<CircleCollider2D*>(a);
  auto* cb = dynamic_cast<CircleCollider2D*>(b);
  auto* ba = dynamic_cast<BoxCollider2D*>(a);
  auto* bb = dynamic_cast<BoxCollider2D*>(b);
  if (ca && cb) return Overlap(ca->worldShape(), cb->worldShape());
  if (ca) return Overlap(ca->worldShape(), bb->worldShape());
  if (cb) return Overlap(ba->worldShape(), cb->worldShape());
  return Overlap(ba->worldShape(), bb->worldShape());
}

// Records, per receiving object, the colliders it currently hears as touching.
struct PairCounter : Component {
  // A multiset, because an object with two colliders may rightly hear the same other collider
  // twice in one step. It also keeps a wrongly repeated event visible, which a set would swallow.
  std::multiset<std::pair<const GameObject*, const Collider2D*>>* touching = nullptr;
  // Enter and Stay are stored alike, since either means the pair touches in this step. Exit is not
  // recorded; the test empties the container before each step instead.
  void OnTriggerEnter2D(Collider2D* other) override { touching->insert({gameObject(), other}); }
  void OnTriggerStay2D(Collider2D* other) override { touching->insert({gameObject(), other}); }
};

class BroadphaseTest : public ContactTest, public ::testing::WithParamInterface<int> {};

TEST_P(BroadphaseTest, FindsExactlyTheBruteForcePairs) {
  std::mt19937 rng(static_cast<unsigned>(GetParam()));
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  // One rule within a layer and one between two layers. Objects get layers 0 to 3, so both
  // ruled-out and permitted pairs occur.
  contacts().SetLayerCollision(1, 1, false);
  contacts().SetLayerCollision(2, 3, false);
  GameObject* pool = Make("pool");  // a turned, scaled parent for some objects
  pool->transform()->position({1.f, -2.f});
  pool->transform()->eulerZ(30.f);
  pool->transform()->localScale({1.5f, 1.5f});

  std::vector<Collider2D*> colliders;
  std::multiset<std::pair<const GameObject*, const Collider2D*>> heard;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 400; ++i) {
    // About one object in five hangs under the pool, so its world shape has to include the
    // parent's turn and 1.5 scale.
    GameObject* go = Make("o" + std::to_string(i), uniform(0, 1) < 0.2f ? pool->transform() : nullptr);
    go->layer(static_cast<int>(rng() % 4));
    objects.push_back(go);
    const float kind = uniform(0, 1);
    // Picks the shape from k: below 0.75 a small circle, below 0.87 a large one, otherwise a box.
    // For example, k = 0.8 gives a radius between 0.5 and 3.
    auto add = [&](float k) {
      if (k < 0.75f) colliders.push_back(go->AddComponent<CircleCollider2D>(uniform(0.05f, 0.45f)));
      else if (k < 0.87f) colliders.push_back(go->AddComponent<CircleCollider2D>(uniform(0.5f, 3.f)));
      else colliders.push_back(go->AddComponent<BoxCollider2D>(Vector2{uniform(0.1f, 6.f), uniform(0.1f, 3.f)}));
    };
    add(kind);
    if (uniform(0, 1) < 0.05f) {  // a second collider with an offset
      // A fresh roll, so the second collider may be of another kind than the first.
      add(uniform(0, 1));
      colliders.back()->offset({uniform(-1, 1), uniform(-1, 1)});
    }
    go->AddComponent<PairCounter>()->touching = &heard;
  }
  // Later steps start with pairs already touching, so stays are checked as well as enters.
  for (int step = 0; step < 3; ++step) {
    for (GameObject* go : objects) {
      // Mostly in a 30 x 30 arena, a few far out so the grid must coarsen.
      const float spread = uniform(0, 1) < 0.02f ? 400.f : 15.f;
      go->transform()->position({uniform(-spread, spread), uniform(-spread, spread)});
      go->transform()->eulerZ(uniform(0, 360));
    }
    heard.clear();
    Step();
    std::multiset<std::pair<const GameObject*, const Collider2D*>> expected;
    for (std::size_t i = 0; i < colliders.size(); ++i)
      for (std::size_t j = i + 1; j < colliders.size(); ++j) {
        Collider2D *a = colliders[i], *b = colliders[j];
        // Colliders of one object never pair with each other, so the expected set leaves them out.
        if (a->gameObject() == b->gameObject()) continue;
        if (!contacts().GetLayerCollision(a->gameObject()->layer(), b->gameObject()->layer())) continue;
        if (!Touch(a, b)) continue;
        // One entry per side: the receiving object together with the collider it is told about.
        expected.insert({a->gameObject(), b});
        expected.insert({b->gameObject(), a});
      }
    // Guards against a scene so sparse that the comparison would prove little.
    ASSERT_GT(expected.size(), 200u) << "the scene should be busy";
    EXPECT_EQ(heard.size(), expected.size()) << "step " << step;
    EXPECT_TRUE(heard == expected) << "step " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BroadphaseTest, ::testing::Values(1, 2, 3, 4));

// Checks the sequence each object hears from each other collider: enter,
// stays (at most one per step), exit; enter and stay only while both are
// active and enabled. Meanwhile it switches things off and on at random.
struct Chaos : Component {
  struct Shared {
    // The fixed seed makes the handlers draw the same number sequence on each run.
    std::mt19937 rng{7};
    std::vector<GameObject*> objects;
    // Keyed by receiver and other collider, so the two sides of a pair are tracked as separate
    // entries.
    std::map<std::pair<const GameObject*, const Collider2D*>, long> open;  // step of the last event
    std::vector<std::string> faults;
    long step = 0;
    World* world = nullptr;
  };
  Shared* shared = nullptr;

  void OnTriggerEnter2D(Collider2D* other) override {
    Check(other, true);
    // insert leaves an existing entry alone and reports fresh as false, which means an Enter
    // arrived with no Exit since the last one.
    auto [it, fresh] = shared->open.insert({{gameObject(), other}, shared->step});
    if (!fresh) Fault("second enter", other);
    Act(other);
  }
  void OnTriggerStay2D(Collider2D* other) override {
    Check(other, true);
    // The stored step exposes double delivery. An Enter in step 5 stores 5, so a Stay in step 5 is
    // a fault, while one in step 6 is accepted and stores 6.
    auto it = shared->open.find({gameObject(), other});
    if (it == shared->open.end()) Fault("stay without enter", other);
    else if (it->second == shared->step) Fault("two events in one step", other);
    else it->second = shared->step;
    Act(other);
  }
  void OnTriggerExit2D(Collider2D* other) override {
    // With live false neither condition in Check can fire: an Exit may be the result of switching
    // a side off, so inactive objects are allowed to hear it.
    Check(other, false);
    if (!shared->open.erase({gameObject(), other})) Fault("exit without enter", other);
    Act(other);
  }

 private:
  void Check(Collider2D* other, bool live) {
    if (!isActiveAndEnabled() && live) Fault("inactive object heard", other);
    if (live && !other->isActiveAndEnabled()) Fault("other collider is off", other);
  }
  void Fault(const char* what, Collider2D* other) {
    shared->faults.push_back(name() + " / " + other->gameObject()->name() + ": " + what);
  }
  // Called last in each handler, after the event has been checked, because it may switch off the
  // very objects the checks look at. Seven of the twelve rolls change something; the other five do
  // nothing, so some pairs survive long enough to hear stays.
  void Act(Collider2D* other) {
    std::mt19937& rng = shared->rng;
    GameObject* some = shared->objects[rng() % shared->objects.size()];
    switch (rng() % 12) {
      case 0: other->gameObject()->SetActive(false); break;
      case 1: gameObject()->SetActive(false); break;
      case 2: some->SetActive(!some->activeSelf()); break;
      case 3: other->enabled(false); break;
      case 4: some->GetComponent<Collider2D>()->enabled(true); break;
      case 5: gameObject()->SetActive(false), gameObject()->SetActive(true); break;  // pool round trip
      // Moves the receiver while events are still being delivered, so shapes may no longer overlap
      // when later handlers run.
      case 6: transform()->position({transform()->position().x + 3.f, 0.f}); break;
      default: break;
    }
  }
};

TEST_F(ContactTest, RandomSwitchingInHandlersKeepsEverySequenceWhole) {
  Chaos::Shared shared;
  shared.world = &world;
  // Placement has its own generator, so the number of handler calls does not shift the scene's
  // random positions.
  std::mt19937 place(11);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(place); };
  for (int i = 0; i < 60; ++i) {
    GameObject* go = Circle("c" + std::to_string(i), {uniform(-5, 5), uniform(-5, 5)}, uniform(0.2f, 1.5f));
    go->AddComponent<Chaos>()->shared = &shared;
    shared.objects.push_back(go);
  }
  for (int frame = 0; frame < 300; ++frame) {
    // Advanced before the physics step, so events of this frame carry a number not used by an
    // earlier one.
    ++shared.step;
    for (GameObject* go : shared.objects) {
      // Gives each object and each collider a one in ten chance to be switched on every frame;
      // otherwise the handlers could gradually empty the scene.
      if (place() % 10 == 0) go->SetActive(true);
      if (place() % 10 == 0) go->GetComponent<Collider2D>()->enabled(true);
      go->transform()->position({uniform(-5, 5), uniform(-5, 5)});
    }
    Step();
  }
  // No step follows, so the exits still owed must come from the deactivation itself. It has to
  // happen here because the components point at shared, a local that is gone before the fixture
  // and its world are destroyed.
  for (GameObject* go : shared.objects) go->SetActive(false);
  for (const std::string& f : shared.faults) ADD_FAILURE() << f;
  // An entry left here is a receiver that heard an Enter but no matching Exit.
  EXPECT_TRUE(shared.open.empty()) << shared.open.size() << " pairs heard to begin never heard to end";
  EXPECT_EQ(contacts().touchingCount(), 0u);
}

}  // namespace
}  // namespace rift::testing
