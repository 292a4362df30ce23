/*
 * Runs the screen where diamonds buy permanent upgrades in four rows: health, attack, energy and
 * gold. OpenOutUpgradePanel builds the widgets and fills the panel's handles, which Start needs in
 * order to bind the clicks, load the table rows and subscribe the views to the player's record.
 * After that data runs in a circle: a click reaches Buy, Buy changes the record and saves, and the
 * subscriptions bring the views up to date. Number keys and the back keys raise the same button
 * events as the pointer, so there is one path for each action.
 */
#include "progression/out_upgrade_panel.h"

#include <array>
#include <memory>

#include "combat/player_controls.h"
#include "frame/audio_mgr.h"
#include "frame/config_center.h"
#include "frame/game_boot.h"
#include "frame/player_data.h"
#include "frame/time_system.h"
#include "levels/scene_flow.h"
#include "platform/game_object.h"
#include "platform/i18n/localization.h"
#include "platform/i18n/localized_text.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui/phone_flow.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/toast.h"
#include "platform/ui/ui_screen.h"
#include "platform/world.h"
#include "progression/out_upgrade_view.h"
#include "progression/screen_layout.h"

namespace rift {
namespace {

// Takes every press that misses the card, so the screen underneath cannot be
// used while the panel is open.
class Backdrop : public UiBehaviour {
 public:
  bool HandlesPointer() const override { return true; }
};

void ClickSound() {
  if (AudioMgr* audio = AudioMgr::instance.get()) audio->PlayBtnClickedSound();
}

Text* Localized(Transform* parent, const std::string& name, const std::string& term, float size, Color color,
                TextAlign align = TextAlign::Left) {
  Text* text = ui::CreateText(parent, name, term, size, color, align);
  text->gameObject()->AddComponent<LocalizedText>(term);
  return text;
}

// One row's widgets, kept for laying the row out.
struct RowWidgets {
  Image* box;
  Text* key;
  Text* des;
  Button* buy;
  Text* gem;
  Text* price;
};

// One row: description with its value token, diamond price, buy button.
OutUpgradeView* BuildRow(Transform* parent, const std::string& name, int index, RowWidgets& w) {
  const ui::Theme& theme = ui::DefaultTheme();
  w.box = ui::CreateImage(parent, name, {1.f, 1.f, 1.f, 0.05f});
  w.box->cornerRadius(12.f);
  auto* view = w.box->gameObject()->AddComponent<OutUpgradeView>();
  Transform* row = w.box->transform();

  // The index counts from 0 and the label from 1, to match the keys Alpha1 to Alpha4 that Update
  // reads in the same row order.
  w.key = ui::CreateText(row, "Key", std::to_string(index + 1), 30.f, theme.mutedText, TextAlign::Center);
  w.des = Localized(row, "des", "", 38.f, theme.text);
  w.des->wrap(true);
  // The view gets the LocalizedText component that Localized put on this object, not the Text
  // itself.
  view->des = w.des->gameObject()->GetComponent<LocalizedText>();
  view->desToken = ui::CreateText(w.des->transform(), "Token", "", 1.f)->gameObject()->AddComponent<TextTokens>();

  w.buy = ui::CreateButton(row, "Button", "", 36.f);
  view->Button = w.buy;
  w.gem = CreateDiamondGlyph(w.buy->transform(), "Diamond", 42.f);
  // The price reuses the button's own label, found by the child name "Text". The result is used
  // unchecked, so that name must match what the button factory creates.
  w.price = w.buy->transform()->Find("Text")->gameObject()->GetComponent<Text>();
  view->num = w.price;
  return view;
}

// On a phone held sideways the rows stand two by two, so the card stays
// short enough for the screen.
void PlaceRow(const RowWidgets& w, int index, bool portrait, bool sidewaysPhone) {
  const float width = portrait ? 620.f : sidewaysPhone ? 770.f : 880.f;
  const float x = sidewaysPhone ? (index % 2 == 0 ? -400.f : 400.f) : 0.f;
  const int line = sidewaysPhone ? index / 2 : index;
  w.box->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {x, -245.f - line * 165.f}, {width, 150.f});
  // Phones (and touch-only games) have no number keys to show.
  w.key->gameObject()->SetActive(!portrait && !TouchControlsInForce(w.key->gameObject()->world().input()));
  w.key->rectTransform()->Place({0.f, 0.5f}, {0.f, 0.5f}, {16.f, 0.f}, {44.f, 60.f});
  // The key label ends at 16 + 44 = 60, so the text starts at 70. In portrait the label is hidden
  // and the text can start at 24.
  const float left = portrait ? 24.f : 70.f;
  const float buttonWidth = portrait ? 200.f : 250.f;
  // The 40 covers the button's margin of 16 and a gap of 24. In portrait the text is 620 - 24 -
  // 200 - 40 = 356 wide and ends at 380, while the button starts at 404.
  w.des->rectTransform()->Place({0.f, 0.5f}, {0.f, 0.5f}, {left, 0.f}, {width - left - buttonWidth - 40.f, 140.f});
  // Sideways the canvas is scaled down more: a taller button stays a thumb's target.
  w.buy->rectTransform()->Place({1.f, 0.5f}, {1.f, 0.5f}, {-16.f, 0.f},
                                {buttonWidth, portrait ? 110.f : sidewaysPhone ? 130.f : 125.f});
  w.gem->rectTransform()->Place({0.f, 0.5f}, {0.5f, 0.5f}, {40.f, 0.f}, {40.f, 50.f});
  // The diamond is 40 wide and centred at 40, so it ends at 60, where the price begins.
  w.price->rectTransform()->Stretch(60.f, 0.f, 10.f, 0.f);
}

}  // namespace

