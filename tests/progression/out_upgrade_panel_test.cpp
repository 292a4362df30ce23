// The permanent-upgrade screen: what each row shows, purchases with enough
// and with too few diamonds, the save right after a purchase, and the ship
// starting the next run with the bonuses.
#include <tuple>

#include "combat/player_fixture.h"
#include "support/toasts.h"
#include "frame/game_boot.h"
#include "frame/tables/game_tables.h"
#include "platform/i18n/localization.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/text.h"
#include "platform/render/render_system.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"
#include "progression/out_upgrade_panel.h"
#include "progression/out_upgrade_view.h"

namespace rift::testing {
namespace {

// The panel over a run-less world with the UI modules on a 1920x1080 screen,
// so presses can be made where the buttons are drawn.
class OutUpgradeTest : public ship::ShipTest {
 protected:
  // The screen size is set and the render and UI modules are added before the panel opens, so its
  // buttons have a layout and a system that hears presses from the first frame on.
  OutUpgradeTest() {
    world.screenSize({1920.f, 1080.f});
    render = &world.AddModule<RenderSystem>(list);
    world.AddModule<UiSystem>(render);
    panel = OpenOutUpgradePanel(world);
    // The guard time is turned into frames at 60 a second and cut to a whole number, so one more
    // frame covers a lost fraction. Without this wait the first press of a test would still fall
    // inside the guard.
    Frames(static_cast<int>(Canvas::kOpeningGuardSeconds * 60.0) + 1);  // past the screen's opening guard
  }

  // One upgrade row as pointers to members, so a single loop can run the same checks on each row:
  // its view on the panel, the bonus it raises, the level it will sell next, its key in the config
  // table and its click handler.
  struct Row {
    Handle<OutUpgradeView> OutUpgradePanel::*view;
    BindableProperty<int> PlayerData::*bonus;
    BindableProperty<int> PlayerData::*level;
    const char* key;
    void (OutUpgradePanel::*click)();
    const char* stored;  // the bonus's name in the saved record
  };
  // The order matters: tests pick rows by index (0 hit points, 1 attack, 2 energy, 3 gold) and
  // expect the number keys 1 and 2 to match the first two.
  static constexpr Row kRows[] = {
      {&OutUpgradePanel::HPup, &PlayerData::PlayerBasicExtraHP, &PlayerData::NextHPUpgradeLevel, "飞机基础生命值增加n",
       &OutUpgradePanel::HPClick, "PlayerBasicExtraHP"},
      {&OutUpgradePanel::Atk, &PlayerData::PlayerBasicExtraATK, &PlayerData::NextATKUpgradeLevel, "飞机基础攻击力增加n",
       &OutUpgradePanel::ATKClick, "PlayerBasicExtraATK"},
      {&OutUpgradePanel::Ep, &PlayerData::PlayerBasicExtraEP, &PlayerData::NextEPUpgradeLevel, "飞机基础能量增加n",
       &OutUpgradePanel::EpClick, "PlayerBasicExtraEP"},
      {&OutUpgradePanel::gold, &PlayerData::PlayerBasicGold, &PlayerData::NextGoldUpgradeLevel, "增加初始金币n",
       &OutUpgradePanel::goldClick, "PlayerBasicGold"},
  };

