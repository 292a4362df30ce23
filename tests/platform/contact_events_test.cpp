// Which contact events a step delivers, to whom and in what order.
#include <algorithm>
#include <stdexcept>

#include "platform/contact_fixture.h"
#include "platform/log.h"
#include "platform/physics/contact_pair.h"
#include "platform/world_module.h"

namespace rift::testing {
namespace {

TEST_F(ContactTest, EnterThenStayThenExitToBothSides) {
  GameObject* a = Body("a", {0.f, 0.f});
  GameObject* b = Body("b", {3.f, 0.f});
  Step();
  EXPECT_TRUE(Take().empty());
  MoveTo(b, {0.9f, 0.f});
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Enter(b)", "b.Enter(a)"}));
  Step(2);
  EXPECT_EQ(Take(), (Journal{"a.Stay(b)", "b.Stay(a)", "a.Stay(b)", "b.Stay(a)"}));
  MoveTo(a, {-5.f, 0.f});
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Exit(b)", "b.Exit(a)"}));
  Step();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(contacts().touchingCount(), 0u);
}

TEST_F(ContactTest, TouchingCountsAndEventsRunAfterFixedUpdate) {
  // A component that moves its object in FixedUpdate: the step sees the new place.
  struct Mover : Component {
    Vector2 to;
    void FixedUpdate() override { transform()->position(to); }
  };
  Body("a", {0.f, 0.f}, 0.5f);
  GameObject* b = Body("b", {1.f, 0.f}, 0.5f, false);  // exactly touching
  b->AddComponent<Mover>()->to = {1.f, 0.f};
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Enter(b)", "b.Enter(a)"}));
  b->GetComponent<Mover>()->to = {1.01f, 0.f};
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Exit(b)", "b.Exit(a)"}));
}

// Delivery runs in order of the pair's ids (creation order of the colliders
// here), not of where things are or which frame moved them.
TEST_F(ContactTest, BodyThatJumpsLeavesOldPlaceAndEntersNewInIdOrder) {
  Body("left", {-10.f, 0.f}, 1.f, false);
  Body("right", {10.f, 0.f}, 1.f, false);
  GameObject* bullet = Body("bullet", {-10.f, 0.f}, 0.1f, false);
  Step();
  EXPECT_EQ(Take(), (Journal{"left.Enter(bullet)", "bullet.Enter(left)"}));
  MoveTo(bullet, {10.f, 0.5f});
  Step();
  EXPECT_EQ(Take(), (Journal{"left.Exit(bullet)", "bullet.Exit(left)", "right.Enter(bullet)", "bullet.Enter(right)"}));
}

TEST_F(ContactTest, EveryEnabledComponentOfBothObjectsHearsWithTheOtherCollider) {
  GameObject* a = Body("a", {0.f, 0.f});
  GameObject* b = Body("b", {0.5f, 0.f});
  auto* second = b->AddComponent<ContactProbe>(&journal, "b2");
  auto* muted = b->AddComponent<ContactProbe>(&journal, "muted");
  muted->enabled(false);
  Collider2D* seenByB = nullptr;
  second->onEnter = [&](Collider2D* other) { seenByB = other; };
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Enter(b)", "b.Enter(a)", "b2.Enter(a)"}));
  EXPECT_EQ(seenByB, a->GetComponent<Collider2D>());
}

// Components without a stay handler of their own stop being told stays; the
// ones beside them that have one, before or after them on the object, hear
// every step's stay, and enters and exits still reach all of them.
struct EnterExitOnly : Component {
  EnterExitOnly(Journal* j, std::string l) : journal(j), label(std::move(l)) {}
  void OnTriggerEnter2D(Collider2D* other) override { journal->push_back(label + ".Enter(" + other->gameObject()->name() + ")"); }
  void OnTriggerExit2D(Collider2D* other) override { journal->push_back(label + ".Exit(" + other->gameObject()->name() + ")"); }
  Journal* journal;
  std::string label;
};

TEST_F(ContactTest, StaysReachOnlyTheComponentsThatHandleThem) {
  GameObject* a = Circle("a", {0.f, 0.f}, 0.5f);
  a->AddComponent<EnterExitOnly>(&journal, "quiet");
  Probe(a);
  a->AddComponent<EnterExitOnly>(&journal, "quiet2");
  GameObject* b = Circle("b", {0.5f, 0.f}, 0.5f);
  auto* quietB = b->AddComponent<EnterExitOnly>(&journal, "quietB");
  Step();
  EXPECT_EQ(Take(), (Journal{"quiet.Enter(b)", "a.Enter(b)", "quiet2.Enter(b)", "quietB.Enter(a)"}));
  Step(3);
  EXPECT_EQ(Take(), (Journal{"a.Stay(b)", "a.Stay(b)", "a.Stay(b)"}));
  EXPECT_TRUE(quietB->hearsNoStays());
  // A listener added later with a stay handler hears stays from the next step.
  Probe(b);
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Stay(b)", "b.Stay(a)"}));
  MoveTo(b, {5.f, 0.f});
  Step();
  EXPECT_EQ(Take(), (Journal{"quiet.Exit(b)", "a.Exit(b)", "quiet2.Exit(b)", "quietB.Exit(a)", "b.Exit(a)"}));
}

// Slots given back are taken again lowest first, so after a crowd is
// switched off the step walks only up to the colliders still in play.
TEST_F(ContactTest, FreedSlotsAreReusedLowestFirstAndTheStepStopsAtTheHighestInUse) {
  std::vector<GameObject*> crowd;
  for (int i = 0; i < 50; ++i) crowd.push_back(Circle("crowd", {2.f * static_cast<float>(i), 10.f}, 0.1f));
  GameObject* a = Body("a", {0.f, 0.f});
  for (GameObject* go : crowd) go->SetActive(false);
  Body("b", {0.5f, 0.f});
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Enter(b)", "b.Enter(a)"}));
  EXPECT_EQ(contacts().colliderCount(), 2u);
  EXPECT_EQ(contacts().usedSlots(), 51u);  // b took the crowd's first slot; a still holds the one after it
  a->SetActive(false);
  EXPECT_EQ(Take(), (Journal{"a.Exit(b)", "b.Exit(a)"}));
  EXPECT_EQ(contacts().usedSlots(), 1u);
  crowd[3]->SetActive(true);
  EXPECT_EQ(contacts().usedSlots(), 2u);
  MoveTo(crowd[3], {0.5f, 0.3f});
  Step();
  EXPECT_EQ(Take(), (Journal{"b.Enter(crowd)"}));
}

// Who hears follows the object's components as they change between steps
// and inside a handler: enabling, adding, destroying, and more listeners
// than a collider keeps at hand.
TEST_F(ContactTest, ListenersFollowComponentChangesBetweenAndDuringSteps) {
  GameObject* a = Body("a", {0.f, 0.f});
  GameObject* b = Body("b", {0.5f, 0.f});
  auto* late = a->AddComponent<ContactProbe>(&journal, "late");
  late->enabled(false);
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Enter(b)", "b.Enter(a)"}));

  late->enabled(true);
  a->AddComponent<ContactProbe>(&journal, "added");
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Stay(b)", "late.Stay(b)", "added.Stay(b)", "b.Stay(a)"}));

  // A destroyed component hears until the destroy takes effect at the end
  // of the frame; five listeners are more than a collider keeps at hand.
  world.Destroy(late);
  for (int i = 0; i < 3; ++i) a->AddComponent<ContactProbe>(&journal, "more" + std::to_string(i));
  Step(2);
  EXPECT_EQ(Take(), (Journal{"a.Stay(b)", "late.Stay(b)", "added.Stay(b)", "more0.Stay(b)", "more1.Stay(b)",
                             "more2.Stay(b)", "b.Stay(a)", "a.Stay(b)", "added.Stay(b)", "more0.Stay(b)",
                             "more1.Stay(b)", "more2.Stay(b)", "b.Stay(a)"}));

  // A handler that adds a listener to its own object: the new one hears at
  // once, on an object with many listeners and on one with a single one.
  bool grown = false;
  auto grow = [&](GameObject* go, const char* label) {
    go->GetComponent<ContactProbe>()->onStay = [&grown, &journal = journal, go, label](Collider2D*) {
      if (grown) return;
      grown = true;
      go->AddComponent<ContactProbe>(&journal, label);
    };
  };
  grow(a, "fresh");
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Stay(b)", "added.Stay(b)", "more0.Stay(b)", "more1.Stay(b)", "more2.Stay(b)",
                             "fresh.Stay(b)", "b.Stay(a)"}));
  a->GetComponent<ContactProbe>()->onStay = nullptr;
  grown = false;
  grow(b, "fresh-b");
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Stay(b)", "added.Stay(b)", "more0.Stay(b)", "more1.Stay(b)", "more2.Stay(b)",
                             "fresh.Stay(b)", "b.Stay(a)", "fresh-b.Stay(a)"}));
}