void OutUpgradePanel::Start() {
  if (rift::Button* back = GoBackBtn.get())
    back->onClick.Add([self = Handle<OutUpgradePanel>(this)] {
      // Played before GoBack, which may destroy the panel and its canvas.
      ClickSound();
      if (OutUpgradePanel* p = self.get()) p->GoBack();
    });

  const OutUpgradeConfigFile* table = nullptr;
  ConfigCenter* centre = ConfigCenter::Instance();
  // Without a configuration centre in the world, the table comes from the boot tables.
  table = centre ? &centre->OutUpgradeConfigFile : &BootTables()->OutUpgradeConfigFile;
  auto record = GetModel<PlayerData>();
  struct Wire {
    Handle<OutUpgradeView>& view;
    std::string_view key;
    void (OutUpgradePanel::*click)();
    BindableProperty<int>& bonus;
    BindableProperty<int>& level;
  };
  Wire rows[] = {{HPup, kOutUpgradeHP, &OutUpgradePanel::HPClick, record->PlayerBasicExtraHP, record->NextHPUpgradeLevel},
                 {Atk, kOutUpgradeATK, &OutUpgradePanel::ATKClick, record->PlayerBasicExtraATK, record->NextATKUpgradeLevel},
                 {Ep, kOutUpgradeEP, &OutUpgradePanel::EpClick, record->PlayerBasicExtraEP, record->NextEPUpgradeLevel},
                 {gold, kOutUpgradeGold, &OutUpgradePanel::goldClick, record->PlayerBasicGold, record->NextGoldUpgradeLevel}};
  for (Wire& w : rows) {
    OutUpgradeView* view = w.view.get();
    if (!view) continue;
    // The row is copied into the view before the subscriptions below, which call the views at
    // once. A view left without a row stays on screen, but Buy and Refuse return early for it.
    if (const OutUpgradeConfigItem* row = table->Find(w.key)) view->OutUpgradeConfigItem = *row;
    else Log::Error("OutUpgradePanel: the permanent-upgrade table has no row " + std::string(w.key));
    if (rift::Button* b = view->Button.get())
      b->onClick.Add([self = Handle<OutUpgradePanel>(this), click = w.click] {
        if (OutUpgradePanel* p = self.get()) (p->*click)();
      });
  }

  // The callback is stored in a property of the record, so it holds a raw pointer to the record: a
  // shared one would make the record keep itself alive. Registering also runs it once, which fills
  // in the balance without waiting for a change.
  tokens_.push_back(record->diamond.RegisterWithInitValue([this, record = record.get()](int count) {
    if (Text* t = diamond.get()) t->text(std::to_string(count));
    if (OutUpgradeView* v = HPup.get()) v->UpdateDiamond(count, record->NextHPUpgradeLevel.Value());
    if (OutUpgradeView* v = Atk.get()) v->UpdateDiamond(count, record->NextATKUpgradeLevel.Value());
    if (OutUpgradeView* v = Ep.get()) v->UpdateDiamond(count, record->NextEPUpgradeLevel.Value());
    if (OutUpgradeView* v = gold.get()) v->UpdateDiamond(count, record->NextGoldUpgradeLevel.Value());
  }));
  Log::Info("更新old");
  // The inner callback keeps a reference to the handle passed in, so h must be one of the panel's
  // own members, never a temporary. The reference holds until OnDestroy drops the tokens.
  auto follow = [this](BindableProperty<int>& p, Handle<OutUpgradeView>& h, void (OutUpgradeView::*f)(int)) {
    tokens_.push_back(p.RegisterWithInitValue([&h, f](int v) {
      if (OutUpgradeView* view = h.get()) (view->*f)(v);
    }));
  };
  follow(record->PlayerBasicGold, gold, &OutUpgradeView::SetOldValue);
  follow(record->PlayerBasicExtraHP, HPup, &OutUpgradeView::SetOldValue);
  follow(record->PlayerBasicExtraATK, Atk, &OutUpgradeView::SetOldValue);
  follow(record->PlayerBasicExtraEP, Ep, &OutUpgradeView::SetOldValue);
  follow(record->NextHPUpgradeLevel, HPup, &OutUpgradeView::UpdateLevel);
  follow(record->NextATKUpgradeLevel, Atk, &OutUpgradeView::UpdateLevel);
  follow(record->NextEPUpgradeLevel, Ep, &OutUpgradeView::UpdateLevel);
  follow(record->NextGoldUpgradeLevel, gold, &OutUpgradeView::UpdateLevel);
}