  // Neither the handle here nor the table lookup below is checked for null, so a missing view or a
  // misspelt key crashes the test instead of failing an expectation.
  OutUpgradeView& View(const Row& r) { return *(panel->*r.view).get(); }
  const OutUpgradeConfigItem& TableRow(const Row& r) { return *BootTables()->OutUpgradeConfigFile.Find(r.key); }
  std::string Token(const Row& r) { return *View(r).desToken->Get("VALUE"); }
  bool Usable(const Row& r) { return View(r).Button->interactable(); }
  // A mouse click (or a finger's tap) in the middle of the row's button.
  void Click(const Row& r, bool touch = false) {
    // Taken from the button's laid-out rectangle, so a click lands on the row wherever the layout
    // puts it.
    Vector2 at = View(r).Button->rectTransform()->worldRect().center();
    const InputEventType down = touch ? InputEventType::TouchDown : InputEventType::MouseDown;
    const InputEventType up = touch ? InputEventType::TouchUp : InputEventType::MouseUp;
    // Press and release go in separate frames, as they would from a real device, so the UI sees
    // the button go down before it comes up.
    for (InputEventType type : {down, up}) {
      InputEvent e{};
      e.type = type;
      e.position = at;
      // A finger gets an id other than the mouse's 0, so the tap cannot pass by being taken for
      // the mouse pointer.
      e.pointerId = touch ? 3 : 0;
      world.input().Push(e);
      Frames(1);
    }
  }
  // Sets the balance outright instead of adding to it. Tests read the buttons straight afterwards
  // without running a frame, so the panel has to react to the change of the value itself.
  void Diamonds(int n) { Record()->diamond.Value(n); }

