/*
 * Drives one bullet at a time through its life: attack rounding, delayed flight, a strike, the
 * return to its pool, sizing, target tags and destruction. Tests that need pooled bullets or hit
 * flashes call StartPools first; the others place a TestBullet directly with MakeBullet. Flight,
 * contacts and sprite learning move on only when Frames runs, at 60 frames a second, so the frame
 * counts are chosen to land just before or just after the moment being checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/collider2d.h"
#include "platform/tag_ids.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/hit_eft.h"
#include "weapons_fixture.h"

namespace rift::testing {
namespace {

using BulletTest = WeaponsTest;

// Fractions are dropped, not rounded, at two points: the final attack, 15 x 1.3 = 19.5 giving 19,
// and the initial attack, 19.9 giving 19. The bonus is set once and must outlive the second Init,
// so code that re-arms a bullet cannot count on Init to clear it.
TEST_F(BulletTest, AttackIsTruncatedWhereTheRulesPutIt) {
  StartPools();
  BulletBase* bullet = pools->GetBulletsByType(BulletType::普通弹, 1)[0];
  bullet->Init(WeaponType::速射炮, 15.f, CharaType::player, BulletBase::TagOnlyEnemy);
  bullet->extraIncreasePercent = 0.3f;
  EXPECT_EQ(bullet->FinalAtkValue(), 19);  // 19.5
  bullet->Init(WeaponType::速射炮, 19.9f, CharaType::player, BulletBase::TagOnlyEnemy);
  EXPECT_EQ(bullet->InitAtkValue(), 19);
  EXPECT_FLOAT_EQ(bullet->extraIncreasePercent, 0.3f);  // Init keeps the weapon's bonus
}

TEST_F(BulletTest, WaitsOutItsDelayThenFliesItsFullLife) {
  TestBullet* bullet = MakeBullet({0, 0}, 5.f, BulletBase::TagOnlyEnemy, CharaType::player);
  bullet->basicMaxFlytime = 2.f;
  bullet->delayToFly = 0.3f;
  Frames(17);  // 0.283 s
  EXPECT_EQ(bullet->transform()->position(), Vector2(0, 0));
  Frames(7);  // 0.4 s
  EXPECT_GT(bullet->transform()->position().y, 0.f);
  EXPECT_NEAR(bullet->transform()->position().x, 0.f, 1e-5f);
  // The flight should end at 0.3 + 2 = 2.3 s, and the two checks bracket that moment at 137 and
  // 140 frames. Were the delay counted as part of the life, the bullet would already be gone at 2
  // s.
  Frames(113);  // 2.283 s: the delay does not shorten the flight
  EXPECT_TRUE(bullet->gameObject()->activeSelf());
  Frames(3);  // 2.333 s
  EXPECT_FALSE(bullet->gameObject()->activeSelf());
}

TEST_F(BulletTest, StrikesTheShipOnceInOrderAndLeavesOneFlash) {
  StartPools();
  std::vector<std::string> journal;
  TestChara* ship = MakeChara("player", {0, 0});
  ship->gameObject()->AddComponent<CircleCollider2D>(0.4f);  // two colliders: two contacts in one step
  // Ship and bullet write to the same journal, which is what makes the order of their callbacks
  // comparable.
  ship->journal = &journal;
  TestBullet* bullet = MakeBullet({0, -1.95f}, 10.f, BulletBase::TagOnlyPlayer, CharaType::enemy);
  bullet->journal = &journal;
  bullet->OnHitChara().Add([&](CharaBase* hit) {
    EXPECT_EQ(hit, ship);
    journal.push_back("OnHitChara");
  });
  // Seven physics steps of 0.02 s at speed 10 cover 1.4 units, taking the bullet from -1.95 to
  // -0.55. Twelve frames are 0.2 s, so the flash is still active when it is counted.
  Frames(12);  // struck in the seventh step; its flash lasts 0.3 s

  EXPECT_EQ(journal, (std::vector<std::string>{"OnHitChara", "BeforeReduceHP 1.40", "ChangeHP"}));
  EXPECT_EQ(ship->hits, 1);
  EXPECT_NEAR(ship->lastHitDistance, 1.4f, 1e-4f);
  EXPECT_NEAR(ship->lastHitPos.x, 0.f, 1e-5f);
  // The hit position is the point of contact at -0.5, not the bullet's centre at -0.55, and the
  // flash is placed there too.
  EXPECT_NEAR(ship->lastHitPos.y, -0.5f, 1e-5f);
  EXPECT_FALSE(bullet->gameObject()->activeSelf());
  auto flashes = Active<HitEft>();
  ASSERT_EQ(flashes.size(), 1u);
  EXPECT_NEAR(flashes[0]->transform()->position().y, -0.5f, 1e-5f);
}

TEST_F(BulletTest, OnlyItsTargetTagsCountAndAnyMatchStopsIt) {
  StartPools();
  TestChara* ship = MakeChara("player", {0, 0});
  // This bullet overlaps the ship but hunts enemies, so it stays alive to serve as the hunter's
  // prey below.
  TestBullet* other = MakeBullet({0.05f, 0}, 0.f, BulletBase::TagOnlyEnemy, CharaType::enemy);
  TestBullet* friendly = MakeBullet({0, 0}, 0.f, BulletBase::TagOnlyEnemy, CharaType::player);
  Frames(3);
  EXPECT_TRUE(friendly->gameObject()->activeSelf());
  EXPECT_EQ(ship->hits, 0);
  EXPECT_TRUE(Active<HitEft>().empty());

  // A bullet hunting bullets is stopped by one, which has no character to strike.
  TestBullet* hunter = MakeBullet({0.05f, 0.05f}, 0.f, BulletBase::TagOnlyBullet, CharaType::player);
  Frames(2);
  EXPECT_FALSE(hunter->gameObject()->activeSelf());
  EXPECT_TRUE(other->gameObject()->activeSelf());
  // The flash comes from the stop itself, with no character needed, and there is one although the
  // hunter overlaps two bullets.
  EXPECT_EQ(Active<HitEft>().size(), 1u);
}

TEST_F(BulletTest, ComesBackFromItsPoolAsNew) {
  StartPools();
  BulletBase* bullet = pools->GetBulletsByType(BulletType::普通弹, 1)[0];
  bullet->BasicSize({0.2f, 0.4f});
  bullet->gameObject()->SetActive(true);
  // The sprite is learned on the first active frame; without it the growth below would only be
  // stored and the sizes would not change.
  Frames(1);
  bullet->delayToFly = 0.5f;
  bullet->extraIncreasePercent = 0.4f;
  bullet->extraDamage(3.f);
  bullet->IsImmunity(true);
  bullet->MW_FarEnemyAtkUpPct(0.3f);
  bullet->OnHitChara().Add([](CharaBase*) {});
  bullet->SizeIncreasePercent(0.5f);
  EXPECT_NEAR(bullet->Size().x, 0.3f, 1e-6f);
  EXPECT_NEAR(bullet->Size().y, 0.6f, 1e-6f);
  EXPECT_NEAR(bullet->MaxSize(), 0.6f, 1e-6f);

  bullet->gameObject()->SetActive(false);
  // Deactivating is enough to return the bullet to its pool. With one bullet waiting, the next
  // request must hand out the same object, so the checks below read reset state and not a fresh
  // instance.
  EXPECT_EQ(pools->commonBulletPool->CurCount(), 1u);
  BulletBase* again = pools->GetBulletsByType(BulletType::普通弹, 1)[0];
  ASSERT_EQ(again, bullet);
  EXPECT_EQ(again->Size(), Vector2(0.2f, 0.4f));
  EXPECT_FALSE(again->OnHitChara().HasHandlers());
  EXPECT_EQ(again->delayToFly, 0.f);
  EXPECT_EQ(again->extraIncreasePercent, 0.f);
  EXPECT_EQ(again->extraDamage(), 0.f);
  EXPECT_FALSE(again->IsImmunity());
  EXPECT_EQ(again->MW_FarEnemyAtkUpPct(), 0.f);
  again->gameObject()->SetActive(true);
  EXPECT_TRUE(again->used().empty());
}

TEST_F(BulletTest, LearnsItsSpriteOnItsFirstFrameAndThenAppliesAStoredGrowth) {
  StartPools();
  BulletBase* bullet = pools->GetBulletsByType(BulletType::普通弹, 1)[0];
  bullet->BasicSize({0.2f, 0.4f});
  bullet->gameObject()->SetActive(true);
  EXPECT_EQ(bullet->MinSize(), BulletBase::kUnknownSize);
  EXPECT_EQ(bullet->MaxSize(), BulletBase::kUnknownSize);
  SpriteRenderer* sprite = bullet->gameObject()->GetComponent<SpriteRenderer>();
  const Vector2 authored = sprite->size();
  bullet->SizeIncreasePercent(0.5f);
  EXPECT_FLOAT_EQ(bullet->SizeIncreasePercent(), 0.5f);
  EXPECT_EQ(sprite->size(), authored) << "only stored while the sprite is unknown";

  Frames(1);
  // The stored 50 % now applies to the basic size: 0.2 becomes 0.3 and 0.4 becomes 0.6.
  EXPECT_NEAR(bullet->MinSize(), 0.3f, 1e-6f);
  EXPECT_NEAR(bullet->MaxSize(), 0.6f, 1e-6f);
}

TEST_F(BulletTest, ZeroBasicSizeIsReportedAndStillApplied) {
  StartPools();
  BulletBase* bullet = pools->GetBulletsByType(BulletType::普通弹, 1)[0];
  bullet->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_FLOAT_EQ(bullet->MinSize(), 0.16f);
  bullet->BasicSize({0.f, 0.4f});
  // Growth of 1 doubles each side, so 0 stays 0 and 0.4 becomes 0.8. The zero width is logged as
  // an error but does not stop the resize.
  bullet->SizeIncreasePercent(1.f);
  EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"警告基础大小为零"}));
  EXPECT_EQ(bullet->Size(), Vector2(0.f, 0.8f));
}

TEST_F(BulletTest, WideningTargetsLeavesTheSharedListAlone) {
  TestBullet* bullet = MakeBullet({0, 0}, 0.f, BulletBase::TagOnlyPlayer, CharaType::enemy);
  bullet->AddTargetTag(BulletBase::TagEnemy);
  // Adding the same tag twice must leave a single entry. The first addition has to give the bullet
  // its own list, since writing into TagOnlyPlayer would change the targets of other bullets using
  // it.
  bullet->AddTargetTag(BulletBase::TagEnemy);
  EXPECT_EQ(bullet->targetTags(), (BulletBase::TagList{"player", "enemy"}));
  EXPECT_EQ(BulletBase::TagOnlyPlayer, (BulletBase::TagList{"player"}));
}

// A bullet answers "is this object a target" from its mask of tag numbers:
// the answer must follow every way its targets change, and hold for tags
// numbered past the mask, which are compared by their text.
TEST_F(BulletTest, TellsTargetsByTagNumberAsByText) {
  std::vector<GameObject*> objects;
  for (const char* tag : {"player", "enemy", "bullet"}) {  // numbered first, inside the mask
    objects.push_back(world.CreateGameObject("tagged"));
    objects.back()->tag(tag);
  }
  for (int i = 0; i < TagIds::kMaskBits + 4; ++i) {  // enough tags to pass the mask
    objects.push_back(world.CreateGameObject("tagged"));
    objects.back()->tag("kind-" + std::to_string(i));
  }
  GameObject* farTag = objects.back();
  // These two checks make sure both routes are exercised: one tag answered from the mask and one
  // compared by text.
  ASSERT_LT(objects[1]->tagId(), TagIds::kMaskBits);
  ASSERT_GE(farTag->tagId(), TagIds::kMaskBits);
  TestBullet* bullet = MakeBullet({0, 0}, 0.f, BulletBase::TagOnlyPlayer, CharaType::enemy);
  // Asks both overloads about every object; the text comparison is the reference the mask must
  // match.
  auto agrees = [&] {
    for (GameObject* o : objects)
      if (bullet->HasTargetTag(*o) != bullet->HasTargetTag(o->tag())) return false;
    return true;
  };
  EXPECT_TRUE(agrees());
  bullet->AddTargetTag(BulletBase::TagEnemy);  // onto a shared list
  EXPECT_TRUE(agrees());
  bullet->AddTargetTag(farTag->tag());  // onto a list of its own, past the mask
  EXPECT_TRUE(agrees());
  EXPECT_TRUE(bullet->HasTargetTag(*farTag));
  bullet->Init(WeaponType::速射炮, 1.f, CharaType::enemy, BulletBase::TagBulletEnemy);
  EXPECT_TRUE(agrees());
  // Init replaces the whole list, so a tag beyond the mask must not linger from before.
  EXPECT_FALSE(bullet->HasTargetTag(*farTag));
}

// A bullet destroyed on its own must not stay what its collider names, or a
// wormhole meeting the collider would reach freed memory.
TEST_F(BulletTest, ItsColliderForgetsABulletDestroyedAlone) {
  TestBullet* bullet = MakeBullet({0, 0}, 0.f, BulletBase::TagOnlyPlayer, CharaType::enemy);
  Collider2D* collider = bullet->gameObject()->GetComponent<Collider2D>();
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(BulletBase::Of(collider), bullet);
  // The cast selects the component alone for destruction. The game object and its collider live
  // on, so the collider can still be asked afterwards.
  world.Destroy(static_cast<Component*>(bullet));
  Frames(1);
  EXPECT_EQ(BulletBase::Of(collider), nullptr);
}

}  // namespace
}  // namespace rift::testing