// A pair is found once per step however many cells both shapes cover.
TEST_F(ContactTest, LargeShapesOverManyCellsGiveOneEventPerPair) {
  Probe(Box("wall", {0.f, 0.f}, {12.f, 9.f}, 30.f), false);
  Probe(Circle("zone", {2.f, 1.f}, 6.f), false);
  Body("bullet", {1.f, 1.f}, 0.1f, false);
  Step(2);
  EXPECT_EQ(Take(), (Journal{"wall.Enter(zone)", "zone.Enter(wall)", "wall.Enter(bullet)", "bullet.Enter(wall)",
                             "zone.Enter(bullet)", "bullet.Enter(zone)"}));
  EXPECT_EQ(contacts().touchingCount(), 3u);
}

// Pairs are collider against collider: an object with two colliders over
// one body makes two pairs; its own colliders never pair with each other.
TEST_F(ContactTest, TwoCollidersOnOneObjectAreTwoPairs) {
  GameObject* ship = Body("ship", {0.f, 0.f}, 0.5f, false);
  auto* shield = ship->AddComponent<CircleCollider2D>(2.f);
  std::vector<Collider2D*> seen;
  Body("rock", {1.f, 0.f}, 0.6f, false)->GetComponent<ContactProbe>()->onEnter = [&](Collider2D* other) {
    seen.push_back(other);
  };
  Step(2);
  EXPECT_EQ(Take(), (Journal{"ship.Enter(rock)", "rock.Enter(ship)", "ship.Enter(rock)", "rock.Enter(ship)"}));
  EXPECT_EQ(seen, (std::vector<Collider2D*>{ship->GetComponent<CircleCollider2D>(), shield}));
}

