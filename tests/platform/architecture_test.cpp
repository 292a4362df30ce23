/*
 * Exercises an application root that is created on first use and holds models and systems looked
 * up by type. A lookup through Controller builds TestRoot, whose Init registers one system and two
 * models, and commands and queries then reach the same registered instances. Each OnInit appends
 * to the shared g_order, so a test can compare the order of initialization. The root outlives a
 * single test, which is why the fixture disposes it both before and after each one.
 */
#include "platform/architecture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rift::testing {
namespace {

std::vector<std::string> g_order;

struct CounterModel : AbstractModel {
  explicit CounterModel(std::string name) : label(std::move(name)) {}
  std::string label;
  int count = 0;
  void OnInit() override { g_order.push_back("model " + label); }
};

struct NamesModel : AbstractModel {
  void OnInit() override { g_order.push_back("names"); }
};

struct ScoreSystem : AbstractSystem {
  void OnInit() override {
    g_order.push_back("system");
    // A system may read models during its init: they are all registered.
    seenModel = GetModel<CounterModel>() != nullptr;
  }
  bool seenModel = false;
};

struct TestRoot : Architecture<TestRoot> {
  void Init() override {
    g_order.push_back("root");
    // Registered ahead of the models, yet the test expects "system" last: the order follows the
    // kind first and registration only within a kind.
    RegisterSystem(std::make_shared<ScoreSystem>());
    RegisterModel(std::make_shared<CounterModel>("first"));
    RegisterModel(std::make_shared<NamesModel>());
  }
};

struct AddCmd : AbstractCommand {
  explicit AddCmd(int amount) : n(amount) {}
  int n;
  void OnExecute() override { GetModel<CounterModel>()->count += n; }
};

struct CountQuery : AbstractQuery<int> {
  int OnDo() override { return GetModel<CounterModel>()->count; }
};

struct Controller : BelongsTo<TestRoot> {};

class ArchitectureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestRoot::Dispose();
    g_order.clear();
  }
  void TearDown() override { TestRoot::Dispose(); }
};

TEST_F(ArchitectureTest, FirstAccessCreatesAndInitsModelsThenSystemsInOrder) {
  // Has to precede the first lookup, since that lookup creates the root.
  EXPECT_FALSE(TestRoot::Exists());
  Controller c;
  auto model = c.GetModel<CounterModel>();
  EXPECT_EQ(g_order, (std::vector<std::string>{"root", "model first", "names", "system"}));
  EXPECT_TRUE(c.GetSystem<ScoreSystem>()->seenModel);
  EXPECT_EQ(&TestRoot::Interface(), &TestRoot::Interface());
}

TEST_F(ArchitectureTest, CommandsAndQueriesRunOnTheCallersStack) {
  Controller c;
  c.SendCommand(AddCmd(3));
  c.SendCommand(AddCmd(4));
  // Both commands add to the one registered CounterModel, so the query reads 0 + 3 + 4 = 7.
  EXPECT_EQ(c.SendQuery(CountQuery()), 7);
}

TEST_F(ArchitectureTest, LateRegistrationInitsAtOnceAndReplacesForLaterLookups) {
  Controller c;
  auto old = c.GetModel<CounterModel>();
  old->count = 5;
  // Drops the entries of the first initialization, leaving only what the late registration adds.
  g_order.clear();
  TestRoot::Interface().RegisterModel(std::make_shared<CounterModel>("second"));
  EXPECT_EQ(g_order, std::vector<std::string>{"model second"});
  EXPECT_EQ(c.GetModel<CounterModel>()->label, "second");
  EXPECT_EQ(c.GetModel<CounterModel>()->count, 0);
  EXPECT_EQ(old->label, "first") << "holders of the old instance keep it";
  EXPECT_EQ(old->count, 5);
}

TEST_F(ArchitectureTest, UnregisteredTypeLooksUpAsNull) {
  struct Missing : AbstractModel {};
  EXPECT_EQ(Controller().GetModel<Missing>(), nullptr);
}

}  // namespace
}  // namespace rift::testing
