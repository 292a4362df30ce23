/*
 * Exercises two ways of listening for changes: an event raised by hand, and a property that calls
 * its handlers when its value changes. Handlers append what they receive to a local vector, so one
 * comparison shows both who ran and in which order. The remaining cases cover lifetimes: changes
 * made while handlers run, a token that outlives its event, and a registration that ends with a
 * game object.
 */
#include "platform/bindable.h"
#include "platform/event.h"
#include "support/world_fixture.h"

namespace rift::testing {
namespace {

TEST(EventTest, HandlersRunInOrderAddedAndTokensRemove) {
  Event<int> e;
  std::vector<int> seen;
  e.Add([&](int v) { seen.push_back(v * 1); });
  EventToken second = e.Add([&](int v) { seen.push_back(v * 10); });
  e.Add([&](int v) { seen.push_back(v * 100); });
  e.Raise(1);
  second.UnRegister();
  e.Raise(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 10, 100, 2, 200}));
  EXPECT_EQ(e.Count(), 2u);
}

TEST(EventTest, ChangesDuringARaiseTakeEffectAtTheNextRaise) {
  Event<> e;
  std::vector<std::string> seen;
  EventToken late;
  EventToken victim;
  e.Add([&] {
    seen.push_back("first");
    // Without the guard each raise would add another handler. In the first raise "added" stays
    // silent and "victim" still runs, although it was unregistered before its turn.
    if (!late.valid()) late = e.Add([&] { seen.push_back("added"); });
    victim.UnRegister();
  });
  victim = e.Add([&] { seen.push_back("victim"); });
  e.Raise();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "victim"}));
  seen.clear();
  e.Raise();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "added"}));
}

TEST(EventTest, TokenOutlivingItsEventIsHarmless) {
  EventToken t;
  {
    Event<> e;
    t = e.Add([] {});
  }
  t.UnRegister();
}

TEST(BindableTest, NotifiesOnlyOnChangeInRegistrationOrder) {
  BindableProperty<int> p(5);
  std::vector<std::string> seen;
  p.Register([&](int v) { seen.push_back("a" + std::to_string(v)); });
  p.Register([&](int v) { seen.push_back("b" + std::to_string(v)); });
  p.Value(5);
  p.Value(6);
  p.Value(6);
  p.SetValueWithoutEvent(9);
  EXPECT_EQ(p.Value(), 9);
  // Compared with the silently stored 9, so this counts as a change; the 9 itself never reaches a
  // handler.
  p.Value(7);
  EXPECT_EQ(seen, (std::vector<std::string>{"a6", "b6", "a7", "b7"}));
}

TEST(BindableTest, RegisterWithInitValueCallsAtOnce) {
  BindableProperty<float> p(2.5f);
  std::vector<float> seen;
  p.RegisterWithInitValue([&](float v) { seen.push_back(v); });
  p.Value(3.f);
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 3.f}));
}

TEST(BindableTest, HandlerSettingAgainSeesNestedChange) {
  BindableProperty<int> p(0);
  std::vector<int> seen;
  p.Register([&](int v) {
    seen.push_back(v);
    // The condition ends the recursion: the nested call delivers 2, which sets nothing further.
    if (v == 1) p.Value(2);
  });
  p.Value(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(p.Value(), 2);
}

class BindableOwnerTest : public WorldTest {};

TEST_F(BindableOwnerTest, RegistrationTiedToObjectEndsWithIt) {
  BindableProperty<int> p(0);
  int calls = 0;
  GameObject* owner = Make();
  p.Register([&](int) { ++calls; }).UnRegisterWhenGameObjectDestroyed(owner);
  p.Value(1);
  world.Destroy(owner);
  p.Value(2);
  EXPECT_EQ(calls, 2) << "still registered until the object is actually gone";
  Frames(1);
  p.Value(3);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(p.HandlerCount(), 0u);
}

}  // namespace
}  // namespace rift::testing
