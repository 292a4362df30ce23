// The keyboard alone works every screen: Tab and the arrows move the focus
// among the topmost screen's widgets in reading order, Enter presses, Escape
// goes back, and widgets keep the arrows they need.
#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/ui/ui_screen.h"
#include "ui_test_support.h"

namespace rift::testing {
namespace {

// Each test puts widgets on a canvas that holds a UiScreen, runs frames so the navigator can pick
// a first focus, then sends keys and checks which widget has the focus. Key() queues a down and an
// up event and runs one frame, so a check may follow it directly.
class UiNavigationTest : public UiTest {
 protected:
  // The base constructor has already built the canvas, so the screen can be attached here.
  UiNavigationTest() { screen = canvas->gameObject()->AddComponent<UiScreen>(); }

  // The position is the button's centre, with y counted upwards from the bottom, so a larger y
  // comes earlier in reading order. The counter is held by pointer and must outlive every press of
  // the button.
  Button* AddButton(const std::string& name, Vector2 at, int* clicks, Transform* parent = nullptr) {
    Button* b = Put(ui::CreateButton(parent ? parent : canvas->transform(), name, name), at, {300.f, 80.f});
    b->onClick.Add([clicks] { ++*clicks; });
    return b;
  }
  Selectable* Focus() { return ui->navigator().focus(); }

  UiScreen* screen = nullptr;
};

TEST_F(UiNavigationTest, TabAndArrowsWalkInReadingOrderAndEnterPresses) {
  int top = 0, left = 0, right = 0;
  // Made out of reading order on purpose.
  Button* b3 = AddButton("right", {1200.f, 400.f}, &right);
  // Reading order goes by position: y 800 comes before y 400, and within the lower row x 700 comes
  // before x 1200. That gives top, left, right, although right was created first.
  Button* b1 = AddButton("top", {960.f, 800.f}, &top);
  Button* b2 = AddButton("left", {700.f, 400.f}, &left);
  Frames(2);
  EXPECT_EQ(Focus(), b1) << "a new screen focuses its first widget";

  Key(KeyCode::Return);
  EXPECT_EQ(top, 1);
  Key(KeyCode::Tab);
  EXPECT_EQ(Focus(), b2);
  Key(KeyCode::RightArrow);
  EXPECT_EQ(Focus(), b3);
  Key(KeyCode::DownArrow);
  EXPECT_EQ(Focus(), b1) << "the walk wraps round";
  // Up wraps too. From x 960 the right button is 240 away and the left one 260, so the nearer
  // column and the previous widget in reading order are the same here.
  Key(KeyCode::UpArrow);
  EXPECT_EQ(Focus(), b3);
  Key(KeyCode::Return);
  EXPECT_EQ(right, 1);
  // The focus passed over this button, which must not count as a press.
  EXPECT_EQ(left, 0);

  // A disabled or hidden widget is skipped.
  b2->interactable(false);
  // With left disabled and top hidden, only the focused button remains, so Tab has to come back to
  // it.
  b1->gameObject()->SetActive(false);
  Frames(1);
  Key(KeyCode::Tab);
  EXPECT_EQ(Focus(), b3);
}

TEST_F(UiNavigationTest, OnlyTheTopScreenHearsTheKeysAndEscapeGoesBackThere) {
  int below = 0, above = 0, backBelow = 0, backAbove = 0;
  AddButton("below", {960.f, 500.f}, &below);
  screen->onBack.Add([&] { ++backBelow; });
  Canvas* dialogCanvas = ui::CreateCanvas(world, "Dialog", {1920.f, 1080.f}, 5);
  auto* dialog = dialogCanvas->gameObject()->AddComponent<UiScreen>();
  Button* ok = AddButton("ok", {960.f, 300.f}, &above, dialogCanvas->transform());
  // The handler itself hides the dialog, which is what uncovers the screen below for the second
  // Escape.
  dialog->onBack.Add([&] {
    ++backAbove;
    dialogCanvas->gameObject()->SetActive(false);
  });
  Frames(2);
  EXPECT_EQ(Focus(), ok);
  Key(KeyCode::Tab);
  EXPECT_EQ(Focus(), ok) << "the screen below is out of reach";
  Key(KeyCode::Return);
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);

