// Gamepads as the input state sees them: plugging in takes over, the dead
// zone, triggers read as buttons, a second pad picked up by use, and the
// driving pad unplugged.
#include <gtest/gtest.h>

#include "platform/input.h"

namespace rift::testing {
namespace {

// The braces zero the fields that a caller leaves alone. pointerId carries the pad's id, and the
// tests below also use this helper for mouse and touch events.
InputEvent Pad(InputEventType type, std::int64_t id) {
  InputEvent e{};
  e.type = type;
  e.pointerId = id;
  return e;
}
InputEvent Button(std::int64_t id, PadButton b, bool down = true) {
  InputEvent e = Pad(down ? InputEventType::PadButtonDown : InputEventType::PadButtonUp, id);
  e.padButton = b;
  return e;
}
InputEvent Axis(std::int64_t id, PadAxis a, float v) {
  InputEvent e = Pad(InputEventType::PadAxisMoved, id);
  e.padAxis = a;
  e.value = v;
  return e;
}

TEST(GamepadInputTest, TheDeadZoneRestsTheStickAndTheRestGrowsFromZero) {
  struct Case {
    float zone, x, y;
    Vector2 expected;
  };
  // Travel is rescaled from the edge of the zone: (0.6 - 0.2) / (1 - 0.2) = 0.5. The corner push
  // (0.9, 0.9) is about 1.27 long, so it is cut to length 1, which leaves 0.7071 on each axis.
  const Case cases[] = {
      {0.2f, 0.15f, 0.f, {0.f, 0.f}},      // inside: resting
      {0.2f, 0.6f, 0.f, {0.5f, 0.f}},      // half-way past the edge: half speed
      {0.2f, 0.f, -1.f, {0.f, -1.f}},      // full push
      {0.2f, 0.9f, 0.9f, {0.7071f, 0.7071f}},  // a corner is no longer than a full push
      {0.f, 0.1f, 0.f, {0.1f, 0.f}},       // no dead zone: every drift moves
      {0.5f, 0.45f, 0.f, {0.f, 0.f}},
  };
  for (const Case& c : cases) {
    // A fresh state for each case, so that no stick position carries over from the one before.
    InputState in;
    in.padDeadZone(c.zone);
    in.Push(Pad(InputEventType::PadConnected, 1));
    in.Push(Axis(1, PadAxis::LeftX, c.x));
    in.Push(Axis(1, PadAxis::LeftY, c.y));
    in.BeginFrame();
    EXPECT_NEAR(in.leftStick().x, c.expected.x, 1e-3f) << "zone " << c.zone << " at " << c.x << "," << c.y;
    EXPECT_NEAR(in.leftStick().y, c.expected.y, 1e-3f) << "zone " << c.zone << " at " << c.x << "," << c.y;
  }
  InputState in;
  // Out-of-range values are clamped rather than refused. A zone of 1 would leave no travel between
  // its edge and a full push.
  in.padDeadZone(5.f);
  EXPECT_FLOAT_EQ(in.padDeadZone(), 0.9f) << "a stick must keep some travel";
}

TEST(GamepadInputTest, PluggingInTakesOverAndTriggersReadAsButtons) {
  InputState in;
  EXPECT_FALSE(in.padConnected());
  in.Push(Pad(InputEventType::PadConnected, 4));
  in.BeginFrame();
  EXPECT_TRUE(in.padConnected() && in.padConnectedThisFrame() && in.padInUse());

  in.Push(Axis(4, PadAxis::RightTrigger, 0.8f));
  in.Push(Button(4, PadButton::Start));
  in.BeginFrame();
  EXPECT_TRUE(in.GetPadButtonDown(PadButton::RightTrigger) && in.GetPadButton(PadButton::RightTrigger));
  EXPECT_TRUE(in.GetPadButtonDown(PadButton::Start));
  // A frame without new events: the trigger stays held, but its down edge is over.
  in.BeginFrame();
  EXPECT_TRUE(in.GetPadButton(PadButton::RightTrigger));
  EXPECT_FALSE(in.GetPadButtonDown(PadButton::RightTrigger)) << "down only in the frame it crossed half-way";
  // Falling back below half-way counts as the release, just as 0.8 counted as the press.
  in.Push(Axis(4, PadAxis::RightTrigger, 0.2f));
  in.BeginFrame();
  EXPECT_TRUE(in.GetPadButtonUp(PadButton::RightTrigger));

  in.Push(Pad(InputEventType::MouseMove, 0));
  in.BeginFrame();
  EXPECT_FALSE(in.padInUse()) << "the mouse moved: the ship aims at it again";
  in.Push(Axis(4, PadAxis::RightX, 0.9f));
  in.BeginFrame();
  EXPECT_TRUE(in.padInUse());
  in.Push(Pad(InputEventType::TouchDown, 9));
  in.BeginFrame();
  EXPECT_FALSE(in.padInUse()) << "a thumb on the screen takes the ship back";
}

TEST(GamepadInputTest, ASecondPadDrivesOnceUsedAndOnlyTheDrivingPadUnpluggedIsALoss) {
  InputState in;
  in.Push(Pad(InputEventType::PadConnected, 1));
  in.Push(Pad(InputEventType::PadConnected, 2));
  in.Push(Axis(1, PadAxis::LeftX, 1.f));  // pad 2 drives: pad 1's push is taken as a pick-up
  in.BeginFrame();
  EXPECT_NEAR(in.leftStick().x, 1.f, 1e-4f) << "a real push picks the other pad up";

  // The check that follows reads x, which still holds pad 1's full push. Had pad 2 taken over, x
  // would have dropped to its resting 0.
  in.Push(Axis(2, PadAxis::LeftY, 0.1f));  // drift on the pad lying aside
  in.BeginFrame();
  EXPECT_NEAR(in.leftStick().x, 1.f, 1e-4f) << "drift does not steal the controls";

  in.Push(Pad(InputEventType::PadDisconnected, 2));
  in.BeginFrame();
  EXPECT_FALSE(in.padDisconnectedThisFrame()) << "the pad aside went; the driving one stays";
  // Pressed and unplugged within one frame, so the disconnect has to clear a button whose press
  // was pushed just before it.
  in.Push(Button(1, PadButton::A));
  in.Push(Pad(InputEventType::PadDisconnected, 1));
  in.BeginFrame();
  EXPECT_TRUE(in.padDisconnectedThisFrame());
  EXPECT_FALSE(in.padConnected() || in.padInUse());
  EXPECT_FALSE(in.GetPadButton(PadButton::A)) << "nothing stays held on a pad that is gone";
  EXPECT_EQ(in.leftStick().sqrMagnitude(), 0.f);
}

TEST(GamepadInputTest, DPadAAndBAreTheMenuKeys) {
  const std::pair<PadButton, KeyCode> pairs[] = {
      {PadButton::DPadUp, KeyCode::UpArrow},       {PadButton::DPadDown, KeyCode::DownArrow},
      {PadButton::DPadLeft, KeyCode::LeftArrow},   {PadButton::DPadRight, KeyCode::RightArrow},
      {PadButton::A, KeyCode::Return},             {PadButton::B, KeyCode::Escape},
      {PadButton::X, KeyCode::None},
  };
  // Checks two routes to the same mapping: MenuKeyOf translates a single event, while
  // GetMenuKeyDown answers from the state once a frame has begun.
  for (auto [button, key] : pairs) {
    EXPECT_EQ(MenuKeyOf(Button(1, button)), key);
    EXPECT_EQ(MenuKeyOf(Button(1, button, false)), KeyCode::None) << "a release presses nothing";
    InputState in;
    in.Push(Pad(InputEventType::PadConnected, 1));
    in.Push(Button(1, button));
    in.BeginFrame();
    // X maps to no menu key, so there is no key to ask the state about.
    if (key != KeyCode::None) {
      EXPECT_TRUE(in.GetMenuKeyDown(key));
    }
  }
}

}  // namespace
}  // namespace rift::testing
