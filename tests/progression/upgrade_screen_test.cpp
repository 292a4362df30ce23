// The upgrade screen between levels: the cards show their offers, and the
// mouse, a finger or the keyboard buys them with the run's gold; leaving
// starts the next level.
#include <gtest/gtest.h>

#include "support/toasts.h"

#include "levels/in_upgrade_screen.h"
#include "platform/draw_list.h"
#include "platform/i18n/localization.h"
#include "platform/i18n/localized_text.h"
#include "platform/render/render_system.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "progression/in_upgrade_btn.h"
#include "progression/in_upgrade_panel.h"
#include "progression/upgrade_appliers.h"
#include "upgrade_fixture.h"

namespace rift::testing {
namespace {

using K = UpgradeItemType;

class UpgradeScreenTest : public UpgradeTest {
 protected:
  // The order builds on itself: the modules come before the ship, and the upgrade system and the
  // levels before the panel, which is handed to the levels because they open and close it.
  void SetUp() override {
    world.screenSize({1920.f, 1080.f});  // canvas units are pixels
    RenderSystem* render = &world.AddModule<RenderSystem>(list);
    world.AddModule<UiSystem>(render);
    StartShip();
    // Two ship upgrades only, so every draw is one of them or empty.
    LevelInUpgradeConfigs table;
    // The prices of 20 and 35 differ so that the gold left after a purchase tells which offer was
    // bought.
    table[K::飞机]->push_back(Row(1, K::飞机, "移动速度增加n%", 10, 10, 50, 1, 20));
    table[K::飞机]->push_back(Row(2, K::飞机, "主武器对近距离的敌人造成额外n%伤害", 15, 15, 60, 1, 35));
    AddSystem(table);
    AddLevels(Tables().LevelConfigInfos);
    levels->InUpgradePanel = AddInUpgradePanel(world);
    Frames(1);
    panel = levels->InUpgradePanel->GetComponent<InUpgradePanel>();
  }
  // Opens the screen with these offers on the cards.
  void Open(UpgradeItem* a, UpgradeItem* b, UpgradeItem* c) {
    // Opening draws offers of its own, so the chosen ones are put on the cards a frame later and
    // replace them. A null offer leaves its card empty.
    levels->EnterInUpPanel(true);
    Frames(1);
    UpgradeItem* offers[] = {a, b, c};
    for (int i = 0; i < 3; ++i) panel->Item(i)->Init(offers[i]);
    Frames(static_cast<int>(Canvas::kOpeningGuardSeconds * 60.0) + 1);  // past the screen's opening guard
  }
  InUpgradeBtn& Card(int i) { return *panel->Item(i); }
  // Read at the time of the press, from where the layout has put the button.
  Vector2 BuyButtonAt(int i) { return Card(i).parts.Button->rectTransform()->worldRect().center(); }
  // One event and one frame, so a press and its release are never handled in the same frame.
  void Push(InputEventType type, Vector2 at = {}, KeyCode key = KeyCode::None) {
    InputEvent e{};
    e.type = type;
    e.position = at;
    e.key = key;
    world.input().Push(e);
    Frames(1);
  }
  // The release matters: without it a second press of the same key would find the key still held
  // down.
  void Key(KeyCode key) {
    Push(InputEventType::KeyDown, {}, key);
    Push(InputEventType::KeyUp, {}, key);
  }
  BindableProperty<int>& Gold() { return Model()->Gold; }
  UpgradeItem* Offer(int id) { return system->GetUpgradeItemById(id); }