  Key(KeyCode::Escape);
  EXPECT_EQ(backAbove, 1);
  EXPECT_EQ(backBelow, 0);
  Frames(1);
  Key(KeyCode::Escape);
  EXPECT_EQ(backBelow, 1) << "the dialog closed, so the screen below is on top";
}

TEST_F(UiNavigationTest, AScreenBackOnTopGetsBackItsFocus) {
  int n = 0;
  AddButton("first", {960.f, 800.f}, &n);
  Button* second = AddButton("second", {960.f, 400.f}, &n);
  Frames(2);
  // Moving off the first widget matters: otherwise a restored focus would look the same as a fresh
  // start.
  Key(KeyCode::Tab);
  ASSERT_EQ(Focus(), second);
  Canvas* dialogCanvas = ui::CreateCanvas(world, "Dialog", {1920.f, 1080.f}, 5);
  dialogCanvas->gameObject()->AddComponent<UiScreen>();
  Button* ok = AddButton("ok", {960.f, 300.f}, &n, dialogCanvas->transform());
  Frames(2);
  EXPECT_EQ(Focus(), ok);
  dialogCanvas->gameObject()->SetActive(false);
  Frames(2);
  EXPECT_EQ(Focus(), second);
}

TEST_F(UiNavigationTest, SlidersKeepLeftAndRightDropDownsOpenAndChooseFieldsTakeTheKeys) {
  Slider* slider = Put(ui::CreateSlider(canvas->transform(), "s", 0.f, 1.f, 0.5f), {960.f, 800.f}, {400.f, 40.f});
  Dropdown* dd = Put(ui::CreateDropdown(canvas->transform(), "d", {"a", "b", "c"}), {960.f, 600.f}, {400.f, 80.f});
  InputField* field = Put(ui::CreateInputField(canvas->transform(), "f", ""), {960.f, 400.f}, {400.f, 80.f});
  Frames(2);
  ASSERT_EQ(Focus(), slider);
  // On a range of 0 to 1 one arrow press moves the value by 0.1: 0.5 goes to 0.6, then two steps
  // left give 0.4.
  Key(KeyCode::RightArrow);
  EXPECT_FLOAT_EQ(slider->value(), 0.6f);
  Key(KeyCode::LeftArrow);
  Key(KeyCode::LeftArrow);
  EXPECT_FLOAT_EQ(slider->value(), 0.4f);

  Key(KeyCode::DownArrow);
  ASSERT_EQ(Focus(), dd);
  Key(KeyCode::Return);
  EXPECT_TRUE(dd->IsExpanded());
  // While the list is open, Down changes the choice and not the focus: 0 to 1 to 2.
  Key(KeyCode::DownArrow);
  Key(KeyCode::DownArrow);
  EXPECT_EQ(dd->value(), 2);
  EXPECT_EQ(Focus(), dd);
  Key(KeyCode::Escape);
  EXPECT_FALSE(dd->IsExpanded()) << "Escape closes the list first";

  Key(KeyCode::Tab);
  ASSERT_EQ(Focus(), field);
  Key(KeyCode::Return);
  EXPECT_TRUE(field->isFocused());
  Type("7");
  Key(KeyCode::Tab);
  EXPECT_EQ(Focus(), field) << "keys go to the field while it is edited";
  // Return both starts and ends an edit. If this one also reached the navigator as a press, the
  // field would be editing again and the next check would fail.
  Key(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->text(), "7");
  EXPECT_EQ(Focus(), field) << "ending the edit with Return presses nothing else";
}

TEST_F(UiNavigationTest, APressMovesTheFocusAndAScreenWithoutNavigationOnlyGoesBack) {
  int a = 0, b = 0, back = 0;
  AddButton("a", {960.f, 800.f}, &a);
  Button* second = AddButton("b", {960.f, 400.f}, &b);
  Frames(2);
  ClickAt({960.f, 400.f});
  EXPECT_EQ(Focus(), second);
  EXPECT_FALSE(ui->navigator().ringVisible()) << "the ring is for the keyboard";
  Key(KeyCode::Return);
  // The mouse click counted once and Return once more, hence 2.
  EXPECT_EQ(b, 2);
  EXPECT_TRUE(ui->navigator().ringVisible());

  screen->navigable(false);
  screen->onBack.Add([&] { ++back; });
  Key(KeyCode::Tab);
  Key(KeyCode::Escape);
  EXPECT_EQ(back, 1);
}

}  // namespace
}  // namespace rift::testing

