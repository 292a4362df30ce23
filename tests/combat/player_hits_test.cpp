// Hits on the ship: dying once, what counts as a felt hit, the unhurt
// attack bonus and the hit feedback.
#include "combat/player_camera.h"
#include "combat/player_hit_feedback.h"
#include "platform/render/camera.h"
#include "player_fixture.h"

namespace rift::testing::ship {
namespace {

// Sends damage through ChangeHP and follows it into the run model, the ship's events and the hit
// feedback. Hit points and attack live in the model, and both start at 100. The unhurt bonus and
// the effects need frames to run, while death and the felt-hit event come within the call itself.
class PlayerHitsTest : public ShipTest {};

TEST_F(PlayerHitsTest, AHitFromFiveToZeroKillsTheShipOnce) {
  StartRun();
  M().PlayerHP.Value(5);
  ship->ChangeHP(5.f);
  EXPECT_EQ(ship->HP(), 0);
  EXPECT_TRUE(ship->isDead);
  EXPECT_EQ(M().CurState.Value(), GameState::PlayerDead);

  ship->ChangeHP(3.f);  // still booked, hit points stay at 0
  EXPECT_EQ(M().PlayerHP.Value(), 0);
  EXPECT_EQ(log.Count("dead"), 1);
  EXPECT_EQ(log.Count("状态：PlayerDead"), 1);
}

TEST_F(PlayerHitsTest, OnlyAPlainHitAboveTenIsFelt) {
  StartRun();
  int felt = 0;
  ship->onHitByEnemy.Add([&] { ++felt; });
  ship->ChangeHP(10.f);
  EXPECT_EQ(felt, 0);
  EXPECT_EQ(M().PlayerHP.Value(), 90);
  // The felt check sees the full 10.5, but only 10 whole points are taken off: 90 becomes 80.
  ship->ChangeHP(10.5f);
  EXPECT_EQ(felt, 1);
  EXPECT_EQ(M().PlayerHP.Value(), 80);
}

TEST_F(PlayerHitsTest, TheUnhurtBonusComesAfterFiveSecondsAndGoesWithTheNextHit) {
  M().PlayerNotHurtAtkValue.Value(0.2f);
  StartRun();
  // Stops just short of five seconds; the next 0.3 s crosses the mark and turns 100 into 100 * 1.2
  // = 120.
  Play(4.8f);
  EXPECT_EQ(M().PlayerATK.Value(), 100);
  Play(0.3f);
  EXPECT_EQ(M().PlayerATK.Value(), 120);
  EXPECT_EQ(ship->atk, 120);

  M().PlayerHP.Value(M().PlayerHP.Value() + 10);  // a heal keeps it
  Frames(3);
  EXPECT_EQ(M().PlayerATK.Value(), 120);

  ship->ChangeHP(20.f);
  // The bonus is withdrawn by the frames after the hit, not inside ChangeHP.
  Frames(2);
  EXPECT_EQ(M().PlayerATK.Value(), 100);
  Play(5.1f);
  EXPECT_EQ(M().PlayerATK.Value(), 120) << "granted again after five more unhurt seconds";
}

TEST_F(PlayerHitsTest, AFeltHitFlashesTheShipAndShakesTheViewUnlessShakingIsOff) {
  Make("Main Camera")->AddComponent<Camera>();
  StartRun();
  auto* feedback = ship->gameObject()->GetComponent<PlayerHitFeedback>();
  ASSERT_NE(feedback, nullptr);
  PlayerCamera* rig = PlayerCamera::OfMainCamera();
  EXPECT_EQ(feedback->flashAlpha(), 0.f);

  ship->ChangeHP(20.f);
  EXPECT_GT(feedback->flashAlpha(), 0.f);
  EXPECT_TRUE(rig->shaking());
  Play(0.5f);
  EXPECT_EQ(feedback->flashAlpha(), 0.f);

  // The setting is read anew for each hit, so it works in the middle of a run.
  PlayerSettings::Current().screenShake = false;
  Play(0.5f);  // the earlier shake has died out
  ASSERT_FALSE(rig->shaking());
  ship->ChangeHP(20.f);
  EXPECT_GT(feedback->flashAlpha(), 0.f) << "the flash stays";
  EXPECT_FALSE(rig->shaking());
}

}  // namespace
}  // namespace rift::testing::ship