// The callbacks point into this panel, while the record may live on after it. Left registered, the
// next change of diamonds or level would call into a destroyed object.
void OutUpgradePanel::OnDestroy() {
  for (auto& t : tokens_) t.UnRegister();
  tokens_.clear();
}

void OutUpgradePanel::Update() {
  // A dialog over the screen has the keys.
  if (UiScreen* s = screen.get(); s && !s->IsTop()) return;
  // Keyboard: the number keys press the rows' buttons as a click would.
  const Handle<OutUpgradeView>* rows[] = {&HPup, &Atk, &Ep, &gold};
  const KeyCode keys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4};
  for (int i = 0; i < 4; ++i) {
    if (!Input::GetKeyDown(keys[i])) continue;
    OutUpgradeView* v = rows[i]->get();
    rift::Button* b = v ? v->Button.get() : nullptr;
    // A greyed button is not raised; its key brings up the same explanation as a pointer press on
    // it.
    if (b && b->interactable()) b->onClick.Raise();
    else if (b) RefuseRow(i);
  }
  // Escape comes through the screen's back; Backspace does the same.
  if (Input::GetKeyDown(KeyCode::Backspace)) PressBack();
}

// Goes through the button's event rather than straight to GoBack, so Escape and Backspace also get
// the click sound.
void OutUpgradePanel::PressBack() {
  if (rift::Button* back = GoBackBtn.get()) back->onClick.Raise();
}

void OutUpgradePanel::Buy(OutUpgradeView& row, BindableProperty<int>& bonus, BindableProperty<int>& level) {
  if (!row.OutUpgradeConfigItem) return;
  // The level about to be bought, not the one already owned. It is read once because the steps
  // below change the property.
  const int L = level.Value();
  auto record = GetModel<PlayerData>();
  // The button is only usable when the balance covers the price; a purchase
  // sent some other way while short changes nothing.
  if (!row.CanBuyLevel(L) || record->diamond.Value() < row.OutUpgradeConfigItem->Cost(L)) {
    Refuse(row, L);
    return;
  }
  const int price = row.OutUpgradeConfigItem->Cost(L);
  const int before = bonus.Value();
  // The diamond callback runs inside this write and still sees level L in the record; the row
  // learns of L + 1 when the level is written below.
  record->diamond.Value(record->diamond.Value() - price);
  // The table value replaces the bonus and is not added to it. If the bonus was 10 and the table
  // gives 25 for this level, 25 is stored and the toast shows +15.
  bonus.Value(row.OutUpgradeConfigItem->GetValue(L));
  level.Value(L + 1);
  // Saved once all three values are written, so this checkpoint cannot hold the payment without
  // the bonus it bought.
  CVgame::Interface().SaveCheckpoint();
  // What the diamonds bought, on the row, and what they cost, by the total.
  ShowToast(row.transform(), "+" + std::to_string(bonus.Value() - before), {0.f, 0.f}, 52.f, kGainColour);
  if (Text* total = diamond.get())
    ShowToast(total->transform(), "-" + std::to_string(price) + " \u25C6", {0.f, -40.f}, 40.f, kDiamondColour);
}

