/*
 * Runs hit flashes, damage numbers, pickups and obstacles frame by frame and checks what they
 * leave behind. Each test takes objects from the pools or places them in the world, steps a set
 * number of frames, then looks at what is still active, what went back to its pool and what
 * changed in the shared model. A frame counts as 1/60 s, so the frame counts stand for times.
 */
#include <gtest/gtest.h>

#include "platform/physics/circle_collider2d.h"
#include "weapons/damage_text.h"
#include "weapons/gold_coin_or_heart.h"
#include "weapons/hit_eft.h"
#include "weapons/zhang_ai_wu.h"
#include "weapons_fixture.h"

namespace rift::testing {
namespace {

class EffectsTest : public WeaponsTest {
 protected:
  // The pools have to be running before a test body asks them for an effect.
  EffectsTest() { StartPools(); }
};

// Brackets the life of a flash: both are alive after 17 frames and gone after 19, back in the pool
// for reuse.
TEST_F(EffectsTest, HitFlashesVanishAfterAThirdOfASecond) {
  pools->GetHitEft({0, 0});
  pools->GetHitEft({1, 0});
  Frames(17);  // 0.283 s
  EXPECT_EQ(Active<HitEft>().size(), 2u);
  Frames(2);  // 0.317 s
  EXPECT_TRUE(Active<HitEft>().empty());
  EXPECT_EQ(pools->hitEffectPool->CurCount(), 2u);
}

TEST_F(EffectsTest, ANumberPopsUpRisesAndVanishes) {
  DamageText* number = pools->GetDamageText({1, 2});
  number->SetText(0);
  EXPECT_EQ(number->text(), "0");
  number->SetText(-1234567);
  EXPECT_EQ(number->text(), "-1234567");
  Frames(40);  // 0.67 s
  EXPECT_TRUE(number->gameObject()->activeSelf());
  Frames(6);  // 0.77 s
  EXPECT_FALSE(number->gameObject()->activeSelf());
  // It started at y = 2, so it climbed 0.3. The scale must end at 1 because the pool will hand
  // this object out again.
  EXPECT_NEAR(number->transform()->position().y, 2.3f, 1e-4f);
  EXPECT_EQ(number->transform()->localScale(), Vector2(1, 1));
  EXPECT_EQ(pools->DamageTextPool->CurCount(), 1u);
}

// Pins the pickup distance from both sides: a coin 2.9 away starts to move, one exactly 3 away
// does not.
TEST_F(EffectsTest, PickupsFlyOnlyOnceTheShipIsNear) {
  TestChara* ship = MakeChara("player", {0, 0});
  GameObject* near = pools->GetGold(1, {2.9f, 0});
  GameObject* far = pools->GetGold(1, {0, 3.f});
  Frames(3);
  EXPECT_LT(near->transform()->position().x, 2.9f);
  EXPECT_EQ(far->transform()->position(), Vector2(0, 3));
  EXPECT_TRUE(ship);
}

TEST_F(EffectsTest, APickedCoinChasesAFleeingShipAndPays) {
  TestChara* ship = MakeChara("player", {0, 0});
  GameObject* coin = pools->GetGold(3, {2.9f, 0});
  Frames(2);
  ASSERT_TRUE(coin->GetComponent<GoldCoinOrHeart>()->isPicked);
  // The ship flies away faster than the coin for a second, then stops.
  for (int i = 0; i < 60; ++i) {
    // 1/6 of a unit per frame, so the ship gets 10 units away in the 60 frames.
    ship->transform()->position(ship->transform()->position() + Vector2{-10.f / 60.f, 0});
    Frames(1);
  }
  EXPECT_TRUE(coin->activeSelf());
  // The gap is now wider than the distance that starts a pickup, so the chase goes on only because
  // the coin is already picked.
  EXPECT_GT(Vector2::Distance(coin->transform()->position(), ship->transform()->position()), 3.f);
  Frames(120);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_EQ(Model()->Gold.Value(), 3);
  EXPECT_EQ(pools->MidGoldCoinPool->CurCount(), 1u);
}

TEST_F(EffectsTest, AHeartHealsTheShipUpToItsMaximumAndShowsTheHeal) {
  TestChara* ship = MakeChara("player", {0, 0});
  Model()->PlayerMaxHP.Value(100);
  Model()->PlayerHP.Value(90);
  pools->GetHeart({0.5f, 0.5f});
  Frames(30);
  EXPECT_EQ(Model()->PlayerHP.Value(), 100);
  auto numbers = Active<DamageText>();
  ASSERT_EQ(numbers.size(), 1u);
  // The number shows the heart's full 20, although only 10 fitted between 90 and the maximum of
  // 100.
  EXPECT_EQ(numbers[0]->text(), "20");
  EXPECT_TRUE(ship);
}

TEST_F(EffectsTest, WithoutAShipPickupsWait) {
  GameObject* coin = pools->GetGold(1, {0.1f, 0});
  Frames(30);
  EXPECT_EQ(coin->transform()->position(), Vector2(0.1f, 0));
  EXPECT_EQ(Model()->Gold.Value(), 0);
}

TEST_F(EffectsTest, ObstaclesStopBulletsOfEveryOwnerButNotShips) {
  GameObject* slab = Instantiate(world, library.Get("obstacle"));
  TestChara* ship = MakeChara("player", {0.6f, 0}, 0.3f);
  TestBullet* mine = MakeBullet({-0.2f, 0}, 0.f, BulletBase::TagOnlyEnemy, CharaType::player);
  TestBullet* theirs = MakeBullet({0.2f, 0.1f}, 0.f, BulletBase::TagOnlyPlayer, CharaType::enemy);
  // A long flight time, so that running out of it cannot be what ends this bullet.
  theirs->basicMaxFlytime = 100.f;
  Frames(2);
  EXPECT_FALSE(mine->gameObject()->activeSelf());
  EXPECT_FALSE(theirs->gameObject()->activeSelf());
  EXPECT_TRUE(ship->gameObject()->activeSelf());
  EXPECT_EQ(Active<HitEft>().size(), 2u);
  float scale = slab->transform()->localScale().x;
  EXPECT_GE(scale, 0.3f);
  EXPECT_LE(scale, 1.f);
  float before = slab->transform()->eulerZ();
  Frames(60);
  // 60 frames are one second, so the slab turns at about 10 degrees per second.
  EXPECT_NEAR(slab->transform()->eulerZ() - before, 10.f, 0.5f);
}

}  // namespace
}  // namespace rift::testing
