// The four kinds' own effects: deflect turns, rebound sends back or ahead,
// annihilate destroys equal pairs and gives back energy, teleport moves
// bullets, enemies and the ship without loops or unsafe landings.
#include <gtest/gtest.h>

#include "platform/physics/box_collider2d.h"
#include "weapons/zhang_ai_wu.h"
#include "wormhole_fixture.h"

namespace rift::testing::wormholes {
namespace {

// These tests put wormhole holes, bullets, dummies and the ship at chosen spots, run physics steps
// and read back the result. A test takes a hole from its pool with Hole, or two joined holes with
// Pair, sets the upgrade fields it needs and places bullets inside with Shot. The bullets stand
// still, so the next Step begins their contact and lets the hole act. Headings, positions, active
// flags and effect counts then show what happened. To enter a hole again, an object has to be
// moved out, stepped, moved back and stepped once more.
class WormholeKindsTest : public WormholeTest {
 protected:
  // The signed turn from `before` to the bullet's heading now, in [-180, 180].
  static float Turned(const BulletBase* b, float before) { return Mathf::DeltaAngle(before, Heading(b)); }

  // Makes two holes of one kind and links them with a single call on the first. Both are already
  // active and in place by then, so bullets can be put in either straight afterwards. Tests read
  // effects from both ends, not only from the hole that made the call.
  template <class Kind>
  std::pair<Kind*, Kind*> Pair(BulletType type, Vector2 a, Vector2 b) {
    Kind* first = Hole<Kind>(type, a);
    Kind* second = Hole<Kind>(type, b);
    first->Connected(second);
    return {first, second};
  }
};

TEST_F(WormholeKindsTest, DeflectTurnsAwayFromThePlayerOncePerLife) {
  Hole<RaoDongBullet>(BulletType::扰动, {0.f, 5.f});
  // Flying down past the ship's left: turning by -30 sends it further left.
  BulletBase* b = Shot({-0.3f, 5.f}, 180.f);
  Step();
  EXPECT_FLOAT_EQ(Turned(b, 180.f), -30.f);

  // The bullet does not fly, so it is carried out by hand. The step while it is outside ends the
  // contact; without it the return would not count as a new entry.
  b->transform()->position({-5.f, -5.f});
  Step();
  b->transform()->position({-0.3f, 5.f});
  // Read after the first turn, so the baseline is the turned heading of 150 and not the starting
  // 180.
  const float before = Heading(b);
  Step();
  EXPECT_FLOAT_EQ(Heading(b), before) << "entering again turns nothing";
}

// Each hole remembers every object it turned, whichever hole turned the
// object last; a hole of endless life turns it each time and still records it.
TEST_F(WormholeKindsTest, DeflectRemembersWhatItTurnedAcrossOtherHoles) {
  auto* first = Hole<RaoDongBullet>(BulletType::扰动, {-5.f, 5.f});
  auto* second = Hole<RaoDongBullet>(BulletType::扰动, {5.f, 5.f});
  BulletBase* b = Shot({-5.f, 5.f}, 180.f);
  // Parks the bullet at (0, -8), outside both holes, for one step, then puts it at the given
  // point. The baseline heading is taken after the parking step, so the result is the turn made by
  // this one entry, without earlier turns.
  const auto enter = [&](Vector2 at) {
    b->transform()->position({0.f, -8.f});
    Step();
    b->transform()->position(at);
    const float before = Heading(b);
    Step();
    return Turned(b, before);
  };
  // The bullet was placed inside the first hole, so this step makes that hole turn and record it
  // before the second hole is tried.
  Step();
  EXPECT_NE(enter({5.f, 5.f}), 0.f) << "the second hole turns it";
  EXPECT_EQ(enter({-5.f, 5.f}), 0.f) << "the first still knows it";
  EXPECT_TRUE(first->usedIWE().Contains(b));
  EXPECT_TRUE(second->usedIWE().Contains(b));

  // Changing only the life is enough to lift the once-per-object rule. The entry is repeated
  // because the bullet is in the record both times, and must be turned both times.
  first->basicMaxFlytime = WormholeBulletBase::kInfinity;
  EXPECT_NE(enter({-5.f, 5.f}), 0.f) << "an endless hole turns it again";
  EXPECT_NE(enter({-5.f, 5.f}), 0.f);
  EXPECT_TRUE(first->usedIWE().Contains(b));
}

TEST_F(WormholeKindsTest, DeflectDoublesItsAngleNearThePlayerWithNoUpperLimit) {
  auto* hole = Hole<RaoDongBullet>(BulletType::扰动, {0.f, -2.f});
  // The hole is 2 units from the ship at the origin, inside this range of 3, so its angle of 80
  // becomes 160. The result stays below 180, so Turned can report it without the sign flipping.
  hole->RaoDong_RangeWithPlayerAngleDouble = 3.f;
  hole->angle = 80.f;
  Step();
  EXPECT_FLOAT_EQ(hole->Angle(), 160.f);
  BulletBase* b = Shot({0.2f, -2.f}, 0.f);  // the ship on its left
  Step();
  EXPECT_FLOAT_EQ(Turned(b, 0.f), -160.f);
}

TEST_F(WormholeKindsTest, DeflectAimingWithNoEnemyStillSpendsTheAllowanceAndUsesThePathSide) {
  auto* hole = Hole<RaoDongBullet>(BulletType::扰动, {5.f, 5.f});
  // The allowance matches the two bullets below, and no enemy is in the scene. Both bullets spend
  // it although there is nothing to aim at, which leaves 0.
  hole->RaoDong_FirstFewAimClosedEnemy = 2;
  BulletBase* right = Shot({5.3f, 5.f}, 0.f);
  BulletBase* left = Shot({4.7f, 5.f}, 0.f);
  Step();
  EXPECT_EQ(hole->RaoDong_FirstFewAimClosedEnemy, 0);
  // The ship lies to the left of both upward paths, yet the turns are opposite. The sign therefore
  // follows the side of the hole's centre: x 5.3 is right of 5 and turns +30, while 4.7 is left of
  // it and turns -30.
  EXPECT_FLOAT_EQ(Turned(right, 0.f), 30.f);
  EXPECT_FLOAT_EQ(Turned(left, 0.f), -30.f);
}

TEST_F(WormholeKindsTest, ReboundHeldInFrontOfTheShipSendsBulletsBackOrAhead) {
  ship->transform()->eulerZ(90.f);  // facing -x
  auto* hole = Hole<FanTanBullet>(BulletType::反弹, {});
  // The owner is set before InitPos, which places the hole one unit ahead of it. The ship at the
  // origin faces -x, so the hole lands at x = -1 with the ship's heading of 90.
  hole->ownerTrans = ship->transform();
  hole->InitPos();
  EXPECT_NEAR(hole->transform()->position().x, -1.f, 1e-4f);
  EXPECT_FLOAT_EQ(Heading(hole), 90.f);
  hole->fanTan_FirstEnemyBltExtraWeaponAtk(0.5f);
  // This 7 is the amount the first hostile bullet is expected to gain, not the 0.5 passed above.
  hole->extraFirstBltDamage = 7.f;

  // A friendly bullet goes first to show that it is turned but neither receives nor uses up the
  // bonus kept for the first hostile one.
  BulletBase* friendly = Shot({-1.f, 0.1f}, 0.f, CharaType::player);
  Step();
  EXPECT_FLOAT_EQ(Turned(friendly, 0.f), 180.f) << "origin turns every bullet back";
  EXPECT_EQ(friendly->extraDamage(), 0.f);
  EXPECT_FALSE(hole->firstEnemyBult);

  hole->fanTanDir = FanTanBullet::FanTanDirection::front;
  // The headings differ on purpose: 30 and 200 must both become 90, the hole's own heading, so
  // this mode sets a direction and does not add a turn.
  BulletBase* hostile[] = {Shot({-1.1f, -0.1f}, 30.f), Shot({-0.9f, -0.1f}, 200.f)};
  Step();
  for (BulletBase* b : hostile) EXPECT_FLOAT_EQ(Heading(b), 90.f);
  // Both bullets make contact in the same step, so the sum is checked and the test does not depend
  // on which one is handled first. The count of 3 below is the friendly bullet plus these two.
  EXPECT_EQ(hostile[0]->extraDamage() + hostile[1]->extraDamage(), 7.f) << "only the first hostile bullet";
  EXPECT_FLOAT_EQ(hole->EffectedCount(), 3.f);

  // The ship still faces -x, so one unit ahead of x = 2 is x = 1.
  ship->transform()->position({2.f, 2.f});
  Step();
  EXPECT_NEAR(hole->transform()->position().x, 1.f, 1e-4f) << "it follows the ship";

  // A separate owner is used so that it can be destroyed without losing the ship. It is unrotated
  // at (-3, -3), so the hole moves to y = -2, and that is the height it must keep once the owner
  // is gone.
  GameObject* carrier = Make("carrier");
  carrier->transform()->position({-3.f, -3.f});
  hole->ownerTrans = carrier->transform();
  Step();
  world.Destroy(carrier);
  Step(2);
  EXPECT_EQ(static_cast<Transform*>(hole->ownerTrans), nullptr);
  EXPECT_NEAR(hole->transform()->position().y, -2.f, 1e-4f) << "with its ship gone it stays where it is";
}

TEST_F(WormholeKindsTest, PermanentShieldTurnsBulletsCountsNothingNeverFadesAndStopsTheMainWeapon) {
  auto* hole = Hole<FanTanBullet>(BulletType::反弹, {});
  hole->ownerTrans = ship->transform();
  hole->SetAlwaysInifinity();
  EXPECT_FALSE(ship->isCanUseMainWeapon);
  Play(5.f);
  // Placed only after the long wait and at the hole's current position, so the turn proves that
  // the shield still works then. The effect count must stay 0 even though this bullet is turned by
  // 180.
  BulletBase* b = Shot(hole->transform()->position(), 0.f, CharaType::player);
  Step();
  EXPECT_TRUE(hole->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(hole->spriteRenderer()->alpha(), 1.f);
  EXPECT_FLOAT_EQ(Turned(b, 0.f), 180.f);
  EXPECT_EQ(hole->EffectedCount(), 0.f);
  EXPECT_FALSE(hole->worked);
}

TEST_F(WormholeKindsTest, AnnihilationTakesTwoBulletsOfExactlyEqualSizeOneInEachHole) {
  auto [a, b] = Pair<YanMieBullet>(BulletType::消除, {5.f, 5.f}, {-5.f, 5.f});
  a->yanMie_MainWeaponEneryRecoveryPct = b->yanMie_MainWeaponEneryRecoveryPct = 15.f;
  // This bullet sits in hole b from the first step on. It survives the larger one in hole a and is
  // still there to pair with the equal one added later.
  BulletBase* waiting = Shot({-5.f, 5.f}, 0.f, CharaType::player);
  BulletBase* larger = Shot({5.f, 5.f});
  larger->SizeIncreasePercent(0.5f);
  Step();
  EXPECT_TRUE(waiting->gameObject()->activeSelf());
  EXPECT_TRUE(larger->gameObject()->activeSelf()) << "sizes differ: both pass";

  BulletBase* equal = Shot({5.1f, 5.f});  // hostile and friendly alike: only size decides
  Step();
  EXPECT_FALSE(equal->gameObject()->activeSelf());
  EXPECT_FALSE(waiting->gameObject()->activeSelf());
  EXPECT_TRUE(larger->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(b->EffectedCount(), 1.f);
  EXPECT_TRUE(b->worked);
  // One pair was destroyed at a value of 15, and both holes report 15: the recovered energy is a
  // total for the pair of holes, not split between them.
  EXPECT_FLOAT_EQ(a->epRecoverd, 15.f);
  EXPECT_FLOAT_EQ(b->epRecoverd, 15.f);
}

// The launcher's two holes overlap: one bullet touching both is no pair.
TEST_F(WormholeKindsTest, ALoneBulletInBothOverlappingHolesDoesNotAnnihilateItself) {
  auto [a, b] = Pair<YanMieBullet>(BulletType::消除, {5.f, 5.f}, {6.f, 5.f});
  a->yanMie_MainWeaponEneryRecoveryPct = b->yanMie_MainWeaponEneryRecoveryPct = 15.f;
  BulletBase* lone = Shot({5.5f, 5.f});
  Step(3);
  EXPECT_TRUE(lone->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(a->epRecoverd, 0.f);
  EXPECT_FLOAT_EQ(a->EffectedCount() + b->EffectedCount(), 0.f);
}

// Only active holes annihilate: a hole switched off, or at the end of its
// life, with forced annihilations left lets the hostile bullets inside go.
TEST_F(WormholeKindsTest, AHoleSwitchedOffWithForcedAnnihilationsLeftLetsItsBulletsGo) {
  for (bool lifeEnds : {false, true}) {
    SCOPED_TRACE(lifeEnds ? "life ends" : "switched off");
    auto [a, b] = Pair<YanMieBullet>(BulletType::消除, {5.f, 5.f}, {-5.f, 5.f});
    a->yanMie_MainWeaponEneryRecoveryPct = 15.f;
    // The allowance covers both bullets inside, so if switching off counted as the bullets
    // leaving, both would be destroyed.
    a->mustYanMieNum = 2;
    BulletBase* inside[] = {Shot({5.f, 5.f}), Shot({5.1f, 5.f})};
    Step();
    if (lifeEnds) {
      a->basicMaxFlytime = 0.01f;
      Step(2);
    } else {
      a->gameObject()->SetActive(false);
    }
    ASSERT_FALSE(a->gameObject()->activeSelf());
    for (BulletBase* bullet : inside) EXPECT_TRUE(bullet->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(a->epRecoverd, 0.f) << "no energy refunded";
    // The second round reuses the same positions, so the other hole and the surviving bullets are
    // switched off to keep them from taking part in it.
    b->gameObject()->SetActive(false);
    for (BulletBase* bullet : inside) bullet->gameObject()->SetActive(false);
  }
}

TEST_F(WormholeKindsTest, APairGivesBackAtMostFiftyEnergy) {
  auto [a, b] = Pair<YanMieBullet>(BulletType::消除, {5.f, 5.f}, {-5.f, 5.f});
  a->yanMie_MainWeaponEneryRecoveryPct = b->yanMie_MainWeaponEneryRecoveryPct = 15.f;
  // Each round destroys one pair worth 15. The fourth would bring the total to 60 and is cut to
  // 50, and the fifth adds nothing.
  const float expected[] = {15.f, 30.f, 45.f, 50.f, 50.f};
  for (float total : expected) {
    Shot({-5.f, 5.f});
    Step();
    Shot({5.f, 5.f});
    Step();
    EXPECT_FLOAT_EQ(a->epRecoverd, total);
  }
}

TEST_F(WormholeKindsTest, SixFriendlyPassesGiveThatHoleForcedAnnihilationsOfLeavingHostileBullets) {
  auto [a, b] = Pair<YanMieBullet>(BulletType::消除, {5.f, 5.f}, {-5.f, 5.f});
  a->yanMie_NextNumberMustYanMie = 2;
  // Hole b is empty, so these six find no partner and simply pass. They are all in hole a, so only
  // a gains the allowance of 2.
  for (int i = 0; i < 6; ++i) Shot({5.f, 5.f}, 0.f, CharaType::player);
  Step();
  EXPECT_EQ(a->mustYanMieNum, 2);
  EXPECT_EQ(b->mustYanMieNum, 0);
  BulletBase* leaving[] = {Shot({5.f, 5.f}), Shot({5.f, 5.f}), Shot({5.f, 5.f})};
  Step();
  // Being inside does not spend the allowance; moving out does. Three bullets leave with two
  // forced annihilations left, so one survives. Only the number is checked, since which two go is
  // not fixed.
  for (BulletBase* l : leaving) l->transform()->position({5.f, 0.f});
  Step();
  int gone = 0;
  for (BulletBase* l : leaving) gone += l->gameObject()->activeSelf() ? 0 : 1;
  EXPECT_EQ(gone, 2);
  EXPECT_EQ(a->mustYanMieNum, 0);
}

TEST_F(WormholeKindsTest, TeleportMovesABulletOnceAndItStaysImmuneToEveryWormhole) {
  auto [a, b] = Pair<ShunYiBullet>(BulletType::瞬移, {5.f, 5.f}, {5.f, 9.f});
  // The second pair has its hole c at (-5, 9), where the bullet is put later. If that pair moved
  // it, it would end up at y = 5.
  auto [c, d] = Pair<ShunYiBullet>(BulletType::瞬移, {-5.f, 9.f}, {-5.f, 5.f});
  BulletBase* bullet = Shot({5.2f, 5.f}, 40.f);
  Step();
  // The offset from the hole's centre is kept: 0.2 to the right of (5, 5) becomes 0.2 to the right
  // of (5, 9).
  EXPECT_NEAR(bullet->transform()->position().x, 5.2f, 1e-4f);
  EXPECT_NEAR(bullet->transform()->position().y, 9.f, 1e-4f);
  EXPECT_FLOAT_EQ(Heading(bullet), 40.f);
  EXPECT_TRUE(bullet->IsImmunity());
  EXPECT_FLOAT_EQ(a->EffectedCount(), 1.f);
  EXPECT_FLOAT_EQ(b->EffectedCount(), 1.f);
  Step(5);
  EXPECT_NEAR(bullet->transform()->position().y, 9.f, 1e-4f) << "not sent back";
  bullet->transform()->position({-5.f, 9.f});
  Step(2);
  EXPECT_NEAR(bullet->transform()->position().y, 9.f, 1e-4f) << "no other pair moves it either";
  EXPECT_EQ(c->EffectedCount(), 0.f);
}

TEST_F(WormholeKindsTest, TeleportMovesEnemiesAndTheShipWithoutLoops) {
  auto [a, b] = Pair<ShunYiBullet>(BulletType::瞬移, {5.f, 5.f}, {5.f, 9.f});
  Dummy* enemy = MakeDummy({5.f, 5.3f});
  Step(4);
  EXPECT_NEAR(enemy->transform()->position().y, 9.3f, 1e-4f);
  // The exit hole has recorded the enemy too, although it entered through the other one. This
  // matters because it arrives inside the exit hole and would otherwise be due to go back.
  EXPECT_NE(std::find(b->used().begin(), b->used().end(), enemy), b->used().end());
  enemy->transform()->position({5.f, 5.3f});
  Step(4);
  EXPECT_NEAR(enemy->transform()->position().y, 5.3f, 1e-4f) << "a second pass through the same hole does nothing";

  auto [c, d] = Pair<ShunYiBullet>(BulletType::瞬移, {-5.f, 0.f}, {-5.f, 4.f});
  ship->transform()->position({-5.f, 0.2f});
  Step(4);
  EXPECT_NEAR(ship->transform()->position().y, 4.2f, 1e-3f);
  EXPECT_FLOAT_EQ(d->EffectedCount(), 1.f);
}

TEST_F(WormholeKindsTest, TeleportNeverLandsAnythingOutsideTheArenaOrOnAnObstacle) {
  // The exit at x = 16 is outside the arena, so the bullet and the enemy in the entrance must both
  // stay at x = 12.
  auto [a, b] = Pair<ShunYiBullet>(BulletType::瞬移, {12.f, 0.f}, {16.f, 0.f});
  BulletBase* bullet = Shot({12.f, 0.f});
  Dummy* enemy = MakeDummy({12.f, 0.2f});
  GameObject* rock = Make("rock");
  // The rock covers the centre of the second pair's exit, exactly where the bullet from (-8, 0)
  // would land.
  rock->transform()->position({-8.f, 4.f});
  rock->AddComponent<BoxCollider2D>()->size({1.f, 1.f});
  rock->AddComponent<ZhangAiWu>();
  auto [c, d] = Pair<ShunYiBullet>(BulletType::瞬移, {-8.f, 0.f}, {-8.f, 4.f});
  BulletBase* blocked = Shot({-8.f, 0.f});
  Step(3);
  EXPECT_NEAR(bullet->transform()->position().x, 12.f, 1e-4f);
  EXPECT_NEAR(enemy->transform()->position().x, 12.f, 1e-4f);
  EXPECT_NEAR(blocked->transform()->position().y, 0.f, 1e-4f);
  EXPECT_TRUE(blocked->gameObject()->activeSelf());
  // A refused teleport leaves the bullet active and in place, and is not counted as an effect.
  EXPECT_EQ(a->EffectedCount() + c->EffectedCount(), 0.f);
}

// A refused landing does not count as handled: once it is clear the
// character comes through that hole after all.
TEST_F(WormholeKindsTest, ACharacterRefusedALandingTeleportsOnceTheLandingIsClear) {
  GameObject* rock = Make("rock");
  rock->transform()->position({-8.f, 4.f});
  rock->AddComponent<BoxCollider2D>()->size({1.f, 1.f});
  rock->AddComponent<ZhangAiWu>();
  auto [a, b] = Pair<ShunYiBullet>(BulletType::瞬移, {-8.f, 0.f}, {-8.f, 4.f});
  Dummy* enemy = MakeDummy({-8.f, 0.1f});
  Step(3);
  EXPECT_EQ(a->EffectedCount() + b->EffectedCount(), 0.f);
  ASSERT_NEAR(enemy->transform()->position().y, 0.1f, 1e-4f) << "the landing is blocked";
  rock->SetActive(false);
  enemy->transform()->position({-8.f, 3.f});  // out of the hole, then back in
  Step(2);
  enemy->transform()->position({-8.f, 0.1f});
  Step(3);
  // The 0.1 offset carries over to the exit at y = 4, giving 4.1. Had the refusal put the enemy on
  // the used list, it would still be at 0.1.
  EXPECT_NEAR(enemy->transform()->position().y, 4.1f, 1e-4f);
}

TEST_F(WormholeKindsTest, TeleportHolesCanLetTheirOwnSidesBulletsPass) {
  auto [a, b] = Pair<ShunYiBullet>(BulletType::瞬移, {5.f, 5.f}, {5.f, 9.f});
  // Set only on hole a, the one both bullets enter. The holes belong to the player, so the
  // player's bullet stays at y = 5 while the hostile one goes to y = 9.
  a->isImmunityFriendBullet = true;
  BulletBase* own = Shot({5.f, 5.f}, 0.f, CharaType::player);
  BulletBase* hostile = Shot({5.1f, 5.f});
  Step();
  EXPECT_NEAR(own->transform()->position().y, 5.f, 1e-4f);
  EXPECT_NEAR(hostile->transform()->position().y, 9.f, 1e-4f);
}

}  // namespace
}  // namespace rift::testing::wormholes