void OutUpgradePanel::Refuse(OutUpgradeView& row, int level) {
  if (!row.OutUpgradeConfigItem) return;
  const int have = GetModel<PlayerData>()->diamond.Value();
  std::string why;
  if (!row.CanBuyLevel(level)) {
    why = std::string(Localization::Instance().Translate("out_upgrade.top"));
  } else {
    // N is the shortfall: with a price of 120 and 90 diamonds held, the message says 30.
    why = FillTokens(Localization::Instance().Translate("out_upgrade.short"),
                     {{"N", std::to_string(row.OutUpgradeConfigItem->Cost(level) - have)}});
  }
  ShowToast(row.transform(), why, {0.f, 0.f}, 40.f, kRefusalColour);
}

void OutUpgradePanel::RefuseRow(int index) {
  // Both arrays here must keep the order HP, attack, energy, gold used in Update and in
  // OpenOutUpgradePanel, because the index is all that the callers pass.
  const Handle<OutUpgradeView>* rows[] = {&HPup, &Atk, &Ep, &gold};
  auto record = GetModel<PlayerData>();
  BindableProperty<int>* levels[] = {&record->NextHPUpgradeLevel, &record->NextATKUpgradeLevel,
                                     &record->NextEPUpgradeLevel, &record->NextGoldUpgradeLevel};
  if (index < 0 || index >= 4) return;
  OutUpgradeView* v = rows[index]->get();
  // A usable row has nothing to refuse.
  if (!v || (v->Button && v->Button->interactable())) return;
  Refuse(*v, levels[index]->Value());
}

// Each click method pairs a row with its own bonus and level. The two properties must belong to
// the same row, or a purchase would pay for one upgrade and raise another.
void OutUpgradePanel::HPClick() {
  if (auto* v = HPup.get()) Buy(*v, GetModel<PlayerData>()->PlayerBasicExtraHP, GetModel<PlayerData>()->NextHPUpgradeLevel);
}
void OutUpgradePanel::ATKClick() {
  if (auto* v = Atk.get()) Buy(*v, GetModel<PlayerData>()->PlayerBasicExtraATK, GetModel<PlayerData>()->NextATKUpgradeLevel);
}
void OutUpgradePanel::EpClick() {
  if (auto* v = Ep.get()) Buy(*v, GetModel<PlayerData>()->PlayerBasicExtraEP, GetModel<PlayerData>()->NextEPUpgradeLevel);
}
void OutUpgradePanel::goldClick() {
  if (auto* v = gold.get()) Buy(*v, GetModel<PlayerData>()->PlayerBasicGold, GetModel<PlayerData>()->NextGoldUpgradeLevel);
}

void OutUpgradePanel::ResetYongJiuData() {
  GetModel<PlayerData>()->ResetOtherData();
  // Saved at once, so the reset does not depend on a later purchase to reach the checkpoint.
  CVgame::Interface().SaveCheckpoint();
}

// How the screen closes is left to whoever opened it: the callback removes the canvas or loads
// another scene.
void OutUpgradePanel::GoBack() {
  if (onGoBack) onGoBack();
}

