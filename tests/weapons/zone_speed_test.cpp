// Speed zones: a character of the zone's tag moves with the zone's value
// added while inside and is tinted blue; leaving, or the zone ending, puts
// speed and colour back; overlapping zones add up; other tags are left alone.
#include <gtest/gtest.h>

#include "fire_fixture.h"
#include "weapons/speed_up_zone.h"

namespace rift::testing::fire {
namespace {

class SpeedZoneTest : public FireTest {
 protected:
  SpeedUpZone* Zone(float value, Vector2 at, float diameter = 2.f, float life = 3.f) {
    auto* zone = pools->GetZoneByName(ZoneName::减速)->GetComponent<SpeedUpZone>();
    zone->Init(value, "enemy", CharaType::player, diameter, life, at);
    return zone;
  }
  static Color Colour(CharaBase& c) { return c.gameObject()->GetComponent<SpriteRenderer>()->color(); }
};

TEST_F(SpeedZoneTest, SlowsAndTintsWhileInsideAndRestoresOnLeaving) {
  Target* enemy = MakeTarget("enemy", {0.f, 0.f});
  Target* ship = MakeTarget("player", {0.5f, 0.f});
  enemy->movespeedExtraPct = 0.1f;
  SpeedUpZone* zone = Zone(-0.3f, {0.f, 0.f});
  Frames(2);
  EXPECT_NEAR(enemy->movespeedExtraPct, -0.2f, 1e-6f);
  EXPECT_EQ(Colour(*enemy), Color::blue());
  EXPECT_FLOAT_EQ(ship->movespeedExtraPct, 0.f);  // not its tag
  EXPECT_EQ(Colour(*ship), Color::white());
  EXPECT_EQ(zone->used.size(), 1u);

  enemy->transform()->position({8.f, 0.f});
  Frames(2);
  EXPECT_NEAR(enemy->movespeedExtraPct, 0.1f, 1e-6f);
  EXPECT_EQ(Colour(*enemy), Color::white());
  EXPECT_TRUE(zone->used.empty());
}

TEST_F(SpeedZoneTest, OverlappingZonesAddUpAndEachTakesItsOwnBack) {
  Target* enemy = MakeTarget("enemy", {0.f, 0.f});
  Zone(-0.3f, {-0.5f, 0.f});
  SpeedUpZone* second = Zone(-0.2f, {0.5f, 0.f});
  Frames(2);
  EXPECT_NEAR(enemy->movespeedExtraPct, -0.5f, 1e-6f);
  second->transform()->position({9.f, 9.f});
  Frames(2);
  EXPECT_NEAR(enemy->movespeedExtraPct, -0.3f, 1e-6f);
}

TEST_F(SpeedZoneTest, AZoneThatEndsLetsGoOfEveryoneInside) {
  Target* enemy = MakeTarget("enemy", {0.f, 0.f});
  SpeedUpZone* zone = Zone(-0.3f, {0.f, 0.f}, 2.f, 0.5f);
  Frames(2);
  ASSERT_NEAR(enemy->movespeedExtraPct, -0.3f, 1e-6f);
  Frames(30);  // past its life
  EXPECT_FALSE(zone->gameObject()->activeSelf());
  EXPECT_NEAR(enemy->movespeedExtraPct, 0.f, 1e-6f);
  EXPECT_EQ(Colour(*enemy), Color::white());

  // Back from the pool it starts empty and affects afresh.
  SpeedUpZone* again = Zone(0.5f, {0.f, 0.f});
  EXPECT_EQ(again, zone);
  Frames(2);
  EXPECT_NEAR(enemy->movespeedExtraPct, 0.5f, 1e-6f);
}

}  // namespace
}  // namespace rift::testing::fire
