// The ship's energy: recovery up to the maximum, clamping, the pause after a
// drop, and the run's start and end.
#include "combat/player_enery_system.h"
#include "player_fixture.h"

namespace rift::testing::ship {
namespace {

class EnergySystemTest : public ShipTest {
 protected:
  PlayerEnerySystem& Energy() { return *Root().GetSystem<PlayerEnerySystem>(); }
};

TEST_F(EnergySystemTest, RecoveryStopsAtTheMaximum) {
  StartRun();
  Play(3.f);  // the run's start is over
  M().PlayerEP.Value(95.f);
  Play(3.f);  // the drop's pause (2 s) and a second of recovery
  EXPECT_EQ(M().PlayerEP.Value(), 100.f);
}

TEST_F(EnergySystemTest, ANegativeValueReadsZeroAfterTheNextFrame) {
  StartRun();
  M().PlayerEP.Value(-12.f);
  Frames(1);
  EXPECT_EQ(M().PlayerEP.Value(), 0.f);
}

TEST_F(EnergySystemTest, ADropPausesRecoveryForTheDelayThenItClimbsNinePerSecond) {
  StartRun();
  M().PlayerEP.Value(40.f);
  Play(1.9f);
  EXPECT_EQ(M().PlayerEP.Value(), 40.f);
  M().PlayerEP.Value(30.f);  // a second drop pushes the pause back
  Play(1.9f);
  EXPECT_EQ(M().PlayerEP.Value(), 30.f);
  Play(1.1f);
  EXPECT_NEAR(M().PlayerEP.Value(), 30.f + 9.f * 1.f, 0.3f);
}

// Running low never waits: a drop below a quarter of the maximum recovers at
// once, and one that crosses that line ends the pause already running.
TEST_F(EnergySystemTest, ADropBelowAQuarterOfTheMaximumDoesNotPause) {
  StartRun();
  ASSERT_EQ(M().PlayerMaxEP.Value(), 100);
  struct Case {
    float first, second;  // two drops, 1 s apart
    float after;          // energy 1 s after the second
  };
  for (const Case c : {Case{20.f, 10.f, 10.f + 9.f}, Case{60.f, 20.f, 20.f + 9.f}, Case{60.f, 40.f, 40.f}}) {
    M().PlayerEP.Value(100.f);
    Play(0.1f);
    M().PlayerEP.Value(c.first);
    Play(1.f);
    M().PlayerEP.Value(c.second);
    Play(1.f);
    EXPECT_NEAR(M().PlayerEP.Value(), c.after, 0.3f) << c.first << " then " << c.second;
    EXPECT_EQ(Energy().RecoveryPaused(), c.second >= 25.f);
  }
}

TEST_F(EnergySystemTest, TheDelayUpgradeShortensThePause) {
  StartRun();
  Energy().epRecDelayTime = 0.5f;
  M().PlayerEP.Value(40.f);
  Play(1.5f);
  EXPECT_NEAR(M().PlayerEP.Value(), 40.f + 9.f * 1.f, 0.3f);
}

TEST_F(EnergySystemTest, NothingRecoversWithoutAShipOrAfterTheRunEnds) {
  Send(SetGameStateCmd(GameState::GameStart));
  M().PlayerMaxEP.Value(100);
  M().PlayerEP.Value(50.f);
  Play(3.f);
  EXPECT_EQ(M().PlayerEP.Value(), 50.f) << "no ship in the scene";

  auto run = Model();
  StartRun();  // GameStart again is no change: the same system keeps running
  run->PlayerEP.Value(50.f);
  Send(SetGameStateCmd(GameState::GameEnd));
  Play(3.f);
  EXPECT_EQ(run->PlayerEP.Value(), 50.f);
}

TEST_F(EnergySystemTest, ASecondStartWithoutAnEndLeavesOneSystemRecovering) {
  StartRun();
  // The run model replaces the system inside this state change while the
  // old system's handler is still to run in it.
  Send(SetGameStateCmd(GameState::LevelPlaying));
  Send(SetGameStateCmd(GameState::GameStart));
  M().PlayerMaxEP.Value(100);
  M().PlayerEP.Value(40.f);
  Play(3.f);  // the drop's pause (2 s), then one second at 9 per second
  EXPECT_NEAR(M().PlayerEP.Value(), 40.f + 9.f * 1.f, 0.3f);
}

}  // namespace
}  // namespace rift::testing::ship