// Two bullets cross an enemy and each other over five steps, in a world of
// their own; returns every event heard.
Journal CrossingRun(bool bulletsIgnoreEachOther) {
  constexpr int kBullet = 8, kEnemy = 9;
  World world;
  Journal journal;
  if (bulletsIgnoreEachOther) ContactWorld::Of(world).SetLayerCollision(kBullet, kBullet, false);
  auto body = [&](const char* name, Vector2 at, float radius, int layer) {
    GameObject* go = world.CreateGameObject(name);
    go->layer(layer);
    go->transform()->position(at);
    go->AddComponent<CircleCollider2D>(radius);
    go->AddComponent<ContactProbe>(&journal, name);
    return go;
  };
  body("enemy", {0.f, 0.f}, 0.5f, kEnemy);
  GameObject* b1 = body("b1", {-2.f, 0.f}, 0.2f, kBullet);
  GameObject* b2 = body("b2", {2.f, 0.f}, 0.2f, kBullet);
  for (int i = 0; i < 5; ++i) {
    b1->transform()->position({-1.6f + 0.8f * static_cast<float>(i), 0.f});
    b2->transform()->position({1.6f - 0.8f * static_cast<float>(i), 0.f});
    world.Frame(TimeState::kFixedStep);
  }
  Journal out = journal;
  world.Shutdown();
  return out;
}

bool BetweenBullets(const std::string& line) {
  return (line.rfind("b1.", 0) == 0 && line.find("(b2)") != std::string::npos) ||
         (line.rfind("b2.", 0) == 0 && line.find("(b1)") != std::string::npos);
}

TEST(ContactLayers, RuledOutPairsNeverFormAndOtherPairsAreUnchanged) {
  const Journal all = CrossingRun(false);
  Journal expected;
  for (const std::string& line : all)
    if (!BetweenBullets(line)) expected.push_back(line);
  ASSERT_LT(expected.size(), all.size()) << "the bullets must meet for this test to mean anything";
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(CrossingRun(true), expected);
}