namespace rift::testing {
namespace {

class UiNavigationRowsTest : public UiTest {
 protected:
  UiNavigationRowsTest() { canvas->gameObject()->AddComponent<UiScreen>(); }
  Button* At(Transform* parent, const std::string& name, Vector2 at) {
    return Put(ui::CreateButton(parent, name, name), at, {300.f, 80.f});
  }
  Selectable* Focus() { return ui->navigator().focus(); }
};

// Up and Down keep the column (a keys page's key boxes and pad boxes); a
// dialog opened again starts at its first widget and shows its focus at once.
TEST_F(UiNavigationRowsTest, UpAndDownKeepTheColumnAndADialogOpenedAgainStartsAfresh) {
  Button* key1 = At(canvas->transform(), "key1", {700.f, 800.f});
  Button* pad1 = At(canvas->transform(), "pad1", {1200.f, 800.f});
  Button* key2 = At(canvas->transform(), "key2", {700.f, 600.f});
  Button* pad2 = At(canvas->transform(), "pad2", {1200.f, 600.f});
  Frames(2);
  EXPECT_EQ(Focus(), key1);
  EXPECT_TRUE(ui->navigator().ringVisible()) << "a screen that comes up shows its focus";
  Key(KeyCode::RightArrow);
  EXPECT_EQ(Focus(), pad1);
  // Plain reading order would go from pad1 to key2, so landing on pad2 shows that the column
  // decides.
  Key(KeyCode::DownArrow);
  EXPECT_EQ(Focus(), pad2) << "down stays in the pad column";
  Key(KeyCode::LeftArrow);
  EXPECT_EQ(Focus(), key2);
  Key(KeyCode::DownArrow);
  EXPECT_EQ(Focus(), key1) << "and wraps round to the top row";

  Canvas* dialogCanvas = ui::CreateCanvas(world, "Dialog", {1920.f, 1080.f}, 5);
  dialogCanvas->gameObject()->AddComponent<UiScreen>();
  Button* first = At(dialogCanvas->transform(), "first", {960.f, 500.f});
  Button* second = At(dialogCanvas->transform(), "second", {960.f, 300.f});
  Frames(2);
  // The dialog is left on its second widget, so that reopening it can show that this place was
  // forgotten.
  Key(KeyCode::Tab);
  ASSERT_EQ(Focus(), second);
  dialogCanvas->gameObject()->SetActive(false);
  Frames(2);
  EXPECT_EQ(Focus(), key1) << "the screen below gets back its widget";
  // A screen that was merely covered keeps its place, as key1 showed, while one that was hidden
  // and shown again does not.
  dialogCanvas->gameObject()->SetActive(true);
  Frames(2);
  EXPECT_EQ(Focus(), first) << "opened again, the dialog starts at its first widget";

  // A focused widget that turns grey hands the focus on.
  first->interactable(false);
  Frames(1);
  EXPECT_EQ(Focus(), second);
  (void)pad2;
}

}  // namespace
}  // namespace rift::testing
