// The buff system: refresh versus stacking, ticks, expiry, removals.
// Frames of a quarter second keep every game time exact.
#include "buffs/fu_shi_buff.h"
#include "buffs/ju_ji_buff.h"
#include "buffs/move_up_buff.h"
#include "buffs/slow_buff.h"
#include "buffs/wormhole_effect_atk_up_buff.h"
#include "combat/combat_fixture.h"

namespace rift::testing::combat {
namespace {

// Follows buffs on a character from adding through ticks and expiry to removal, by counting those
// kept and reading the values they change. Adding either extends an equal buff or starts another
// beside it. A buff without ticks acts within the call that adds it, while one with ticks waits
// for its first interval. Ticks, expiry and ordinary removals are carried out by a pass in each
// frame, so a test has to run a frame before it can see them. Quiet removals, and a target that is
// switched off or destroyed, drop buffs without undoing what they did.
constexpr float kStep = 0.25f;

class BuffSystemTest : public CombatTest {
 protected:
  // Runs frames until game time reaches `t`.
  void RunTo(float t) {
    while (Time::time() < t) world.Frame(kStep);
  }
  TestChara* c = MakeChara("target");
};

TEST_F(BuffSystemTest, AnEqualBuffRefreshesTheRunningOneAndADifferentOneStacks) {
  auto first = AddBuff<WormholeEffectATKUPBuff>(*c, 0.2f, 5.f);
  RunTo(2.f);
  AddBuff<WormholeEffectATKUPBuff>(*c, 0.2f, 5.f);
  EXPECT_EQ(BuffCount(*c), 1u);
  EXPECT_FLOAT_EQ(c->WormholeEffectATKUPBuffvalue, 0.2f) << "raised once, not twice";
  // A refresh counts the full duration from now: 2 + 5 = 7, not 5 + 5 = 10. The stronger buff is
  // added at the same time, so it ends at 7 too.
  EXPECT_FLOAT_EQ(first->DeadTime(), 7.f);

  auto stronger = AddBuff<WormholeEffectATKUPBuff>(*c, 0.3f, 5.f);
  EXPECT_EQ(BuffCount(*c), 2u);
  EXPECT_FLOAT_EQ(c->WormholeEffectATKUPBuffvalue, 0.5f);

  RunTo(7.f);
  EXPECT_EQ(BuffCount(*c), 2u) << "still on at exactly its end";
  RunTo(7.25f);
  EXPECT_EQ(BuffCount(*c), 0u);
  EXPECT_NEAR(c->WormholeEffectATKUPBuffvalue, 0.f, 1e-6f) << "each undone by its own removal";
}

TEST_F(BuffSystemTest, OnlyTheFirstBuffOfAKindIsConsideredForARefresh) {
  AddBuff<WormholeEffectATKUPBuff>(*c, 0.1f, 5.f);
  AddBuff<WormholeEffectATKUPBuff>(*c, 0.2f, 5.f);
  // This one equals the second buff, but the search for a match stops at the first of its kind.
  // The order of adding therefore decides between a refresh and a stack.
  AddBuff<WormholeEffectATKUPBuff>(*c, 0.2f, 5.f);
  EXPECT_EQ(BuffCount(*c), 3u) << "the first 0.1 buff does not match, so the second 0.2 stacks";
}

TEST_F(BuffSystemTest, AHandledSeparatelyBuffAlwaysRunsBesideAnEqualOne) {
  AddBuff<FuShiBuff>(*c, 5.f, 2.f, 1.f);
  AddBuff<FuShiBuff>(*c, 5.f, 2.f, 1.f);
  EXPECT_EQ(BuffCount(*c), 2u);
  RunTo(3.f);
  // Two buffs with ticks at 1 and 2 each make four hits, so neither refreshed the other.
  EXPECT_EQ(c->plainHits, (std::vector<float>{5.f, 5.f, 5.f, 5.f}));
}

TEST_F(BuffSystemTest, ATickingBuffWaitsAnIntervalTicksAtItsEndAndGoesTheFrameAfter) {
  auto corrosion = AddBuff<FuShiBuff>(*c, 5.f, 2.f, 1.f);
  EXPECT_EQ(corrosion->allIntervals(), (IBuff::TickQueue{1.f, 2.f}));
  EXPECT_TRUE(c->plainHits.empty()) << "not executed on adding";
  RunTo(0.75f);
  EXPECT_TRUE(c->plainHits.empty());
  RunTo(1.f);
  EXPECT_EQ(c->plainHits.size(), 1u);
  // The last tick and the end both fall on 2. A buff expires only once time is past its end, so
  // the tick still gets its turn, and the buff goes on the frame at 2.25.
  RunTo(2.f);
  EXPECT_EQ(c->plainHits.size(), 2u) << "the last tick falls on the end and still runs";
  EXPECT_TRUE(BuffSystem::HasBuff<FuShiBuff>(*c));
  RunTo(2.25f);
  EXPECT_FALSE(BuffSystem::HasBuff<FuShiBuff>(*c));
  EXPECT_EQ(c->plainHits.size(), 2u);
}

TEST_F(BuffSystemTest, TickCountFollowsWholeIntervalsWithinTheDuration) {
  // The count is the duration divided by the interval, with the remainder dropped: 3 / 1 gives
  // three and 0.5 / 1 none. An interval of zero means no ticks at all.
  EXPECT_EQ(FuShiBuff(*c, 1.f, 3.f, 1.f).allIntervals().size(), 3u);
  EXPECT_EQ(FuShiBuff(*c, 1.f, 0.5f, 1.f).allIntervals().size(), 0u);
  EXPECT_EQ(FuShiBuff(*c, 1.f, 5.f, 0.f).allIntervals().size(), 0u);
}

TEST_F(BuffSystemTest, TicksThatFallDueTogetherRunOnePerFrame) {
  AddBuff<FuShiBuff>(*c, 5.f, 10.f, 1.f);
  world.time().timeScale = 10.f;
  world.Frame(kStep);  // 2.5 s pass in one frame: ticks at 1 and 2 are due
  EXPECT_EQ(c->plainHits.size(), 1u);
  // With the time scale at zero the clock stays at 2.5 but frames still run their pass. The second
  // hit can therefore only be the tick at 2 left over from the frame before.
  world.time().timeScale = 0.f;
  world.Frame(kStep);
  EXPECT_EQ(c->plainHits.size(), 2u);
  world.Frame(kStep);
  EXPECT_EQ(c->plainHits.size(), 2u) << "the 3 s tick is not due yet";
}

TEST_F(BuffSystemTest, ABuffWithoutTicksRunsAtOnceAndIsUndoneOnceItsTimeHasPassed) {
  AddBuff<MoveUPBuff>(*c, 0.5f, 3.f);
  EXPECT_FLOAT_EQ(c->movespeedExtraPct, 0.5f);
  RunTo(3.f);
  EXPECT_FLOAT_EQ(c->movespeedExtraPct, 0.5f);
  RunTo(3.25f);
  EXPECT_FLOAT_EQ(c->movespeedExtraPct, 0.f);
}

TEST_F(BuffSystemTest, RemovingABuffUndoesItAtTheNextPassAndOnlyIfItIsListed) {
  auto buff = AddBuff<MoveUPBuff>(*c, 0.5f, 100.f);
  TestChara* other = MakeChara("other");
  // Equal to the running buff in kind, value and duration but never added. Removal has to go by
  // the object itself, not by Equals, or this one would end the real buff.
  MoveUPBuff stray(*c, 0.5f, 100.f);

  Buffs().RemoveBuff(*c, &stray);
  Buffs().RemoveBuff(*other, buff.get());
  Frames(1, kStep);
  EXPECT_EQ(BuffCount(*c), 1u) << "neither the wrong buff nor the wrong character removes it";

  Buffs().RemoveBuff(*c, buff.get());
  EXPECT_FLOAT_EQ(c->movespeedExtraPct, 0.5f) << "not at once";
  Frames(1, kStep);
  EXPECT_FLOAT_EQ(c->movespeedExtraPct, 0.f);
  EXPECT_EQ(BuffCount(*c), 0u);
}

TEST_F(BuffSystemTest, QuietRemovalsSkipTheUndoAction) {
  auto a = AddBuff<MoveUPBuff>(*c, 0.5f, 100.f);
  AddBuff<JuJiBuff>(*c, 0.3f, 100.f);
  // Unlike RemoveBuff, the quiet removals act within the call, so the count is checked with no
  // frame in between.
  Buffs().RemoveBuffWithoutTrigger(*c, a.get());
  EXPECT_EQ(BuffCount(*c), 1u);
  Buffs().RemoveCharaAllBuff(*c);
  EXPECT_EQ(BuffCount(*c), 0u);
  AddBuff<JuJiBuff>(*c, 0.2f, 100.f);
  BuffSystem::ClearAll();
  Frames(2, kStep);
  // Nothing was undone: the speed keeps its 0.5, and the two dropped marks still add up to 0.3 +
  // 0.2 = 0.5.
  EXPECT_FLOAT_EQ(c->movespeedExtraPct, 0.5f);
  EXPECT_FLOAT_EQ(c->extraHurtPct, 0.5f);
}

TEST_F(BuffSystemTest, ACharacterSwitchedOffOrDestroyedLosesItsBuffsWithoutUndo) {
  TestChara* gone = MakeChara("gone");
  AddBuff<MoveUPBuff>(*c, 0.5f, 100.f);
  AddBuff<FuShiBuff>(*c, 5.f, 100.f, 1.f);
  AddBuff<MoveUPBuff>(*gone, 0.5f, 100.f);
  c->gameObject()->SetActive(false);
  // One target is switched off and the other destroyed before the same pass, which has to cope
  // with both while it goes through its entries.
  world.Destroy(gone->gameObject());
  Frames(1, kStep);
  EXPECT_EQ(BuffCount(*c), 0u);
  EXPECT_FLOAT_EQ(c->movespeedExtraPct, 0.5f);

  c->gameObject()->SetActive(true);
  // Switching the character back on does not bring its buffs back. Had the corrosion survived, its
  // one-second ticks would have hit by now.
  RunTo(2.f);
  EXPECT_TRUE(c->plainHits.empty()) << "the corrosion went with the entry";

  // A buff added while the character is off is applied, then dropped.
  c->gameObject()->SetActive(false);
  AddBuff<JuJiBuff>(*c, 0.3f, 1.f);
  EXPECT_FLOAT_EQ(c->extraHurtPct, 0.3f);
  Frames(1, kStep);
  EXPECT_EQ(BuffCount(*c), 0u);
}

TEST_F(BuffSystemTest, HasBuffAsksForExactlyThatKind) {
  AddBuff<SlowBuff>(*c, 0.3f, 5.f);
  EXPECT_TRUE(BuffSystem::HasBuff<SlowBuff>(*c));
  EXPECT_FALSE(BuffSystem::HasBuff<MoveUPBuff>(*c)) << "a subclass does not count";
  // A character that never had a buff gets a plain false.
  EXPECT_FALSE(BuffSystem::HasBuff<SlowBuff>(*MakeChara("no entry")));
}

TEST_F(BuffSystemTest, AddingLogsTheKindAndValueAndNothingElseForNone) {
  AddBuff<JuJiBuff>(*c, 0.3f, 5.f);
  // Null is accepted: it leaves a log line with the name and value blank.
  Buffs().Add(nullptr);
  EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{"添加buff:JuJiBuff: value:0.3", "添加buff:: value:"}));
}

TEST_F(BuffSystemTest, EqualityIgnoresTargetAndIdButNotKind) {
  TestChara* other = MakeChara("other");
  // Negative on purpose: a SlowBuff of 0.3 changes the speed by -0.3, so it carries the same
  // numbers and only the kind tells the two apart.
  const MoveUPBuff fast(*c, -0.3f, 1.f);
  EXPECT_TRUE(fast.Equals(MoveUPBuff(*other, -0.3f, 1.f)));
  EXPECT_FALSE(fast.Equals(MoveUPBuff(*c, -0.3f, 2.f)));
  EXPECT_FALSE(fast.Equals(SlowBuff(*c, 0.3f, 1.f))) << "same numbers, different kind";
  EXPECT_FALSE(FuShiBuff(*c, 1.f, 2.f, 1.f).Equals(FuShiBuff(*c, 1.f, 2.f, 0.5f)));
  EXPECT_EQ(FuShiBuff(*c, 1.5f, 2.f, 1.f).ToString(), "name:FuShiBuff,目标:target,值:1.5,时长2,间隔1 ");
}

}  // namespace
}  // namespace rift::testing::combat
