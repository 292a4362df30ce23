// Switching a collider off in any way ends its pairs at once and both sides
// hear it; handlers that switch things off mid-delivery stay consistent.
#include <functional>

#include "platform/contact_fixture.h"

namespace rift::testing {
namespace {

enum class Way { DisableCollider, DeactivateObject, DeactivateParent, DestroyObject, DestroyCollider };

struct SwitchOffCase {
  const char* name;
  Way way;
  bool zoneSide;  // switch off the zone (lower id) or the character
};

class SwitchOffTest : public ContactTest, public ::testing::WithParamInterface<SwitchOffCase> {};

TEST_P(SwitchOffTest, EndsThePairAndBothSidesHearTheExit) {
  const SwitchOffCase& c = GetParam();
  GameObject* holder = Make("holder");
  GameObject* zone = Circle("zone", {0.f, 0.f}, 2.f, c.zoneSide ? holder->transform() : nullptr);
  GameObject* character = Circle("char", {0.5f, 0.f}, 0.5f, c.zoneSide ? nullptr : holder->transform());
  Probe(zone, false);
  Probe(character, false);
  Step();
  ASSERT_EQ(Take(), (Journal{"zone.Enter(char)", "char.Enter(zone)"}));

  GameObject* target = c.zoneSide ? zone : character;
  bool deferred = false;
  switch (c.way) {
    case Way::DisableCollider: target->GetComponent<Collider2D>()->enabled(false); break;
    case Way::DeactivateObject: target->SetActive(false); break;
    case Way::DeactivateParent: holder->SetActive(false); break;
    case Way::DestroyObject: world.Destroy(target); deferred = true; break;
    case Way::DestroyCollider: world.Destroy(target->GetComponent<Collider2D>()); deferred = true; break;
  }
  if (deferred) {
    EXPECT_TRUE(Take().empty()) << "destroying takes effect at the end of the frame";
    Step();
  }
  EXPECT_EQ(Take(), (Journal{"zone.Exit(char)", "char.Exit(zone)"}));
  EXPECT_EQ(contacts().touchingCount(), 0u);
  Step(2);
  EXPECT_TRUE(Take().empty()) << "no second exit, no new enter";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SwitchOffTest,
    ::testing::Values(SwitchOffCase{"ZoneColliderDisabled", Way::DisableCollider, true},
                      SwitchOffCase{"ZoneDeactivated", Way::DeactivateObject, true},
                      SwitchOffCase{"ZoneParentDeactivated", Way::DeactivateParent, true},
                      SwitchOffCase{"ZoneDestroyed", Way::DestroyObject, true},
                      SwitchOffCase{"ZoneColliderDestroyed", Way::DestroyCollider, true},
                      SwitchOffCase{"CharColliderDisabled", Way::DisableCollider, false},
                      SwitchOffCase{"CharDeactivated", Way::DeactivateObject, false},
                      SwitchOffCase{"CharParentDeactivated", Way::DeactivateParent, false},
                      SwitchOffCase{"CharDestroyed", Way::DestroyObject, false},
                      SwitchOffCase{"CharColliderDestroyed", Way::DestroyCollider, false}),
    [](const ::testing::TestParamInfo<SwitchOffCase>& p) { return std::string(p.param.name); });

// A zone that speeds up what is inside it and undoes that on exit, the way
// the game's speed zones work.
struct Speed : Component {
  float extra = 0.f;
};
struct SpeedZone : Component {
  float value = 0.5f;
  void OnTriggerEnter2D(Collider2D* other) override {
    if (auto* s = other->gameObject()->GetComponent<Speed>()) s->extra += value;
  }
  void OnTriggerExit2D(Collider2D* other) override {
    if (auto* s = other->gameObject()->GetComponent<Speed>()) s->extra -= value;
  }
};

TEST_F(ContactTest, SwitchedOffZoneUndoesItsEffectWhateverItsComponentOrder) {
  GameObject* before = Make("zone-first");  // zone logic ahead of its collider
  before->AddComponent<SpeedZone>();
  before->AddComponent<CircleCollider2D>(3.f);
  GameObject* after = Circle("collider-first", {0.f, 0.f}, 3.f);
  after->AddComponent<SpeedZone>()->value = 0.25f;
  GameObject* muted = Circle("muted", {0.f, 0.f}, 3.f);
  muted->AddComponent<SpeedZone>()->enabled(false);
  Speed* speed = Circle("char", {1.f, 0.f}, 0.5f)->AddComponent<Speed>();
  Step();
  EXPECT_FLOAT_EQ(speed->extra, 0.75f);
  before->SetActive(false);
  EXPECT_FLOAT_EQ(speed->extra, 0.25f);
  after->SetActive(false);
  EXPECT_FLOAT_EQ(speed->extra, 0.f);
  muted->SetActive(false);
  EXPECT_FLOAT_EQ(speed->extra, 0.f) << "a disabled component hears nothing, not even the exit";
}

// A bullet (id 1) flies into a zone (id 2) and onto an enemy (id 3) that
// already sits in the zone: this step's pairs, in order, are bullet-zone
// (enter), bullet-enemy (enter), zone-enemy (stay).
class HandlerSwitchOffTest : public ContactTest {
 protected:
  void SetUp() override {
    bullet = Body("bullet", {10.f, 10.f}, 0.2f);
    zone = Body("zone", {0.f, 0.f}, 3.f);
    enemy = Body("enemy", {0.f, 0.f}, 0.5f);
    Step();
    ASSERT_EQ(Take(), (Journal{"zone.Enter(enemy)", "enemy.Enter(zone)"}));
    MoveTo(bullet, {0.5f, 0.f});
  }
  ContactProbe* probe(GameObject* go) { return go->GetComponent<ContactProbe>(); }
  GameObject *bullet = nullptr, *zone = nullptr, *enemy = nullptr;
};

TEST_F(HandlerSwitchOffTest, ObjectDeactivatedByAHandlerHearsNothingFurtherThatStep) {
  probe(bullet)->onEnter = [&](Collider2D* other) {
    if (other->gameObject() == enemy) enemy->SetActive(false);
  };
  Step();
  // The enemy never heard the bullet arrive, so it hears no exit from it; it
  // did hear the zone, so both hear that end. The zone's stay is gone.
  EXPECT_EQ(Take(), (Journal{"bullet.Enter(zone)", "zone.Enter(bullet)", "bullet.Enter(enemy)", "bullet.Exit(enemy)",
                             "zone.Exit(enemy)", "enemy.Exit(zone)"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"bullet.Stay(zone)", "zone.Stay(bullet)"}));
}

TEST_F(HandlerSwitchOffTest, ObjectDestroyedByAHandlerHearsNothingFurtherThatStep) {
  probe(bullet)->onEnter = [&](Collider2D* other) {
    if (other->gameObject() == enemy) world.Destroy(enemy);
  };
  Step();
  // The enemy is gone at the end of the frame: exits then, to who heard.
  EXPECT_EQ(Take(), (Journal{"bullet.Enter(zone)", "zone.Enter(bullet)", "bullet.Enter(enemy)", "zone.Stay(enemy)",
                             "bullet.Exit(enemy)", "zone.Exit(enemy)", "enemy.Exit(zone)"}));
}

TEST_F(HandlerSwitchOffTest, BulletReturnedToItsPoolAndRefiredInItsHandlerEntersAgainNextStep) {
  int fired = 0;
  probe(bullet)->onEnter = [&](Collider2D* other) {
    if (other->gameObject() != enemy || fired++) return;
    bullet->SetActive(false);  // back to the pool...
    bullet->SetActive(true);   // ...and out again at once
  };
  Step();
  // Leaving the pool ends both of the bullet's pairs, the one whose enter
  // was being told included (the enemy had not heard it yet).
  EXPECT_EQ(Take(), (Journal{"bullet.Enter(zone)", "zone.Enter(bullet)", "bullet.Enter(enemy)", "bullet.Exit(zone)",
                             "zone.Exit(bullet)", "bullet.Exit(enemy)", "zone.Stay(enemy)", "enemy.Stay(zone)"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"bullet.Enter(zone)", "zone.Enter(bullet)", "bullet.Enter(enemy)", "enemy.Enter(bullet)",
                             "zone.Stay(enemy)", "enemy.Stay(zone)"}));
}

TEST_F(ContactTest, ExitHandlerThatSwitchesOffOthersReportsEachPairOnce) {
  GameObject* zone = Body("zone", {0.f, 0.f}, 3.f, false);
  GameObject* leaver = Body("leaver", {1.f, 0.f}, 0.5f, false);
  GameObject* stayer = Body("stayer", {-1.f, 0.f}, 0.5f, false);
  Step();
  Take();
  // When the leaver goes, the zone shuts both the leaver (whose own exit is
  // still due) and the stayer off. Captured by value: the world's end after
  // the test runs this handler again.
  zone->GetComponent<ContactProbe>()->onExit = [leaver, stayer](Collider2D* other) {
    if (other->gameObject() != leaver) return;
    leaver->SetActive(false);
    stayer->SetActive(false);
  };
  MoveTo(leaver, {9.f, 0.f});
  Step();
  EXPECT_EQ(Take(), (Journal{"zone.Exit(leaver)", "leaver.Exit(zone)", "zone.Exit(stayer)", "stayer.Exit(zone)"}));
  leaver->SetActive(true);
  stayer->SetActive(true);
  Step();
  EXPECT_EQ(Take(), (Journal{"zone.Enter(stayer)", "stayer.Enter(zone)"}));
}

TEST_F(ContactTest, ExitHandlerDuringASwitchOffMaySwitchOffTheOtherSide) {
  GameObject* a = Body("a", {0.f, 0.f}, 1.f, false);
  GameObject* b = Body("b", {0.5f, 0.f}, 1.f, false);
  Body("c", {-0.5f, 0.f}, 1.f, false);
  Step();
  Take();
  // a goes; the first exit it hears takes b down too, whose own exit from a
  // is still to be told.
  a->GetComponent<ContactProbe>()->onExit = [b](Collider2D*) { b->SetActive(false); };
  a->SetActive(false);
  EXPECT_EQ(Take(), (Journal{"a.Exit(b)", "b.Exit(c)", "c.Exit(b)", "b.Exit(a)", "a.Exit(c)", "c.Exit(a)"}));
  Step();
  EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace rift::testing