TEST_F(ContactTest, LayerRuleChangeEndsExistingPairsWithAnExit) {
  GameObject* a = Body("a", {0.f, 0.f}, 0.5f, false);
  GameObject* b = Body("b", {0.5f, 0.f}, 0.5f, false);
  a->layer(3);
  b->layer(4);
  Step();
  Take();
  contacts().SetLayerCollision(4, 3, false);
  EXPECT_FALSE(contacts().GetLayerCollision(3, 4));
  EXPECT_TRUE(contacts().GetLayerCollision(3, 3));
  Step(2);
  EXPECT_EQ(Take(), (Journal{"a.Exit(b)", "b.Exit(a)"}));
  contacts().SetLayerCollision(3, 4, true);
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Enter(b)", "b.Enter(a)"}));
}

TEST_F(ContactTest, LayerOutsideTheMatrixIsAnError) {
  EXPECT_THROW(contacts().SetLayerCollision(32, 0, true), std::out_of_range);
  EXPECT_THROW(contacts().SetLayerCollision(0, -1, true), std::out_of_range);
  EXPECT_THROW((void)contacts().GetLayerCollision(40, 0), std::out_of_range);
  // An object put on a layer the matrix does not have touches nothing.
  GameObject* odd = Body("odd", {0.f, 0.f});
  odd->layer(77);
  Body("b", {0.2f, 0.f});
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(ContactTest, ThrowingHandlerIsLoggedAndDeliveryGoesOn) {
  LogCapture log;
  GameObject* a = Body("a", {0.f, 0.f});
  Probe(a)->onEnter = [](Collider2D*) { throw std::runtime_error("handler failed"); };
  Body("b", {0.5f, 0.f});
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Enter(b)", "a.Enter(b)", "b.Enter(a)"}));
  EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"handler failed"}));
}

// The first collider enabled in a world brings the contact world with it,
// even when that happens inside another module's hook (the module list
// grows while the frame loop walks it).
TEST_F(ContactTest, FirstColliderBringsTheContactWorldEvenFromAModuleHook) {
  struct Spawner : WorldModule {
    std::function<void()> hook;
    void OnFrameBegin(World&) override { hook(); }
  };
  world.AddModule<Spawner>().hook = [this] {
    if (world.time().frameCount != 1) return;
    Body("first", {0.f, 0.f});
    Body("second", {0.3f, 0.f});
  };
  EXPECT_EQ(world.GetModule<ContactWorld>(), nullptr);
  Step();
  EXPECT_NE(world.GetModule<ContactWorld>(), nullptr);
  EXPECT_EQ(Take(), (Journal{"first.Enter(second)", "second.Enter(first)"}));
}

TEST(ContactPairs, SortOrdersByIdsAndDropsRepeats) {
  std::vector<ContactPair> pairs, scratch;
  // Enough pairs for the radix path, with ids over many digits.
  for (std::uint32_t i = 0; i < 300; ++i) {
    const std::uint32_t lo = (i * 2654435761u) % 4000000u, hi = lo + 1 + (i * 40503u) % 1000000u;
    pairs.push_back({lo, hi, i, i + 1});
    if (i % 7 == 0) pairs.push_back({lo, hi, i, i + 1});
  }
  std::vector<ContactPair> expected = pairs;
  std::sort(expected.begin(), expected.end(), [](const ContactPair& a, const ContactPair& b) {
    return PairKey(a.idLo, a.idHi) < PairKey(b.idLo, b.idHi);
  });
  expected.erase(std::unique(expected.begin(), expected.end(),
                             [](const ContactPair& a, const ContactPair& b) { return a.idLo == b.idLo && a.idHi == b.idHi; }),
                 expected.end());
  SortAndDedupe(pairs, scratch);
  ASSERT_EQ(pairs.size(), expected.size());
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    EXPECT_EQ(pairs[i].idLo, expected[i].idLo);
    EXPECT_EQ(pairs[i].idHi, expected[i].idHi);
  }
}

}  // namespace
}  // namespace rift::testing
