// The twelve buffs: what each changes on its target and how it undoes it.
#include "buffs/custom_atk_up_buff.h"
#include "buffs/fan_tan_atk_buff.h"
#include "buffs/fu_shi_buff.h"
#include "buffs/ju_ji_buff.h"
#include "buffs/move_up_buff.h"
#include "buffs/next_bullet_critical_buff_player.h"
#include "buffs/no_hurted_atk_up_buff.h"
#include "buffs/no_move_ep_down_buff.h"
#include "buffs/rao_dong_buff.h"
#include "buffs/shun_yi_jing_du_buff.h"
#include "buffs/slow_buff.h"
#include "buffs/wormhole_effect_atk_up_buff.h"
#include "combat/combat_fixture.h"

namespace rift::testing::combat {
namespace {

// Puts buffs on a test enemy or ship and reads the values they change, first while they run and
// again after they end. RunTo moves game time on in frames of kStep. A buff is still on at exactly
// its end time, so the tests run a quarter second past that before they expect the change undone.
// Several of the ship's buffs are also put on the enemy, to show that the ship's own values stay
// as they were.
constexpr float kStep = 0.25f;
constexpr float kEndless = std::numeric_limits<float>::infinity();

class BuffCatalogueTest : public CombatTest {
 protected:
  // Stops at the first frame whose time is at or past `t`, and does nothing if that time has
  // already come. It needs game time to advance: with a time scale of zero it would loop forever.
  void RunTo(float t) {
    while (Time::time() < t) world.Frame(kStep);
  }
  TestChara* enemy = MakeChara("enemy", {1.f, 1.f});
  SpriteRenderer* EnemySprite() { return enemy->gameObject()->GetComponent<SpriteRenderer>(); }
};

TEST_F(BuffCatalogueTest, EqualSlowsExtendOneSlowAndDifferentSlowsAddUp) {
  AddBuff<SlowBuff>(*enemy, 0.3f, 1.f);
  RunTo(0.5f);
  // The equal slow moves the end from 1 to 1.5 without lowering the speed again. The 0.4 slow
  // below starts at 0.5 and also ends at 1.5, so 1.75 is the first frame on which both are gone.
  AddBuff<SlowBuff>(*enemy, 0.3f, 1.f);
  EXPECT_FLOAT_EQ(enemy->movespeedExtraPct, -0.3f);
  EXPECT_EQ(EnemySprite()->color(), Color::blue());
  AddBuff<SlowBuff>(*enemy, 0.4f, 1.f);
  EXPECT_FLOAT_EQ(enemy->movespeedExtraPct, -0.7f);
  RunTo(1.75f);
  EXPECT_NEAR(enemy->movespeedExtraPct, 0.f, 1e-6f);
  EXPECT_EQ(EnemySprite()->color(), Color::white());
}

TEST_F(BuffCatalogueTest, ASpeedUpNeverTintsTheSprite) {
  // Red is neither the slow's blue nor the white a slow leaves behind, so both a tint and a reset
  // would show.
  EnemySprite()->color(Color::red());
  AddBuff<MoveUPBuff>(*enemy, 0.5f, 1.f);
  RunTo(1.25f);
  EXPECT_EQ(EnemySprite()->color(), Color::red());
  EXPECT_FLOAT_EQ(enemy->movespeedExtraPct, 0.f);
}

TEST_F(BuffCatalogueTest, AMarkRaisesDamageTakenWhileItRunsAndEndsAtZero) {
  AddBuff<JuJiBuff>(*enemy, 0.3f, 5.f);
  RunTo(1.f);
  // This refresh moves the end of the 0.3 mark to 6. The 0.2 mark added next runs beside it from 1
  // to 2, which makes 0.5 while both last, and by 6.25 each has taken back its own share.
  AddBuff<JuJiBuff>(*enemy, 0.3f, 5.f);
  EXPECT_EQ(BuffCount(*enemy), 1u);
  EXPECT_FLOAT_EQ(enemy->extraHurtPct, 0.3f);
  AddBuff<JuJiBuff>(*enemy, 0.2f, 1.f);
  EXPECT_FLOAT_EQ(enemy->extraHurtPct, 0.5f);
  RunTo(6.25f);
  EXPECT_NEAR(enemy->extraHurtPct, 0.f, 1e-6f) << "marks of different strength never leave it below zero";
}

TEST_F(BuffCatalogueTest, CorrosionDealsItsValueOnEveryTick) {
  AddBuff<FuShiBuff>(*enemy, 1.5f, 2.f, 1.f);
  // Two seconds at one-second intervals give ticks at 1 and 2. Running on to 3 shows that no third
  // tick follows.
  RunTo(3.f);
  EXPECT_EQ(enemy->plainHits, (std::vector<float>{1.5f, 1.5f}));
}

TEST_F(BuffCatalogueTest, PrecisionBuffsSetATruncatedChangeAndClearIt) {
  AddBuff<RaoDongBuff>(*enemy, 2.7f, 3.f);
  AddBuff<ShunYiJingDuBuff>(*enemy, 2.7f, 5.f);
  // 2.7 is cut toward zero, to 2, on both sides. Rounding would give 3, and rounding down after
  // the sign change would give -3.
  EXPECT_EQ(enemy->raoDongBuff_jingDu, -2);
  EXPECT_EQ(enemy->shunYiBuff_jingDu, 2);
  RunTo(3.25f);
  EXPECT_EQ(enemy->raoDongBuff_jingDu, 0);
  RunTo(5.25f);
  EXPECT_EQ(enemy->shunYiBuff_jingDu, 0);
}

TEST_F(BuffCatalogueTest, WormholeAttackBonusAddsAndTakesAway) {
  // A bonus that is already there shows that the ending subtracts the buff's own 0.2 and does not
  // reset the field to zero.
  enemy->WormholeEffectATKUPBuffvalue = 0.1f;
  AddBuff<WormholeEffectATKUPBuff>(*enemy, 0.2f, 5.f);
  EXPECT_FLOAT_EQ(enemy->WormholeEffectATKUPBuffvalue, 0.3f);
  RunTo(5.25f);
  EXPECT_FLOAT_EQ(enemy->WormholeEffectATKUPBuffvalue, 0.1f);
}

class ShipBuffTest : public BuffCatalogueTest {
 protected:
  TestShip* ship = MakeChara<TestShip>("ship");
};

TEST_F(ShipBuffTest, AttackBonusesRecomputeTheShipsAttackAndLeaveOthersAlone) {
  auto unhurt = AddBuff<NoHurtedATKupBuff>(*ship, 0.2f, kEndless);
  EXPECT_FLOAT_EQ(ship->extraATKPercent, 0.2f);
  // The base attack is 100, so a bonus of 0.2 makes it 120. The model's value has to follow the
  // ship's percentage both when a buff starts and when it ends.
  EXPECT_EQ(Model()->PlayerATK.Value(), 120);
  // For this buff the caller picks the type. With separate handling two equal buffs both count,
  // 0.2 + 0.1 + 0.1 = 0.4, and both end after one second while the endless one stays.
  AddBuff<CustomATKupBuff>(std::string("event"), BuffBase::BuffType::同类单独处理, *ship, 0.1f, 1.f);
  AddBuff<CustomATKupBuff>(std::string("event"), BuffBase::BuffType::同类单独处理, *ship, 0.1f, 1.f);
  EXPECT_FLOAT_EQ(ship->extraATKPercent, 0.4f) << "handled separately as the caller asked";
  RunTo(1.25f);
  EXPECT_FLOAT_EQ(ship->extraATKPercent, 0.2f);

  Buffs().RemoveBuff(*ship, unhurt.get());
  Frames(1, kStep);
  EXPECT_NEAR(ship->extraATKPercent, 0.f, 1e-6f);
  EXPECT_EQ(Model()->PlayerATK.Value(), 100);

  // On the enemy neither bonus may reach the player's attack. The log then holds one True line
  // from the ship above and one False line from here.
  AddBuff<NoHurtedATKupBuff>(*enemy, 0.2f, kEndless);
  AddBuff<CustomATKupBuff>(std::nullopt, BuffBase::BuffType::同类延长时间, *enemy, 0.2f, 1.f);
  EXPECT_EQ(Model()->PlayerATK.Value(), 100);
  EXPECT_EQ(log.Count("NoHurtedATKupBuff 目标是玩家:True"), 1);
  EXPECT_EQ(log.Count("NoHurtedATKupBuff 目标是玩家:False"), 1);
}

TEST_F(ShipBuffTest, StandingStillAndReboundValuesLastAsLongAsTheirBuffs) {
  // An infinite duration never runs out, so only RemoveBuff ends this buff, and the undo comes
  // with the next frame.
  auto still = AddBuff<NoMoveEPdownBuff>(*ship, 0.25f, kEndless);
  AddBuff<FanTanATKBuff>(*ship, 7.f, 5.f);
  AddBuff<NoMoveEPdownBuff>(*enemy, 0.25f, kEndless);
  EXPECT_FLOAT_EQ(ship->playerEpDownPercent, 0.25f);
  EXPECT_FLOAT_EQ(ship->fanTan, 7.f);
  RunTo(5.25f);
  EXPECT_FLOAT_EQ(ship->fanTan, 0.f);
  EXPECT_FLOAT_EQ(ship->playerEpDownPercent, 0.25f) << "endless until the ship ends it";
  Buffs().RemoveBuff(*ship, still.get());
  Frames(1, kStep);
  EXPECT_FLOAT_EQ(ship->playerEpDownPercent, 0.f);
}

TEST_F(ShipBuffTest, CriticalShotsQueueAndEachEndingTakesTheOldestBack) {
  auto first = AddBuff<NextBulletCriticalBuff_Player>(*ship, 1.f, 10.f, 0.f);
  auto second = AddBuff<NextBulletCriticalBuff_Player>(*ship, 1.f, 10.f, 0.f);
  ASSERT_EQ(ship->criticalQueue.size(), 2u);
  EXPECT_EQ(ship->criticalQueue.front(), first) << "equal buffs still queue separately";
  EXPECT_EQ(ship->criticalCount, 2);

  // The ship fires: it asks for the oldest to go, which happens next pass.
  Buffs().RemoveBuff(*ship, ship->criticalQueue.front().get());
  EXPECT_EQ(ship->criticalQueue.size(), 2u);
  Frames(1, kStep);
  ASSERT_EQ(ship->criticalQueue.size(), 1u);
  EXPECT_EQ(ship->criticalQueue.front(), second);
  EXPECT_EQ(ship->criticalCount, 1);

  ship->criticalQueue.clear();  // emptied elsewhere: an ending has nothing to take
  RunTo(10.25f);
  // The second buff has run out by now, but with the queue empty its ending left the count at 1
  // instead of lowering it to 0.
  EXPECT_EQ(ship->criticalCount, 1);
  EXPECT_EQ(BuffCount(*ship), 0u);

  AddBuff<NextBulletCriticalBuff_Player>(*enemy, 1.f, 1.f, 0.f);
  EXPECT_EQ(BuffCount(*enemy), 1u) << "kept, but it queues nothing on an enemy";
}

}  // namespace
}  // namespace rift::testing::combat
