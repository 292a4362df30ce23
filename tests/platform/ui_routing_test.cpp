// Pointer routing: the topmost widget takes a press, a click needs press and
// release on the same widget, every finger is tracked on its own, and locked
// or hidden widgets stay out of the way.
#include "platform/ui/ui_factory.h"
#include "ui_test_support.h"

namespace rift::testing {
namespace {

class UiRoutingTest : public UiTest {
 protected:
  Button* MakeButton(const std::string& name, Vector2 center, int* clicks) {
    Button* b = Put(ui::CreateButton(canvas->transform(), name, name), center, {200.f, 100.f});
    b->onClick.Add([clicks] { ++*clicks; });
    return b;
  }
};

TEST_F(UiRoutingTest, TopmostWidgetTakesThePressAndOnlyIt) {
  int under = 0, over = 0;
  MakeButton("under", {500.f, 500.f}, &under);
  MakeButton("over", {600.f, 500.f}, &over);  // created later: drawn on top
  ClickAt({550.f, 500.f});                     // where they overlap
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  ClickAt({420.f, 500.f});                     // only the lower one is here
  EXPECT_EQ(under, 1);
  EXPECT_EQ(over, 1);
}

TEST_F(UiRoutingTest, ClickNeedsPressAndReleaseOnTheSameWidget) {
  int a = 0, b = 0;
  MakeButton("a", {300.f, 300.f}, &a);
  MakeButton("b", {900.f, 300.f}, &b);
  MouseDown({300.f, 300.f});
  MouseMove({900.f, 300.f});
  MouseUp({900.f, 300.f});
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  // The label child receives no raycast of its own: the press reaches the button.
  ClickAt({300.f, 300.f});
  EXPECT_EQ(a, 1);
}

TEST_F(UiRoutingTest, NonInteractableAndLockedWidgetsDoNotClickButStillCoverTheGame) {
  int disabled = 0, grouped = 0;
  Button* off = MakeButton("off", {300.f, 300.f}, &disabled);
  off->interactable(false);
  Button* inGroup = MakeButton("grouped", {900.f, 300.f}, &grouped);
  ui::AddCanvasGroup(inGroup->gameObject())->interactable(false);
  ClickAt({300.f, 300.f});
  ClickAt({900.f, 300.f});
  EXPECT_EQ(disabled, 0);
  EXPECT_EQ(grouped, 0);
  EXPECT_TRUE(ui->IsOverUi({300.f, 300.f}));
  EXPECT_FALSE(ui->IsOverUi({1500.f, 900.f}));

  // A group that lets raycasts through leaves the pointer to the game.
  ui::AddCanvasGroup(off->gameObject())->blocksRaycasts(false);
  Frames(1);
  EXPECT_FALSE(ui->IsOverUi({300.f, 300.f}));
  // A hidden button is not there at all.
  inGroup->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_FALSE(ui->IsOverUi({900.f, 300.f}));
}

TEST_F(UiRoutingTest, CanvasScalesFromItsReferenceResolution) {
  int clicks = 0;
  MakeButton("centre", {960.f, 540.f}, &clicks);  // the centre of 1920x1080
  world.screenSize({1280.f, 720.f});             // same aspect, two thirds the size
  ClickAt({640.f, 360.f});
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor({1280.f, 720.f}), 2.f / 3.f);
  // A phone upright or sideways: its shorter side shows 1080 units, so a
  // 390-point-wide phone is 1080 units wide and the same phone turned is
  // 1080 units tall.
  EXPECT_FLOAT_EQ(canvas->ScaleFactor({390.f, 844.f}), 390.f / 1080.f);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor({844.f, 390.f}), 390.f / 1080.f);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor({1080.f, 2340.f}), 1.f);
  // The blend of width and height, for canvases that ask for it.
  canvas->matchWidthOrHeight(0.5f);
  float s = canvas->ScaleFactor({1080.f, 2340.f});
  EXPECT_NEAR(s, std::sqrt((1080.f / 1920.f) * (2340.f / 1080.f)), 1e-4f);
}

TEST_F(UiRoutingTest, EachFingerKeepsItsOwnWidget) {
  VirtualJoystick* stick = Put(ui::CreateJoystick(canvas->transform(), "stick", 300.f), {300.f, 300.f}, {300.f, 300.f});
  int fired = 0;
  MakeButton("fire", {1500.f, 300.f}, &fired);
  std::vector<Vector2> values;
  stick->onValueChanged.Add([&](Vector2 v) { values.push_back(v); });

  Touch(InputEventType::TouchDown, 1, {300.f, 300.f});
  Touch(InputEventType::TouchMove, 1, {375.f, 300.f});   // half the radius to the right
  Touch(InputEventType::TouchDown, 2, {1500.f, 300.f});  // the other thumb on the button
  Touch(InputEventType::TouchMove, 2, {1510.f, 310.f});  // moving it does not touch the stick
  Touch(InputEventType::TouchUp, 2, {1510.f, 310.f});
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(stick->isPressed());
  EXPECT_NEAR(stick->value().x, 0.5f, 1e-5f);
  EXPECT_NEAR(stick->value().y, 0.f, 1e-5f);
  EXPECT_TRUE(ui->IsPointerOverUi(1));

  // A second finger pressing the held stick does not take it over.
  Touch(InputEventType::TouchDown, 3, {250.f, 250.f});
  Touch(InputEventType::TouchMove, 3, {200.f, 200.f});
  EXPECT_NEAR(stick->value().x, 0.5f, 1e-5f);
  Touch(InputEventType::TouchUp, 3, {200.f, 200.f});
  Touch(InputEventType::TouchUp, 1, {375.f, 300.f});
  EXPECT_FALSE(stick->isPressed());
  EXPECT_EQ(values.size(), 1u);
}

TEST_F(UiRoutingTest, LosingFocusReleasesHeldWidgets) {
  VirtualJoystick* stick = Put(ui::CreateJoystick(canvas->transform(), "stick", 300.f), {300.f, 300.f}, {300.f, 300.f});
  int released = 0;
  stick->onRelease.Add([&] { ++released; });
  Touch(InputEventType::TouchDown, 7, {350.f, 300.f});
  Push(Event(InputEventType::FocusLost));
  Frames(1);
  EXPECT_EQ(released, 1);
  EXPECT_FALSE(stick->isPressed());
}

}  // namespace
}  // namespace rift::testing
