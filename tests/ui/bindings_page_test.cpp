// The keys and buttons page: reached from the comfort page, a chosen row
// takes the next key or pad button, a clash marks both rows, Escape gives
// up a wait, and the defaults come back with one button.
#include <gtest/gtest.h>

#include "combat/player_controls.h"
#include "platform/settings/input_bindings.h"
#include "platform/ui/text.h"
#include "shell_fixture.h"
#include "ui/access_settings.h"
#include "ui/bindings_page.h"
#include "ui/seting.h"

namespace rift::testing {
namespace {

class BindingsPageTest : public ShellTest {
 protected:
  BindingsPageTest() : bindings(ShipBindingDefaults(), &SaveStore::Current()) { InputBindings::Activate(&bindings); }
  void TearDown() override {
    InputBindings::Activate(nullptr);
    ShellTest::TearDown();
  }
  BindingsPage* OpenPage() {
    Record()->isAgreeYinSi = true;
    Home();
    world.FindObjectsOfType<Seting>(true).front()->Open();
    Tap(ButtonOf("access.open"));
    Tap(ButtonOf("bindings.open"));
    return Find<BindingsPage>();
  }
  void PadPress(PadButton b) {
    InputEvent e{};
    e.type = InputEventType::PadButtonDown;
    e.padButton = b;
    world.input().Push(e);
    e.type = InputEventType::PadButtonUp;
    world.input().Push(e);
    Frames(1);
  }
  InputBindings bindings;
};

TEST_F(BindingsPageTest, AChosenRowTakesTheNextKeyAndTheClashMarksBothRows) {
  BindingsPage* page = OpenPage();
  ASSERT_NE(page, nullptr) << "the comfort page opens the keys page";
  EXPECT_EQ(page->keyLabels[0]->text(), "W");
  EXPECT_EQ(page->padLabels[7]->text(), "开始键") << "pad buttons go by their names in the player's language";

  Tap(page->keyLabels[7]->transform()->parent()->gameObject()->GetComponent<Button>());  // pause's key
  EXPECT_EQ(page->waitingRow(), 7);
  Key(KeyCode::Space);
  EXPECT_EQ(bindings.Key(ship_action::kPause), KeyCode::Space);
  EXPECT_EQ(page->keyLabels[7]->text(), "空格");
  EXPECT_EQ(page->marks[6]->text(), "!") << "the wormhole row shares Space";
  EXPECT_EQ(page->marks[7]->text(), "!");
  EXPECT_EQ(page->marks[0]->text(), "");

  // While a pad row waits, keys neither bind it nor move among the widgets.
  page->Choose(4, BindingsPage::Waiting::Pad);
  Key(KeyCode::Return);
  Key(KeyCode::DownArrow);
  EXPECT_EQ(page->waitingRow(), 4);
  EXPECT_EQ(page->waiting(), BindingsPage::Waiting::Pad);
  PadPress(PadButton::B);
  EXPECT_EQ(bindings.Pad(ship_action::kFireMain), PadButton::B) << "B binds rather than leaving";
  EXPECT_TRUE(page->gameObject()->activeSelf());

  // Escape gives up the wait and leaves the page only at the second press.
  page->Choose(0, BindingsPage::Waiting::Key);
  Frames(1);
  Key(KeyCode::Escape);
  EXPECT_EQ(page->waiting(), BindingsPage::Waiting::Nothing);
  EXPECT_EQ(bindings.Key(ship_action::kMoveUp), KeyCode::W);
  EXPECT_TRUE(page->gameObject()->activeSelf());

  // The choices are in the store for the next start.
  InputBindings stored(ShipBindingDefaults(), &SaveStore::Current());
  EXPECT_EQ(stored.Key(ship_action::kPause), KeyCode::Space);
  EXPECT_EQ(stored.Pad(ship_action::kFireMain), PadButton::B);

  // The run's pause toggle leaves a press the page waits for to the page.
  Frames(1);
  EXPECT_FALSE(BindingsPage::TakesInput());
  page->Choose(7, BindingsPage::Waiting::Key);
  EXPECT_TRUE(BindingsPage::TakesInput());
  page->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_FALSE(BindingsPage::TakesInput()) << "a page gone mid-wait gives the keys back";
  page->Open();

  Tap(ButtonOf("bindings.defaults"));
  EXPECT_EQ(bindings.Key(ship_action::kPause), KeyCode::P);
  EXPECT_EQ(page->marks[7]->text(), "");
  EXPECT_TRUE(bindings.Conflicts().empty());
  Key(KeyCode::Escape);
  EXPECT_FALSE(page->gameObject()->activeSelf());
}

}  // namespace
}  // namespace rift::testing