  DrawList list;
  InUpgradePanel* panel = nullptr;
};

TEST_F(UpgradeScreenTest, OpeningDrawsOffersOntoTheCards) {
  levels->EnterInUpPanel(true);
  Frames(1);
  ASSERT_TRUE(levels->InUpgradePanel->activeSelf());
  EXPECT_TRUE(Card(0).item != nullptr) << "the first slot always finds one of the two upgrades";
  const IInUpgradeScreen::Card first = panel->CardAt(0);
  EXPECT_TRUE(first.shown);
  // Which of the two upgrades was drawn is left open, so only what holds for both is checked: the
  // card is shown and is of the ship kind.
  EXPECT_EQ(first.kind, K::飞机);
}

TEST_F(UpgradeScreenTest, ACardShowsNameValueLevelAndPrice) {
  Open(Offer(1), Offer(2), nullptr);
  InUpgradeBtn& card = Card(0);
  EXPECT_EQ(card.parts.Text->term(), "升级");
  EXPECT_EQ(card.parts.Text2->term(), "飞机");
  EXPECT_EQ(card.parts.des->term(), "");  // the row's localisation id, empty here
  // The first purchase would apply the row's initial value, so the card shows 10 and not 10 plus
  // the increment.
  EXPECT_EQ(*card.parts.desTokens->Get("n"), "10");
  EXPECT_EQ(*card.parts.levelTokens->Get("FROM"), "0");
  EXPECT_EQ(*card.parts.levelTokens->Get("TO"), "1");
  EXPECT_EQ(*card.parts.priceTokens->Get("PRICE"), "20");
  EXPECT_FALSE(Card(2).gameObject()->activeSelf()) << "a card that never had an offer hides";
}

TEST_F(UpgradeScreenTest, AClickBuysOnceAndShortGoldDisablesTheButton) {
  // 40 covers either offer but not both. After the first is bought for 20, the 20 left fall short
  // of 35, so the second card has to change without being touched.
  Gold().Value(40);
  Open(Offer(1), Offer(2), nullptr);
  EXPECT_TRUE(Card(0).parts.Button->interactable());
  EXPECT_TRUE(Card(1).parts.Button->interactable());
  Push(InputEventType::MouseDown, BuyButtonAt(0));
  Push(InputEventType::MouseUp, BuyButtonAt(0));
  EXPECT_EQ(Gold().Value(), 20);
  EXPECT_EQ(Offer(1)->curLv, 1);
  EXPECT_TRUE(Card(0).Bought());
  EXPECT_FALSE(Card(0).parts.Button->gameObject()->activeSelf());
  EXPECT_TRUE(Card(0).parts.bought->activeSelf());
  // 20 gold left, 35 needed.
  EXPECT_FALSE(Card(1).parts.Button->interactable());
  EXPECT_FALSE(panel->CardAt(1).affordable);
  // The press on the disabled button must leave both the gold and the level as they were.
  Push(InputEventType::MouseDown, BuyButtonAt(1));
  Push(InputEventType::MouseUp, BuyButtonAt(1));
  EXPECT_EQ(Gold().Value(), 20);
  EXPECT_EQ(Offer(2)->curLv, 0);
}

TEST_F(UpgradeScreenTest, AFingerBuysToo) {
  Gold().Value(100);
  Open(Offer(1), Offer(2), nullptr);
  Push(InputEventType::TouchDown, BuyButtonAt(1));
  Push(InputEventType::TouchUp, BuyButtonAt(1));
  // 100 less the second card's price of 35.
  EXPECT_EQ(Gold().Value(), 65);
  EXPECT_TRUE(Card(1).Bought());
}

TEST_F(UpgradeScreenTest, TheKeyboardChoosesBuysAndLeaves) {
  Gold().Value(100);
  Open(Offer(1), Offer(2), nullptr);
  EXPECT_EQ(panel->Focus(), 0);
  Key(KeyCode::RightArrow);
  EXPECT_EQ(panel->Focus(), 1);
  Key(KeyCode::Return);
  EXPECT_TRUE(Card(1).Bought());
  EXPECT_EQ(Gold().Value(), 65);
  // The focus stays on the bought card, so this press goes to the same offer again and must not
  // charge another 35.
  Key(KeyCode::Return);
  EXPECT_EQ(Gold().Value(), 65) << "each offer once";
  // The hidden third card is skipped on the way to the exit button.
  Key(KeyCode::RightArrow);
  // The exit button comes after the cards in the focus order, so its index equals the number of
  // cards.
  EXPECT_EQ(panel->Focus(), panel->CardCount());
  // The focus wraps round at both ends: right from the exit button leads to the first card, and
  // left from there back to the exit.
  Key(KeyCode::RightArrow);
  EXPECT_EQ(panel->Focus(), 0);
  Key(KeyCode::LeftArrow);
  EXPECT_EQ(panel->Focus(), panel->CardCount());

  // The panel was opened directly, so the run is put into the upgrade state by hand before leaving
  // can move it on to the next level.
  Send(GameState::InUpgrade);
  // Remembered before the key press, since leaving raises the index.
  const int level = levels->LevelIndex();
  Key(KeyCode::Escape);
  EXPECT_FALSE(levels->InUpgradePanel->activeSelf());
  EXPECT_EQ(Model()->CurState.Value(), GameState::LevelPlaying);
  EXPECT_EQ(levels->LevelIndex(), level + 1);
}

TEST_F(UpgradeScreenTest, APointerComingToRestOnACardChoosesItWithoutHoldingTheKeysBack) {
  Open(Offer(1), Offer(2), nullptr);
  Push(InputEventType::MouseMove, BuyButtonAt(1));
  EXPECT_EQ(panel->Focus(), 1);
  Key(KeyCode::LeftArrow);
  // The pointer still rests on the second card. Extra frames give it the chance to pull the focus
  // back, which it may do only when it moves.
  Frames(2);
  EXPECT_EQ(panel->Focus(), 0);
}

// Short of gold, Enter on a card says how much is missing; a purchase shows
// what it cost.
TEST_F(UpgradeScreenTest, ARefusedPurchaseSaysWhatIsMissingAndABoughtOneWhatItCost) {
  auto toasts = [&] { return ToastsShown(world); };
  Open(Offer(1), nullptr, nullptr);
  const int price = Card(0).Price();
  // Two gold short, so the message must name the missing 2 and not the price.
  Gold().Value(price - 2);
  Key(KeyCode::Return);
  Localization& l10n = Localization::Instance();
  EXPECT_EQ(toasts(), std::vector<std::string>{FillTokens(l10n.Translate("upgrades.gold_short"), {{"N", "2"}})});
  EXPECT_FALSE(Card(0).Bought());
  Gold().Value(price);
  Key(KeyCode::Return);
  EXPECT_TRUE(Card(0).Bought());
  // The refusal may still be on screen at this point, so the cost message is searched for among
  // all that are shown.
  const std::vector<std::string> shown = toasts();
  EXPECT_NE(std::find(shown.begin(), shown.end(),
                      FillTokens(l10n.Translate("upgrades.spent"), {{"N", std::to_string(price)}})),
            shown.end());
}

// An offer that sets a value outright can say where the value stands now,
// even before its first level (the teleport holes stand 2 m apart until
// bought); one that adds to a value or switches a thing on cannot.
TEST_F(UpgradeScreenTest, AValueSetOutrightIsKnownBeforeItsFirstLevel) {
  // Only the model is supplied. Settings kept in it can be read, while the one that needs the
  // energy system has to come back empty.
  UpgradeTargets targets{*Model(), nullptr, nullptr};
  Model()->shunYi_MaxShunYiDistance.Value(2.f);
  Model()->RaoDongAngle.Value(30);
  EXPECT_EQ(CurrentSetting(targets, "距离为n米"), 2.f);
  EXPECT_EQ(CurrentSetting(targets, "使物体改变的角度为n度"), 30.f);
  EXPECT_EQ(CurrentSetting(targets, "每秒能量恢复n"), std::nullopt) << "no energy system in play";
  EXPECT_EQ(CurrentSetting(targets, "攻击力提升n%"), std::nullopt);
  EXPECT_EQ(CurrentSetting(targets, "两个虫洞在玩家两侧生成"), std::nullopt);
}

// Two offers of one kind are told apart by their titles.
TEST_F(UpgradeScreenTest, TwoOffersOfOneKindHaveTitlesOfTheirOwn) {
  // The two offers share a kind, so the second half of each title can only come from these
  // localisation ids.
  Offer(1)->skillConfig->本地化id = "up.ship.atk";
  Offer(2)->skillConfig->本地化id = "up.ship.speed";
  Localization::Instance().CurrentLanguage("English");
  Open(Offer(1), Offer(2), nullptr);
  // Reads the finished text from the label, because the term names the kind alone and is the same
  // on both cards.
  auto title = [&](int i) { return Card(i).parts.Text2->gameObject()->GetComponent<Text>()->text(); };
  EXPECT_EQ(Card(0).parts.Text2->term(), "飞机") << "the title is still the kind's";
  EXPECT_EQ(title(0), "Ship · Attack");
  EXPECT_EQ(title(1), "Ship · Speed");
  // The language belongs to a shared instance, so it is set back for the tests that run afterwards
  // in the same process.
  Localization::Instance().CurrentLanguage("Chinese");
}

TEST_F(UpgradeScreenTest, TheExitButtonStartsTheNextLevel) {
  Open(Offer(1), nullptr, nullptr);
  Send(GameState::InUpgrade);
  // Taken while the screen is still open and laid out; the press is aimed at this spot.
  const Vector2 exit = panel->Exit->rectTransform()->worldRect().center();
  Push(InputEventType::MouseDown, exit);
  Push(InputEventType::MouseUp, exit);
  EXPECT_FALSE(levels->InUpgradePanel->activeSelf());
  EXPECT_EQ(Model()->CurState.Value(), GameState::LevelPlaying);
}

TEST_F(UpgradeScreenTest, ABoughtUpgradeShowsItsNextLevelOnALaterScreen) {
  Gold().Value(100);
  Open(Offer(1), nullptr, nullptr);
  Card(0).Purchase();
  // The same item is put on the card again. The card must forget that it was bought, while the
  // item keeps the level it has gained.
  Open(Offer(1), nullptr, nullptr);
  EXPECT_FALSE(Card(0).Bought());
  EXPECT_TRUE(Card(0).parts.Button->gameObject()->activeSelf());
  // One increment further: 10 + 10 = 20, offered as the step from level 1 to level 2.
  EXPECT_EQ(*Card(0).parts.desTokens->Get("n"), "20");
  EXPECT_EQ(*Card(0).parts.levelTokens->Get("TO"), "2");
  // From what it is now to what it offers.
  const std::string now = UpgradeItem::FormatValue(Card(0).item->skillConfig->初始值);
  EXPECT_EQ(*Card(0).parts.desTokens->Get("WAS"),
            FillTokens(Localization::Instance().Translate("upgrades.now"), {{"V", now}}));
}

}  // namespace
}  // namespace rift::testing
