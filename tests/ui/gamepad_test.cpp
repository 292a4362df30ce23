// A whole run with a gamepad: A through consent and the home screen, the left
// stick flying the ship, the right trigger firing, Start pausing and
// resuming, B leaving the pause's settings, and the pad unplugged mid-run
// pausing the run. The last test plugs a virtual controller into SDL itself,
// so the back-end's own translation is what the game reads.
#include <gtest/gtest.h>

#include "shell_fixture.h"
#include "ui/pause_panel.h"
#include "ui/seting.h"
#include "ui/yin_si_xie_yi.h"
#include "weapons/bullet_base.h"

#ifdef RIFTSHOT_HAVE_SDL
#include <SDL.h>

#include "platform/sdl/sdl_backend.h"
#include "virtual_pad.h"
#endif

namespace rift::testing {
namespace {

// Plays the game through gamepad input alone, by two routes. The first test pushes ready-made pad
// events into the world's input queue; the second changes a virtual joystick inside SDL and lets
// the back-end turn that into the same queue. Either way nothing reacts until a frame runs, so
// input comes first, then frames, then the checks. Each test is one continuous run, and a step
// relies on the screen and time scale the step before it left behind.
class GamepadTest : public ShellTest {
 protected:
  // Queues one event without running a frame, so several calls in a row reach the game together.
  // The pointer id stays the same throughout, so all events come from one pad.
  void Send(InputEventType type, PadButton b = PadButton::A, PadAxis a = PadAxis::LeftX, float v = 0.f) {
    InputEvent e{};
    e.type = type;
    e.pointerId = 3;
    e.padButton = b;
    e.padAxis = a;
    e.value = v;
    world.input().Push(std::move(e));
  }
  // Down and up are both queued before the single frame, so a press has to register even though
  // the button is already up when that frame ends.
  void Press(PadButton b) {
    Send(InputEventType::PadButtonDown, b);
    Send(InputEventType::PadButtonUp, b);
    Frames(1);
  }
  int ShipBullets() {
    int n = 0;
    for (BulletBase* b : world.FindObjectsOfType<BulletBase>())
      if (b->gameObject()->activeInHierarchy() && b->PlayerWeaponType() != PlayerWeaponType::none) ++n;
    return n;
  }
};

TEST_F(GamepadTest, APadAloneStartsFliesFiresPausesAndUnpluggingPauses) {
  Root();
  // Marks the first-play guide as seen; it would otherwise open with the HUD and hold time at
  // zero, and the ship could not fly.
  Record()->isShowXinShouYinD = true;
  Home();
  Send(InputEventType::PadConnected);
  Frames(1);
  ASSERT_TRUE(Shown<YinSiXieYi>());
  Press(PadButton::A);  // agree
  ASSERT_FALSE(Shown<YinSiXieYi>());
  Press(PadButton::A);  // start, the home screen's first button
  // Waits at most 300 frames and stops as soon as the level plays. The instance test comes first
  // because there may be no level manager yet while the home screen is up.
  for (int i = 0; i < 300 && !(LevelMgr::Instance() && Model()->CurState.Value() == GameState::LevelPlaying); ++i)
    Frames(1);
  ASSERT_EQ(Model()->CurState.Value(), GameState::LevelPlaying);
  Player* ship = Player::instance.get();
  ASSERT_NE(ship, nullptr);

  const Vector2 from = ship->transform()->position();
  // The button argument is a filler here, needed to reach the axis and its value.
  Send(InputEventType::PadAxisMoved, PadButton::A, PadAxis::LeftX, 1.f);
  Send(InputEventType::PadAxisMoved, PadButton::A, PadAxis::RightY, -1.f);  // aim down
  Send(InputEventType::PadAxisMoved, PadButton::A, PadAxis::RightTrigger, 1.f);
  Frames(30);
  EXPECT_GT(ship->transform()->position().x - from.x, 1.f) << "the left stick flies the ship";
  EXPECT_NEAR(ship->transform()->up().y, -1.f, 1e-3f) << "the right stick turns it";
  EXPECT_GT(ShipBullets(), 0) << "the right trigger fires the main weapon";
  Send(InputEventType::PadAxisMoved, PadButton::A, PadAxis::LeftX, 0.f);
  Send(InputEventType::PadAxisMoved, PadButton::A, PadAxis::RightTrigger, 0.f);
  Frames(1);

  Press(PadButton::Start);
  ASSERT_TRUE(PauseShown());
  EXPECT_EQ(Time::timeScale(), 0.f);
  Press(PadButton::DPadDown);  // resume -> settings
  Press(PadButton::A);
  ASSERT_TRUE(Shown<Seting>());
  Press(PadButton::B);
  EXPECT_FALSE(Shown<Seting>()) << "B goes back";
  EXPECT_TRUE(PauseShown());
  // The run must be going again before the pad is unplugged, or a pause screen still open would
  // satisfy the last check by itself.
  Press(PadButton::Start);
  EXPECT_FALSE(PauseShown());
  EXPECT_EQ(Time::timeScale(), 1.f);

  Send(InputEventType::PadDisconnected);
  Frames(1);
  EXPECT_TRUE(PauseShown()) << "nobody is at the controls any more";
  EXPECT_FALSE(world.input().padInUse());
}

#ifdef RIFTSHOT_HAVE_SDL
TEST_F(GamepadTest, AVirtualControllerPluggedIntoSdlDrivesTheShipAndUnpluggingPauses) {
  SdlOptions options;
  options.hidden = true;
  options.pace = false;
  options.allowOffscreen = true;
  std::string error;
  std::unique_ptr<SdlBackend> sdl = SdlBackend::Create(options, error);
  if (!sdl) GTEST_SKIP() << error;
  Record()->isAgreeYinSi = true;
  Record()->isShowXinShouYinD = true;
  Home();
  StartRun();
  ASSERT_NE(Player::instance, nullptr);

  // Declared after the back-end, so it is destroyed before it, also when an assertion leaves the
  // test early.
  VirtualPad pad;
  if (!pad.Attach(error)) GTEST_SKIP() << error;
  SDL_Joystick* stick = pad.stick();
  // The order matters: SDL first turns the virtual pad's state into events, the back-end then
  // moves them into the world's input, and the frame acts on them.
  auto pump = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      SDL_JoystickUpdate();
      sdl->PumpEvents(world.input());
      Frames(1);
    }
  };
  pump(2);
  ASSERT_TRUE(world.input().padConnected()) << "SDL's mapping makes it a game controller";

  const Vector2 from = Player::instance->transform()->position();
  // SDL's vertical axis is negative when pushed forward while the arena's y grows upwards, so the
  // minimum has to come out as a rise in y.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);  // pushed forward
  pump(30);
  EXPECT_GT(Player::instance->transform()->position().y - from.y, 1.f) << "forward on the stick is up the arena";

  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 1);
  pump(1);
  EXPECT_TRUE(PauseShown());
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 0);
  pump(1);
  Find<PausePanel>()->Resume();
  pump(1);
  ASSERT_FALSE(PauseShown());

  pad.Detach();
  pump(2);
  EXPECT_TRUE(PauseShown()) << "unplugged mid-run";
  EXPECT_FALSE(world.input().padConnected());
}
#endif

}  // namespace
}  // namespace rift::testing
