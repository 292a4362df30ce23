// The ship's launch of each kind: placement in the ship's own space,
// pairing, attack, targets, and the run model's values copied every launch.
#include <gtest/gtest.h>

#include "wormhole_fixture.h"

namespace rift::testing::wormholes {
namespace {

// Fires holes through the ship's own weapon call and checks where they stand and what they carry.
// Launch equips the kind, places and turns the ship, fires and returns what was just fired. Local
// brings a hole's position back into the ship's space, so the expected offsets hold for any place
// and heading of the ship. Upgrades must be in the run model before Launch, since they are copied
// at that moment.
class WormholeLaunchTest : public WormholeTest {
 protected:
  // Equips `kind`, turns the ship to `degrees` at `at` and launches.
  std::vector<BulletBase*> Launch(WeaponType kind, Vector2 at = {2.f, 1.f}, float degrees = 90.f) {
    ship->EquipWeapon(kind);
    ship->transform()->position(at);
    ship->transform()->eulerZ(degrees);
    // The cool-down is cleared by hand so that one launch cannot block the next.
    ship->cooldowning_wormhole = false;
    ship->UsePlayerWeaponType(PlayerWeaponType::虫洞武器);
    return JustFired(PlayerWeaponType::虫洞武器);
  }
  Vector2 Local(const BulletBase* b) const { return ship->transform()->InverseTransformPoint(b->transform()->position()); }
  static bool Near(Vector2 a, Vector2 b) { return Vector2::Distance(a, b) < 1e-3f; }
};

TEST_F(WormholeLaunchTest, DeflectLeavesFromTheFirePointTurnedLikeTheShipWithTheModelsValues) {
  M().RaoDongAngle.Value(45);
  M().RaoDong_FirstFewAimClosedEnemy.Value(3);
  M().WormholeAtkPct.Value(0.5f);
  M().WormholeFirstFewCritical.Value(2);
  const auto fired = Launch(WeaponType::扰动);
  ASSERT_EQ(fired.size(), 1u);
  auto* hole = dynamic_cast<RaoDongBullet*>(fired[0]);
  ASSERT_TRUE(hole);
  const Vector2 fire = ship->GetlocalFirePos();
  // The centre lies half the hole's height beyond the fire point, so its near edge starts right
  // there.
  EXPECT_TRUE(Near(Local(hole), fire + Vector2{0.f, hole->Size().y / 2.f}));
  EXPECT_FLOAT_EQ(Heading(hole), 90.f);
  EXPECT_EQ(hole->angle, 45.f);
  EXPECT_EQ(hole->RaoDong_FirstFewAimClosedEnemy, 3);
  EXPECT_EQ(hole->WormholeFirstFewCritical, 2);
  EXPECT_TRUE(hole->isEffectedBulletHurtEnemy);
  // The cast drops the fraction: half of an attack of 15 would be 7.
  EXPECT_EQ(hole->InitAtkValue(), static_cast<int>(0.5f * static_cast<float>(ship->FinalATK())));
  EXPECT_EQ(&hole->targetTags(), &BulletBase::TagOnlyBullet);
  EXPECT_EQ(hole->OwnerType(), CharaType::player);
}

TEST_F(WormholeLaunchTest, ReboundIsHeldOneUnitAheadAndTakesTheRunsDirection) {
  M().fanTanDir.Value(FanTanDirection::front);
  const auto fired = Launch(WeaponType::反弹);
  ASSERT_EQ(fired.size(), 1u);
  auto* hole = dynamic_cast<FanTanBullet*>(fired[0]);
  ASSERT_TRUE(hole);
  // The shield is measured from the ship's centre, not from the fire point as the deflect hole is.
  EXPECT_TRUE(Near(Local(hole), {0.f, 1.f}));
  EXPECT_EQ(static_cast<Transform*>(hole->ownerTrans), ship->transform());
  EXPECT_EQ(hole->fanTanDir, FanTanDirection::front);
}

TEST_F(WormholeLaunchTest, AnnihilateHolesLeaveSideBySideLinkedBothWays) {
  M().yanMie_MainWeaponEneryRecovery.Value(15.f);
  const auto fired = Launch(WeaponType::消除);
  ASSERT_EQ(fired.size(), 2u);
  auto* first = dynamic_cast<YanMieBullet*>(fired[0]);
  auto* second = dynamic_cast<YanMieBullet*>(fired[1]);
  ASSERT_TRUE(first && second);
  // The order in which the two come back is not relied on. The leader of the link is the hole on
  // the right, so it is put first before the places are compared.
  if (!first->linkLeader) std::swap(first, second);
  const float y = ship->GetlocalFirePos().y;
  EXPECT_TRUE(Near(Local(first), {0.5f, y}));
  EXPECT_TRUE(Near(Local(second), {-0.5f, y}));
  EXPECT_EQ(first->Connected(), second);
  EXPECT_EQ(second->Connected(), first);
  for (auto* hole : {first, second}) {
    EXPECT_FLOAT_EQ(Heading(hole), 90.f);
    EXPECT_EQ(hole->yanMie_MainWeaponEneryRecoveryPct, 15.f);
  }
}

TEST_F(WormholeLaunchTest, TeleportHolesStandAheadOrOnBothSidesAndTargetEverything) {
  M().shunYi_MaxShunYiDistance.Value(3.f);
  auto fired = Launch(WeaponType::瞬移);
  ASSERT_EQ(fired.size(), 2u);
  if (!dynamic_cast<ShunYiBullet*>(fired[0])->linkLeader) std::swap(fired[0], fired[1]);
  const Vector2 fire = ship->GetlocalFirePos();
  EXPECT_TRUE(Near(Local(fired[0]), fire + Vector2{0.f, 0.65f}));
  // The second hole stands the distance of 3 beyond the first: 0.65 + 3 = 3.65.
  EXPECT_TRUE(Near(Local(fired[1]), fire + Vector2{0.f, 3.65f}));
  EXPECT_EQ(&fired[0]->targetTags(), &BulletBase::TagBulletEnemyPlayer);
  EXPECT_EQ(dynamic_cast<ShunYiBullet*>(fired[0])->Connected(), fired[1]);

  for (BulletBase* b : fired) b->gameObject()->SetActive(false);
  // The flag changes between two launches, so the second volley is placed correctly only if the
  // model is read again.
  M().shunYi_isPlaceShunYi2Sides.Value(true);
  Frames(1);
  ship->infinityWeaponMode = true;
  Play(0.6f);
  fired = Launch(WeaponType::瞬移);
  ASSERT_EQ(fired.size(), 2u);
  // The first hole of the volley is the one that leads the link.
  if (!dynamic_cast<ShunYiBullet*>(fired[0])->linkLeader) std::swap(fired[0], fired[1]);
  // The leader now stands behind the ship and its partner ahead. They are still 3 apart, but
  // centred on the ship, so the fire point no longer matters.
  EXPECT_TRUE(Near(Local(fired[0]), {0.f, -1.5f}));
  EXPECT_TRUE(Near(Local(fired[1]), {0.f, 1.5f}));
}

}  // namespace
}  // namespace rift::testing::wormholes