OutUpgradePanel* OpenOutUpgradePanel(World& world) {
  const ui::Theme& theme = ui::DefaultTheme();
  Canvas* canvas = ui::CreateCanvas(world, "OutUpgradePanel", {1920.f, 1080.f}, 200);
  canvas->guardsOpening(true);
  GameObject* root = canvas->gameObject();
  Image* dim = ui::CreateImage(root->transform(), "Backdrop", {0.01f, 0.02f, 0.06f, 0.86f});
  dim->rectTransform()->Stretch();
  dim->gameObject()->AddComponent<Backdrop>();

  Image* card = ui::CreatePanel(root->transform(), "Card");
  Transform* t = card->transform();
  // A screen of its own: the keys stay on it while it is open.
  auto* screen = root->AddComponent<UiScreen>();
  auto* panel = root->AddComponent<OutUpgradePanel>();
  // Lets Update see whether another screen lies on top and leave the keys to it.
  panel->screen = screen;
  screen->onBack.Add([self = Handle<OutUpgradePanel>(panel)] {
    if (OutUpgradePanel* p = self.get()) p->PressBack();
  });

  Text* title = Localized(t, "Title", "out_upgrade.title", 52.f, theme.text, TextAlign::Center);
  Text* gem = CreateDiamondGlyph(t, "DiamondIcon", 52.f);
  Text* count = ui::CreateText(t, "diamond", "0", 44.f, {0.7f, 0.93f, 1.f, 1.f});
  panel->diamond = count;
  Text* hint = Localized(t, "Hint", "out_upgrade.hint", 28.f, theme.mutedText, TextAlign::Center);
  hint->wrap(true);

  // Shared because the arrange callback outlives this function and still needs the widgets
  // whenever the window changes shape.
  auto rows = std::make_shared<std::array<RowWidgets, 4>>();
  panel->HPup = BuildRow(t, "HPup", 0, (*rows)[0]);
  panel->Atk = BuildRow(t, "Atk", 1, (*rows)[1]);
  panel->Ep = BuildRow(t, "Ep", 2, (*rows)[2]);
  panel->gold = BuildRow(t, "gold", 3, (*rows)[3]);
  // A press on a greyed buy button hears why.
  for (int i = 0; i < 4; ++i)
    (*rows)[i].buy->onRefusedClick.Add([self = Handle<OutUpgradePanel>(panel), i] {
      if (OutUpgradePanel* p = self.get()) p->RefuseRow(i);
    });

  Button* back = ui::CreateButton(t, "GoBackBtn", "", 36.f);
  back->transform()->Find("Text")->gameObject()->AddComponent<LocalizedText>("out_upgrade.back");
  panel->GoBackBtn = back;

  auto* layout = root->AddComponent<ScreenLayout>(canvas, nullptr, true);
  // Captures by value, as the locals are gone when it runs later. The widget pointers all belong
  // to objects under root, the same object that holds the layout.
  layout->arrange([=](bool portrait) {
    const bool sideways = layout->sidewaysPhone();
    // The sideways width must hold both columns: rows 770 wide centred at -400 and 400 span 1570,
    // which leaves 35 on each side of 1640.
    const float width = portrait ? 660.f : sideways ? 1640.f : 940.f;
    // The height must clear the last row and the back button. Sideways the rows end at 410 + 150 =
    // 560, and the button's top is at 780 - 30 - 130 = 620. In portrait they end at 890, and the
    // button's top is at 1050 - 30 - 100 = 920.
    card->rectTransform()->sizeDelta({width, sideways ? 780.f : 1050.f});
    title->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -28.f}, {width - 40.f, 70.f});
    hint->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -100.f}, {width - 60.f, 70.f});
    gem->rectTransform()->Place({0.5f, 1.f}, {0.5f, 0.5f}, {-50.f, -200.f}, {44.f, 56.f});
    count->rectTransform()->Place({0.5f, 1.f}, {0.f, 0.5f}, {-20.f, -200.f}, {220.f, 60.f});
    hint->fontSize(sideways ? 34.f : 28.f);
    for (int i = 0; i < 4; ++i) PlaceRow((*rows)[i], i, portrait, sideways);
    back->rectTransform()->Place({0.5f, 0.f}, {0.5f, 0.f}, {0.f, portrait ? 30.f : sideways ? 30.f : 20.f},
                                 {320.f, portrait ? 100.f : sideways ? 130.f : 125.f});
  });
  card->gameObject()->AddComponent<PhoneFlow>(canvas);
  // Destroying the root takes the whole canvas with it, the panel included. The handle turns a
  // second call after that into nothing.
  panel->onGoBack = [target = Handle<GameObject>(root)] {
    if (GameObject* g = target.get()) g->world().Destroy(g);
  };
  return panel;
}

void BuildOutUpgradeScene(World& world) {
  world.CreateGameObject("TimeSystem")->AddComponent<TimeSystem>();
  AddHomeSceneObjects(world);
  OutUpgradePanel* panel = OpenOutUpgradePanel(world);
  // Replaces the exit set by OpenOutUpgradePanel: here the panel is the scene's own content, so
  // leaving means loading the menu instead of uncovering a screen below.
  panel->onGoBack = [] { World::Current().LoadScene(kMenuScene); };
}

}  // namespace rift
