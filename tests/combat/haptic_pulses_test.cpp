// The ship's vibrations: a short light one on a felt hit, a long full one
// when it is lost, scaled by the comfort setting and none at 0.
#include <vector>

#include "combat/player_hit_feedback.h"
#include "combat/player_settings.h"
#include "platform/haptics.h"
#include "player_fixture.h"

namespace rift::testing::ship {
namespace {

class HapticPulsesTest : public ShipTest {
 protected:
  HapticPulsesTest() {
    Haptics::Use([this](float strength, int ms) { felt.push_back({strength, ms}); });
  }
  ~HapticPulsesTest() override {
    Haptics::Use(nullptr);
    PlayerSettings::Current().hapticsStrength = 1.f;
  }
  struct Pulse {
    float strength;
    int ms;
  };
  std::vector<Pulse> felt;
};

TEST_F(HapticPulsesTest, AHitIsAShortPulseAndTheLossALongOneAsStrongAsTheSetting) {
  const struct {
    float setting;
    float hit, loss;  // strengths felt; 0 none
  } cases[] = {{1.f, 0.5f, 1.f}, {0.4f, 0.2f, 0.4f}, {0.f, 0.f, 0.f}};
  for (const auto& c : cases) {
    PlayerSettings::Current().hapticsStrength = c.setting;
    StartRun();
    felt.clear();
    ship->ChangeHP(5.f);  // below what is felt: no pulse
    ship->ChangeHP(20.f);
    ship->ChangeHP(1e6f);  // felt, and the ship is lost
    const std::size_t expected = c.setting > 0.f ? 3u : 0u;
    ASSERT_EQ(felt.size(), expected) << c.setting;
    if (expected == 0) continue;
    EXPECT_FLOAT_EQ(felt[0].strength, c.hit) << c.setting;
    EXPECT_LT(felt[1].ms, felt[2].ms);
    EXPECT_FLOAT_EQ(felt[2].strength, c.loss) << c.setting;
    world.Destroy(ship->gameObject());
    Frames(1);
  }
}

}  // namespace
}  // namespace rift::testing::ship