  DrawList list;
  RenderSystem* render = nullptr;
  OutUpgradePanel* panel = nullptr;
};

TEST_F(OutUpgradeTest, AFreshRecordShowsZeroThenTheStepAndTheFirstPrice) {
  EXPECT_TRUE(log.Has("更新old"));
  for (const Row& r : kRows) {
    const OutUpgradeConfigItem& row = TableRow(r);
    EXPECT_EQ(View(r).des->term(), row.本地化id) << r.key;
    // The token reads "bonus now > bonus after the next purchase"; with a step of 10 a fresh row
    // shows "0 > 10".
    EXPECT_EQ(Token(r), "0 > " + std::to_string(row.递增值)) << r.key;
    EXPECT_EQ(View(r).num->text(), std::to_string(row.花费)) << r.key;
    EXPECT_FALSE(Usable(r)) << r.key << ": no diamonds yet";
  }
  EXPECT_EQ(panel->diamond->text(), "0");
}

TEST_F(OutUpgradeTest, EachRowIsBoughtWithEnoughDiamondsAndSavedAtOnce) {
  for (const Row& r : kRows) {
    const OutUpgradeConfigItem& row = TableRow(r);
    // The 7 left over tells a correct payment from a balance that was merely set to zero. Each row
    // gets its own balance, while the purchases of earlier rows stay in the record.
    Diamonds(row.Cost(1) + 7);
    ASSERT_TRUE(Usable(r)) << r.key;
    Click(r);
    EXPECT_EQ(Record()->diamond.Value(), 7) << r.key;
    EXPECT_EQ((Record().get()->*r.bonus).Value(), row.递增值) << r.key;
    // The level property holds the level to be bought next, so it starts at 1 and reads 2 after
    // one purchase.
    EXPECT_EQ((Record().get()->*r.level).Value(), 2) << r.key;
    EXPECT_EQ(Token(r), std::to_string(row.递增值) + " > " + std::to_string(2 * row.递增值)) << r.key;
    EXPECT_EQ(View(r).num->text(), std::to_string(row.Cost(2))) << r.key;
    EXPECT_FALSE(Usable(r)) << r.key << ": 7 diamonds do not cover the next level";
    // Saved before anything else happens: a crash now loses nothing.
    SaveJson stored = StoredRecord();
    // Each property is stored as an object with its number under "Value", hence the two lookups.
    EXPECT_EQ(stored.at("diamond").at("Value"), 7) << r.key;
    EXPECT_EQ(stored.at(r.stored).at("Value"), row.递增值) << r.key;
  }
}

TEST_F(OutUpgradeTest, TooFewDiamondsBuyNothing) {
  for (const Row& r : kRows) {
    // One diamond below the price is the closest balance that must still be refused.
    Diamonds(TableRow(r).Cost(1) - 1);
    EXPECT_FALSE(Usable(r)) << r.key;
    // The click tries the disabled button; the direct call after it skips the button, so the
    // handler has to check the price on its own.
    Click(r);
    (panel->*r.click)();  // even a purchase sent past the button
    EXPECT_EQ(Record()->diamond.Value(), TableRow(r).Cost(1) - 1) << r.key;
    EXPECT_EQ((Record().get()->*r.bonus).Value(), 0) << r.key;
    EXPECT_EQ((Record().get()->*r.level).Value(), 1) << r.key;
  }
  // This also shows that opening the panel and setting the diamonds write no record file.
  EXPECT_FALSE(std::filesystem::exists(RecordFile())) << "nothing bought, nothing saved";
}

// A press on a row that cannot be bought says why, by mouse and by number
// key alike; a purchase says what it gained.
TEST_F(OutUpgradeTest, ARefusedPressSaysHowManyDiamondsAreMissingAndAPurchaseWhatItGained) {
  auto toasts = [&] { return ToastsShown(world); };
  const Row& hp = kRows[0];
  Diamonds(TableRow(hp).Cost(1) - 7);
  Click(hp);
  // The expected text is built from the same localisation key the screen uses, so the check does
  // not depend on the language or the wording.
  const std::string why = FillTokens(Localization::Instance().Translate("out_upgrade.short"), {{"N", "7"}});
  EXPECT_EQ(toasts(), std::vector<std::string>{why});
  // The first message is still on screen a frame later, so the second refusal brings the count to
  // two.
  world.input().Push(ship::KeyEvent(InputEventType::KeyDown, KeyCode::Alpha1));
  Frames(1);
  EXPECT_EQ(toasts().size(), 2u) << "the number key hears the same";

  // 200 frames are a little over three seconds. Starting again from an empty list keeps the
  // refusals out of the purchase's messages.
  Frames(200);  // the messages fade and go
  EXPECT_TRUE(toasts().empty());
  Diamonds(TableRow(hp).Cost(1));
  Click(hp);
  const std::vector<std::string> shown = toasts();
  // Searched for instead of compared as a whole list, so the order of the gain and the cost does
  // not matter.
  EXPECT_NE(std::find(shown.begin(), shown.end(), "+" + std::to_string(TableRow(hp).递增值)), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "-" + std::to_string(TableRow(hp).Cost(1)) + " \u25C6"), shown.end());
  EXPECT_EQ(panel->diamond->text(), "0");
}

TEST_F(OutUpgradeTest, ThreeHitPointPurchasesRaiseTheBonusAndThePriceStepByStep) {
  const Row& hp = kRows[0];
  const OutUpgradeConfigItem& row = TableRow(hp);
  // Exactly the sum of three rising prices: ending at zero shows that each purchase charged the
  // price of its own level.
  Diamonds(row.Cost(1) + row.Cost(2) + row.Cost(3));
  for (int i = 0; i < 3; ++i) Click(hp);
  EXPECT_EQ(Record()->diamond.Value(), 0);
  EXPECT_EQ(Record()->PlayerBasicExtraHP.Value(), 3 * row.递增值);
  EXPECT_EQ(Token(hp), std::to_string(3 * row.递增值) + " > " + std::to_string(4 * row.递增值));
  EXPECT_EQ(View(hp).num->text(), std::to_string(row.Cost(4)));
}

TEST_F(OutUpgradeTest, BuyingOneRowDisablesAnotherThatTheRestNoLongerCovers) {
  const Row& hp = kRows[0];
  const Row& gold = kRows[3];
  // Enough for either row alone but one short of both. With prices of 100 and 150 the balance is
  // 249, and buying the first leaves 149 against 150.
  Diamonds(TableRow(hp).Cost(1) + TableRow(gold).Cost(1) - 1);
  ASSERT_TRUE(Usable(hp));
  ASSERT_TRUE(Usable(gold));
  Click(hp);
  EXPECT_FALSE(Usable(gold));
  EXPECT_EQ(panel->diamond->text(), std::to_string(TableRow(gold).Cost(1) - 1));
}

TEST_F(OutUpgradeTest, AFingerTapBuysLikeAClick) {
  Diamonds(TableRow(kRows[2]).Cost(1));
  Click(kRows[2], true);
  EXPECT_EQ(Record()->PlayerBasicExtraEP.Value(), TableRow(kRows[2]).递增值);
  EXPECT_EQ(Record()->diamond.Value(), 0);
}

TEST_F(OutUpgradeTest, TheNumberKeysBuyAndEscapeGoesBack) {
  Diamonds(TableRow(kRows[1]).Cost(1));
  // The balance covers the attack row alone. Pressing 1 second shows that the hit point row is
  // refused once the diamonds are gone.
  for (KeyCode key : {KeyCode::Alpha2, KeyCode::Alpha1}) {  // the second row is bought, then nothing is left
    world.input().Push(ship::KeyEvent(InputEventType::KeyDown, key));
    Frames(1);
    // No frame is run for the release; it is handled together with whatever is pushed next.
    world.input().Push(ship::KeyEvent(InputEventType::KeyUp, key));
  }
  EXPECT_EQ(Record()->PlayerBasicExtraHP.Value(), 0);
  EXPECT_EQ(Record()->PlayerBasicExtraATK.Value(), TableRow(kRows[1]).递增值);
  // A handle, because closing destroys the overlay and the plain panel pointer could no longer be
  // asked whether it still exists.
  Handle<GameObject> overlay(panel->gameObject());
  world.input().Push(ship::KeyEvent(InputEventType::KeyDown, KeyCode::Escape));
  Frames(2);
  EXPECT_FALSE(overlay.get()) << "the overlay closed";
}

TEST_F(OutUpgradeTest, ResetReturnsEveryRowToItsFirstLevel) {
  Diamonds(10000);
  for (const Row& r : kRows) Click(r);
  // The reset clears the remaining diamonds along with the bonuses and levels; nothing spent is
  // paid back.
  panel->ResetYongJiuData();
  EXPECT_EQ(panel->diamond->text(), "0");
  for (const Row& r : kRows) {
    EXPECT_EQ((Record().get()->*r.level).Value(), 1) << r.key;
    EXPECT_EQ((Record().get()->*r.bonus).Value(), 0) << r.key;
    EXPECT_EQ(Token(r), "0 > " + std::to_string(TableRow(r).递增值)) << r.key;
  }
}

TEST_F(OutUpgradeTest, TheNextRunStartsWithTheBoughtBonuses) {
  Diamonds(10000);
  for (const Row& r : kRows)
    for (int i = 0; i < 2; ++i) Click(r);
  // The run starts only after the purchases, since the test is about the bonuses being read from
  // the record at the start.
  StartRun();
  EXPECT_EQ(M().PlayerMaxHP.Value(), PlayerData::standardHP + 2 * TableRow(kRows[0]).递增值);
  // The ship starts at full health measured against the raised maximum, not against the standard
  // one.
  EXPECT_EQ(M().PlayerHP.Value(), M().PlayerMaxHP.Value());
  EXPECT_EQ(M().PlayerATK.Value(), PlayerData::standardATK + 2 * TableRow(kRows[1]).递增值);
  EXPECT_EQ(M().PlayerMaxEP.Value(), PlayerData::standardEP + 2 * TableRow(kRows[2]).递增值);
  // Gold has no standard amount to add to, so the run starts with the bonus alone.
  EXPECT_EQ(M().Gold.Value(), 2 * TableRow(kRows[3]).递增值);
}

TEST(OutUpgradeViewTest, ARowAtTheTopOfTheNumberRangeCannotBeBought) {
  OutUpgradeView view;
  // With steps of a million, level 2000 gives 2,000,000,000, which still fits an int (at most
  // 2,147,483,647); level 3000 would give 3,000,000,000.
  view.OutUpgradeConfigItem = OutUpgradeConfigItem{"x", "增加初始金币n", 1000000, 100, 1000000};
  EXPECT_TRUE(view.CanBuyLevel(2000));
  EXPECT_FALSE(view.CanBuyLevel(3000)) << "the bonus would pass the record's number range";
}

}  // namespace
}  // namespace rift::testing
