// What every wormhole shares: which contacts it acts on, the riders it gives
// touched bullets, the count of effects with its thresholds, and the fade.
#include <gtest/gtest.h>

#include <limits>

#include "buffs/fu_shi_buff.h"
#include "combat/enemy_base.h"
#include "weapons/fan_huan_wormhole_cd.h"
#include "wormhole_fixture.h"

namespace rift::testing::wormholes {
namespace {

// Stands ordinary bullets inside live holes, runs physics steps and reads what the contact left on
// the bullet, the hole, the run model and the run record. The deflect hole serves as the sample
// for nearly all of it, and an annihilate hole without a partner shows what a refused effect still
// does. Upgrade values go into the run model before the hole is made, because Hole copies them at
// that moment. Contact begins only at the next step, so nothing can be read before Step has run.
class WormholeBaseTest : public WormholeTest {};

TEST_F(WormholeBaseTest, AHostileBulletGainsTheEnemyTagOnceLivesTwiceAsLongAndChargesTheSpecialWeapon) {
  auto* hole = Hole<RaoDongBullet>(BulletType::扰动, {5.f, 5.f});
  BulletBase* bullet = Shot({5.f, 5.f});
  BulletBase* alreadyAimed = Shot({5.1f, 5.f});
  // This second Init replaces the target list with one that already names the enemy, so the hole
  // has nothing to add to it.
  alreadyAimed->Init(WeaponType::速射炮, 10.f, CharaType::enemy, BulletBase::TagPlayerEnemy);
  const float charge = M().PlayerFinalWeaponCharge.Value();
  Step();

  EXPECT_EQ(bullet->targetTags(), (BulletBase::TagList{"player", "enemy"}));
  // Shot hands each hostile bullet the same list object, so the hole must give a turned bullet a
  // list of its own; adding the tag in place would re-aim the others too.
  EXPECT_EQ(BulletBase::TagOnlyPlayer, (BulletBase::TagList{"player"})) << "shared lists never change";
  EXPECT_EQ(alreadyAimed->targetTags(), (BulletBase::TagList{"player", "enemy"})) << "no second enemy tag";
  EXPECT_FLOAT_EQ(bullet->MaxFlyTimeScale(), 2.f);
  EXPECT_FLOAT_EQ(M().PlayerFinalWeaponCharge.Value(), charge + 2.f * ship->wormholeWeaponChargeNum);
  EXPECT_FLOAT_EQ(hole->extraIncreasePercent, 0.2f) << "a tenth of its base per hostile bullet";
  EXPECT_FLOAT_EQ(hole->EffectedCount(), 2.f);
  EXPECT_TRUE(hole->worked);
  EXPECT_EQ(EffectSounds(), 2);
  EXPECT_EQ(RunRecord::Latest().wormholeEffects, 2);
  EXPECT_TRUE(bullet->turnedByPlayerWormhole);
}

TEST_F(WormholeBaseTest, WhatATurnedHostileBulletDoesToAnEnemyIsBookedUnderTheWormholeSlot) {
  Hole<RaoDongBullet>(BulletType::扰动, {5.f, 5.f});
  BulletBase* bullet = Shot({5.f, 5.f});
  Step();
  GameObject* go = Make("enemy");
  go->tag("enemy");
  // The enemy stays inactive while its parts are added and its power is set, so it is complete by
  // the time it wakes.
  go->SetActive(false);
  go->transform()->position({-5.f, -5.f});
  go->AddComponent<SpriteRenderer>();
  go->AddComponent<CircleCollider2D>(0.4f);
  auto* enemy = go->AddComponent<EnemyBase>();
  enemy->InitWithPower(1.f);
  go->SetActive(true);
  const int hp = enemy->HP();
  // The enemy stands far from the hole, so the bullet is turned first and carried onto it
  // afterwards.
  bullet->transform()->position({-5.f, -5.f});
  Step();
  ASSERT_LT(enemy->HP(), hp);
  const auto& slots = RunRecord::Latest().damageBySlot;
  EXPECT_EQ(slots[static_cast<std::size_t>(PlayerWeaponType::虫洞武器)], hp - enemy->HP());
  // The damage must be booked once: the whole HP loss under the wormhole slot and nothing under
  // the slot for no weapon.
  EXPECT_EQ(slots[static_cast<std::size_t>(PlayerWeaponType::none)], 0);
}

TEST_F(WormholeBaseTest, ObjectsTooLargeImmuneOrRefusedByTheKindPassUntouched) {
  auto* hole = Hole<RaoDongBullet>(BulletType::扰动, {5.f, 5.f});
  BulletBase* big = Shot({5.f, 5.f}, 10.f);
  big->SizeIncreasePercent(7.f);  // 1.28 x 2.88: its smaller side exceeds the hole's 1.2
  BulletBase* immune = Shot({5.f, 5.2f}, 10.f);
  immune->IsImmunity(true);
  auto* lonely = Hole<YanMieBullet>(BulletType::消除, {-5.f, 5.f});  // no partner: Active is false
  BulletBase* passing = Shot({-5.f, 5.f}, 10.f);
  Step();

  for (BulletBase* b : {big, immune}) {
    EXPECT_FLOAT_EQ(Heading(b), 10.f);
    // Comparing addresses shows that these bullets still hold the shared list itself, not a
    // changed or copied one.
    EXPECT_EQ(&b->targetTags(), &BulletBase::TagOnlyPlayer);
  }
  EXPECT_EQ(hole->EffectedCount(), 0.f);
  EXPECT_EQ(passing->targetTags(), (BulletBase::TagList{"player", "enemy"})) << "riders come before the effect";
  // A refusal by the kind stops everything after the riders: the bullet keeps its new target tag,
  // but there is no count, no growth, no longer life, no sound and no record entry.
  EXPECT_EQ(lonely->EffectedCount(), 0.f);
  EXPECT_FALSE(lonely->worked);
  EXPECT_FLOAT_EQ(lonely->extraIncreasePercent, 0.f);
  EXPECT_FLOAT_EQ(passing->MaxFlyTimeScale(), 1.f);
  EXPECT_EQ(EffectSounds(), 0);
  EXPECT_EQ(RunRecord::Latest().wormholeEffects, 0);
}

TEST_F(WormholeBaseTest, FractionalFriendlyCostsNeedTwentyFourBulletsForTheRefundAndGrowAboveFive) {
  M().FrientlyBltCostWhNum.Value(0.25f);
  M().Wh_effect_6_CD_reducePct.Value(0.5f);
  M().Wh_after5_SizeUpPct.Value(0.5f);
  M().WormholeWeaponCDMax.Value(10.f);
  M().WormholeWeaponCDremain.Value(10.f);
  auto* hole = Hole<RaoDongBullet>(BulletType::扰动, {5.f, 5.f});
  const float charge = M().PlayerFinalWeaponCharge.Value();
  // Each friendly bullet counts a quarter, which is exact in binary, so the sums do not drift: 21
  // bullets make 5.25, 23 make 5.75 and 24 make exactly 6.
  for (int i = 0; i < 21; ++i) Shot({5.f, 5.f}, 0.f, CharaType::player);
  Step();
  EXPECT_FLOAT_EQ(hole->EffectedCount(), 5.25f);
  EXPECT_FLOAT_EQ(hole->SizeIncreasePercent(), 0.5f) << "5.25 is above 5";
  EXPECT_NEAR(M().WormholeWeaponCDremain.Value(), 10.f, 0.1f) << "but below 6";

  for (int i = 0; i < 2; ++i) Shot({5.f, 5.f}, 0.f, CharaType::player);
  Step();
  EXPECT_NEAR(M().WormholeWeaponCDremain.Value(), 10.f, 0.1f) << "23 bullets: 5.75";
  Shot({5.f, 5.f}, 0.f, CharaType::player);
  Step();
  EXPECT_FLOAT_EQ(hole->EffectedCount(), 6.f);
  // The refund is half of the 10 s maximum, which takes the remaining time from 10 to 5.
  EXPECT_NEAR(M().WormholeWeaponCDremain.Value(), 5.f, 0.1f);
  EXPECT_FLOAT_EQ(hole->SizeIncreasePercent(), 0.5f) << "growth happens once";
  EXPECT_FLOAT_EQ(hole->extraIncreasePercent, 0.f) << "no hostile-bullet bonus for friendly bullets";
  EXPECT_FLOAT_EQ(M().PlayerFinalWeaponCharge.Value(), charge);
}

TEST_F(WormholeBaseTest, TheSixEffectRefundComesOncePerLaunchAndNotFromTheReset) {
  M().Wh_effect_6_CD_reducePct.Value(0.2f);
  M().WormholeWeaponCDMax.Value(10.f);
  M().WormholeWeaponCDremain.Value(10.f);
  auto* hole = Hole<RaoDongBullet>(BulletType::扰动, {5.f, 5.f});
  // Nine hostile bullets count one each and pass the threshold of 6 within a single step. One
  // refund of 0.2 x 10 leaves 8; a refund for each effect from the sixth on would leave far less.
  for (int i = 0; i < 9; ++i) Shot({5.f, 5.f});
  Step();
  EXPECT_FLOAT_EQ(hole->EffectedCount(), 9.f);
  EXPECT_NEAR(M().WormholeWeaponCDremain.Value(), 8.f, 0.1f);
  EXPECT_TRUE(hole->_Wh_effect_6_CD_flag);

  // Switching the hole off clears its count and its flag for the next launch, and the cool-down
  // must not move while that happens.
  hole->gameObject()->SetActive(false);
  EXPECT_EQ(hole->EffectedCount(), 0.f);
  EXPECT_FALSE(hole->_Wh_effect_6_CD_flag);
  EXPECT_FALSE(hole->worked);
  EXPECT_NEAR(M().WormholeWeaponCDremain.Value(), 8.f, 0.1f);
}

TEST_F(WormholeBaseTest, TheRefundNeverLeavesTheCoolDownAtZero) {
  M().WormholeWeaponCDMax.Value(10.f);
  // Taking 0.5 x 10 from 1 would give -4, so the result is held at 0.01.
  M().WormholeWeaponCDremain.Value(1.f);
  Send(FanHuanWormHoleCD(0.5f));
  EXPECT_FLOAT_EQ(M().WormholeWeaponCDremain.Value(), 0.01f);
  // The share is taken of the maximum, not of what remains: 8 - 5 gives 3, where half of the
  // remainder would leave 4.
  M().WormholeWeaponCDremain.Value(8.f);
  Send(FanHuanWormHoleCD(0.5f));
  EXPECT_FLOAT_EQ(M().WormholeWeaponCDremain.Value(), 3.f);
}

TEST_F(WormholeBaseTest, FreeFarAndCloseEffectsAreNotCounted) {
  // The allowance is one free effect. The first bullet spends it from the hole's own copy, and the
  // second, standing just as close to its launch point, is counted.
  M().Wh_ExtraNumOnlyFromCloseEnemy.Value(1.f);
  auto* hole = Hole<RaoDongBullet>(BulletType::扰动, {5.f, 5.f});
  Shot({5.f, 5.f});
  Step();
  EXPECT_EQ(hole->EffectedCount(), 0.f) << "within 2 units of its launch point";
  EXPECT_EQ(hole->Wh_ExtraNumOnlyFromCloseEnemy, 0.f);
  Shot({5.f, 5.1f});
  Step();
  EXPECT_EQ(hole->EffectedCount(), 1.f);
}

TEST_F(WormholeBaseTest, RidersForTheFirstFewBullets) {
  M().WormholeFirstFewCritical.Value(1);
  M().WormholeFirstFewExtraFuShi.Value(1);
  M().Wh_effectExtraAtkToFar.Value(0.3f);
  Hole<RaoDongBullet>(BulletType::扰动, {5.f, 5.f});
  BulletBase* friendly[] = {Shot({5.f, 5.f}, 0.f, CharaType::player), Shot({5.f, 5.1f}, 0.f, CharaType::player)};
  BulletBase* hostile[] = {Shot({5.1f, 5.f}), Shot({5.1f, 5.1f})};
  // Both start as not critical, so a difference after the step can only come from the hole.
  for (BulletBase* b : friendly) b->isCritical(false);
  Step();
  // The order of contacts within one step is not assumed; the check asks that exactly one of the
  // two is critical, whichever it is.
  EXPECT_NE(friendly[0]->isCritical(), friendly[1]->isCritical()) << "one critical, the first to enter";
  for (BulletBase* b : {friendly[0], hostile[1]}) EXPECT_FLOAT_EQ(b->MW_FarEnemyAtkUpPct(), 0.3f);

  // Each hostile bullet now hits enemies; only one carries the corrosion.
  Dummy* one = MakeDummy({-5.f, -5.f});
  Dummy* other = MakeDummy({5.f, -5.f});
  hostile[0]->transform()->position({-5.f, -5.f});
  hostile[1]->transform()->position({5.f, -5.f});
  Step();
  // Both bullets must have landed before the buffs are compared, or a miss could pass for a bullet
  // without corrosion.
  ASSERT_EQ(one->hits.size() + other->hits.size(), 2u);
  EXPECT_NE(BuffSystem::HasBuff<FuShiBuff>(*one), BuffSystem::HasBuff<FuShiBuff>(*other));
}

TEST_F(WormholeBaseTest, AFiniteLifeFadesAndAnInfiniteOneKeepsFullAlpha) {
  auto* fading = Hole<RaoDongBullet>(BulletType::扰动, {5.f, 5.f});
  auto* lasting = Hole<RaoDongBullet>(BulletType::扰动, {-5.f, 5.f});
  lasting->basicMaxFlytime = std::numeric_limits<float>::infinity();
  // The life is read from the hole itself, so the test holds whatever its length. At the halfway
  // point the alpha should be about 0.5, give or take a frame.
  const float half = fading->MaxFlyTime() / 2.f;
  Play(half);
  EXPECT_NEAR(fading->spriteRenderer()->alpha(), 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(lasting->spriteRenderer()->alpha(), 1.f);
  Play(half + 0.1f);
  EXPECT_FALSE(fading->gameObject()->activeSelf());
  EXPECT_TRUE(lasting->gameObject()->activeSelf());
}

TEST_F(WormholeBaseTest, ABulletIsFoundByItsOwnColliderAndNothingElseIs) {
  BulletBase* bullet = Shot({5.f, 5.f});
  Dummy* dummy = MakeDummy({-5.f, 5.f});
  EXPECT_EQ(BulletBase::Of(bullet->gameObject()->GetComponent<Collider2D>()), bullet);
  // The dummy has a collider too, so having one is not enough: the lookup gives null for an owner
  // that is no bullet.
  EXPECT_EQ(BulletBase::Of(dummy->gameObject()->GetComponent<Collider2D>()), nullptr);
  EXPECT_EQ(BulletBase::Of(nullptr), nullptr);
}

TEST_F(WormholeBaseTest, ABulletAWormholeChangedFlashesInTheKindsColourThenGetsItsOwnBack) {
  auto* hole = Hole<RaoDongBullet>(BulletType::扰动, {5.f, 5.f});
  BulletBase* bullet = Shot({5.f, 5.f});
  // A fresh bullet learns its renderer on its first frame; ask the object.
  const Color own = bullet->gameObject()->GetComponent<SpriteRenderer>()->color();
  Step();
  EXPECT_EQ(bullet->spriteRenderer()->color(), hole->kindColor);
  // This wait outlasts the flash, and the colour that returns must be the one read before the
  // contact.
  Play(0.3f);
  EXPECT_EQ(bullet->spriteRenderer()->color(), own);
}

}  // namespace
}  // namespace rift::testing::wormholes
