// The showcase's cycle: the kinds take turns every 10 s of scaled time,
// last for ever, act on bullets only, and hidden holes touch nothing.
#include <gtest/gtest.h>

#include "levels/yan_shi_system.h"
#include "platform/time.h"
#include "wormhole_fixture.h"

namespace rift::testing::wormholes {
namespace {

// Wires six pooled holes into a cycle, plays scaled time and reads back which kind is on show.
// MakeCycle links the holes to a YanShiSystem and runs one frame before handing it over, so a test
// sees the cycle after its first update. ShownKind then reduces the visibility of those holes to
// one value that can be compared. Only the deflect hole may start visible, and a cycle that starts
// with nothing visible is expected to stay that way.
class ShowcaseCycleTest : public WormholeTest {
 protected:
  template <class Kind>
  Kind* Placed(BulletType type, Vector2 at, bool shown) {
    Kind* hole = Hole<Kind>(type, at);
    YanShiSystem::Show(hole, shown);
    return hole;
  }
  YanShiSystem* MakeCycle(bool deflectShown = true) {
    auto* cycle = Make("cycle")->AddComponent<YanShiSystem>();
    cycle->raoDong = Placed<RaoDongBullet>(BulletType::扰动, {5.f, 5.f}, deflectShown);
    cycle->fanTan = Placed<FanTanBullet>(BulletType::反弹, {-5.f, 5.f}, false);
    cycle->yanMie = Placed<YanMieBullet>(BulletType::消除, {5.f, -5.f}, false);
    cycle->yanMie2 = Placed<YanMieBullet>(BulletType::消除, {7.f, -5.f}, false);
    cycle->shunYi = Placed<ShunYiBullet>(BulletType::瞬移, {-5.f, -5.f}, false);
    cycle->shunYi2 = Placed<ShunYiBullet>(BulletType::瞬移, {-7.f, -5.f}, false);
    Frames(1);
    return cycle;
  }
  // Which kind is shown: 扰动, 瞬移, 反弹, 消除, or 无 for none.
  static WeaponType ShownKind(const YanShiSystem& c) {
    if (YanShiSystem::Shown(c.raoDong)) return WeaponType::扰动;
    // A paired kind counts only while both of its holes show; with one of them hidden the check
    // falls through to the later kinds.
    if (YanShiSystem::Shown(c.shunYi) && YanShiSystem::Shown(c.shunYi2)) return WeaponType::瞬移;
    if (YanShiSystem::Shown(c.fanTan)) return WeaponType::反弹;
    if (YanShiSystem::Shown(c.yanMie) && YanShiSystem::Shown(c.yanMie2)) return WeaponType::消除;
    return WeaponType::无;
  }
};

TEST_F(ShowcaseCycleTest, TheKindsTakeTurnsEveryTenSecondsAndLastForEver) {
  YanShiSystem* cycle = MakeCycle();
  EXPECT_EQ(cycle->raoDong->angle, 20.f);
  EXPECT_EQ(&cycle->raoDong->targetTags(), &BulletBase::TagOnlyBullet);
  // Hole gives a teleport hole the list TagBulletEnemyPlayer, so this holds only because the cycle
  // replaced it. The addresses are compared, so an equal copy would fail.
  EXPECT_EQ(&cycle->shunYi->targetTags(), &BulletBase::TagOnlyBullet) << "bullets only";
  EXPECT_EQ(cycle->shunYi->Connected(), cycle->shunYi2);
  EXPECT_EQ(cycle->shunYi2->Connected(), cycle->shunYi);
  EXPECT_EQ(cycle->yanMie2->Connected(), cycle->yanMie);
  const WeaponType order[] = {WeaponType::瞬移, WeaponType::反弹, WeaponType::消除, WeaponType::扰动};
  EXPECT_EQ(ShownKind(*cycle), WeaponType::扰动);
  for (WeaponType next : order) {
    // The spare 0.1 s carries each play past its turn. Over four plays it adds up to 0.4 s, far
    // too little to skip a kind.
    Play(10.1f);
    EXPECT_EQ(ShownKind(*cycle), next);
  }
  EXPECT_TRUE(cycle->yanMie->gameObject()->activeSelf()) << "40 s on, every hole is still there";
  EXPECT_FLOAT_EQ(cycle->raoDong->spriteRenderer()->alpha(), 1.f);
}

TEST_F(ShowcaseCycleTest, TheCycleStandsStillAtTimeScaleZeroOrWithNothingShown) {
  YanShiSystem* cycle = MakeCycle();
  Time::timeScale(0.f);
  Play(12.f);
  EXPECT_EQ(ShownKind(*cycle), WeaponType::扰动);
  // Normal speed returns before the second half; otherwise the empty cycle would stand still
  // merely because time did.
  Time::timeScale(1.f);

  YanShiSystem* empty = MakeCycle(false);
  Play(25.f);
  EXPECT_EQ(ShownKind(*empty), WeaponType::无);
}

TEST_F(ShowcaseCycleTest, AHiddenHoleTouchesNothing) {
  YanShiSystem* cycle = MakeCycle();
  // A rebound hole that was shown would turn this heading from 0 to 180.
  BulletBase* b = Shot(cycle->fanTan->transform()->position(), 0.f);
  Step(2);
  EXPECT_FLOAT_EQ(Heading(b), 0.f);
}

}  // namespace
}  // namespace rift::testing::wormholes
