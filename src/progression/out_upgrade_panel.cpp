#include "progression/out_upgrade_panel.h"

#include "frame/audio_mgr.h"
#include "frame/config_center.h"
#include "frame/game_boot.h"
#include "frame/player_data.h"
#include "frame/time_system.h"
#include "levels/scene_flow.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui/ui_factory.h"
#include "platform/world.h"
#include "progression/out_upgrade_view.h"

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

// One row: description with its value token, diamond price, buy button.
OutUpgradeView* BuildRow(Transform* parent, const std::string& name, int index) {
  const ui::Theme& theme = ui::DefaultTheme();
  Image* box = ui::CreateImage(parent, name, {1.f, 1.f, 1.f, 0.05f});
  box->cornerRadius(12.f);
  box->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -200.f - index * 180.f}, {880.f, 160.f});
  auto* view = box->gameObject()->AddComponent<OutUpgradeView>();
  Transform* row = box->transform();

  Text* key = ui::CreateText(row, "Key", std::to_string(index + 1), 30.f, theme.mutedText, TextAlign::Center);
  key->rectTransform()->Place({0.f, 0.5f}, {0.f, 0.5f}, {16.f, 0.f}, {44.f, 60.f});

  Text* des = Localized(row, "des", "", 38.f, theme.text);
  des->wrap(true);
  des->rectTransform()->Place({0.f, 0.5f}, {0.f, 0.5f}, {70.f, 0.f}, {520.f, 140.f});
  view->des = des->gameObject()->GetComponent<LocalizedText>();
  view->desToken = ui::CreateText(des->transform(), "Token", "", 1.f)->gameObject()->AddComponent<TextTokens>();

  Button* buy = ui::CreateButton(row, "Button", "", 34.f);
  buy->rectTransform()->Place({1.f, 0.5f}, {1.f, 0.5f}, {-20.f, 0.f}, {250.f, 110.f});
  view->Button = buy;
  Image* gem = ui::CreateImage(buy->transform(), "Diamond", {0.55f, 0.9f, 1.f, 1.f});
  gem->cornerRadius(6.f);
  gem->transform()->localEulerZ(45.f);
  gem->rectTransform()->Place({0.f, 0.5f}, {0.5f, 0.5f}, {48.f, 0.f}, {30.f, 30.f});
  Text* price = buy->transform()->Find("Text")->gameObject()->GetComponent<Text>();
  price->rectTransform()->Stretch(70.f, 0.f, 10.f, 0.f);
  view->num = price;
  return view;
}

}  // namespace

void OutUpgradePanel::Start() {
  if (rift::Button* back = GoBackBtn.get())
    back->onClick.Add([self = Handle<OutUpgradePanel>(this)] {
      ClickSound();
      if (OutUpgradePanel* p = self.get()) p->GoBack();
    });

  const OutUpgradeConfigFile* table = nullptr;
  ConfigCenter* centre = ConfigCenter::Instance();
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
    if (const OutUpgradeConfigItem* row = table->Find(w.key)) view->OutUpgradeConfigItem = *row;
    else Log::Error("OutUpgradePanel: the permanent-upgrade table has no row " + std::string(w.key));
    if (rift::Button* b = view->Button.get())
      b->onClick.Add([self = Handle<OutUpgradePanel>(this), click = w.click] {
        if (OutUpgradePanel* p = self.get()) (p->*click)();
      });
  }

  tokens_.push_back(record->diamond.RegisterWithInitValue([this, record = record.get()](int count) {
    if (Text* t = diamond.get()) t->text(std::to_string(count));
    if (OutUpgradeView* v = HPup.get()) v->UpdateDiamond(count, record->NextHPUpgradeLevel.Value());
    if (OutUpgradeView* v = Atk.get()) v->UpdateDiamond(count, record->NextATKUpgradeLevel.Value());
    if (OutUpgradeView* v = Ep.get()) v->UpdateDiamond(count, record->NextEPUpgradeLevel.Value());
    if (OutUpgradeView* v = gold.get()) v->UpdateDiamond(count, record->NextGoldUpgradeLevel.Value());
  }));
  Log::Info("更新old");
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

void OutUpgradePanel::OnDestroy() {
  for (auto& t : tokens_) t.UnRegister();
  tokens_.clear();
}

void OutUpgradePanel::Update() {
  // Keyboard: the number keys press the rows' buttons as a click would.
  const Handle<OutUpgradeView>* rows[] = {&HPup, &Atk, &Ep, &gold};
  const KeyCode keys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4};
  for (int i = 0; i < 4; ++i) {
    if (!Input::GetKeyDown(keys[i])) continue;
    OutUpgradeView* v = rows[i]->get();
    rift::Button* b = v ? v->Button.get() : nullptr;
    if (b && b->interactable()) b->onClick.Raise();
  }
  if (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::Backspace))
    if (rift::Button* back = GoBackBtn.get()) back->onClick.Raise();
}

void OutUpgradePanel::Buy(OutUpgradeView& row, BindableProperty<int>& bonus, BindableProperty<int>& level) {
  if (!row.OutUpgradeConfigItem) return;
  const int L = level.Value();
  auto record = GetModel<PlayerData>();
  // The button is only usable when the balance covers the price; a purchase
  // sent some other way while short changes nothing.
  if (!row.CanBuyLevel(L) || record->diamond.Value() < row.OutUpgradeConfigItem->Cost(L)) return;
  record->diamond.Value(record->diamond.Value() - row.OutUpgradeConfigItem->Cost(L));
  bonus.Value(row.OutUpgradeConfigItem->GetValue(L));
  level.Value(L + 1);
  CVgame::Interface().SaveCheckpoint();
}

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
  CVgame::Interface().SaveCheckpoint();
}

void OutUpgradePanel::GoBack() {
  if (onGoBack) onGoBack();
}

OutUpgradePanel* OpenOutUpgradePanel(World& world) {
  const ui::Theme& theme = ui::DefaultTheme();
  Canvas* canvas = ui::CreateCanvas(world, "OutUpgradePanel", {1920.f, 1080.f}, 200);
  GameObject* root = canvas->gameObject();
  Image* dim = ui::CreateImage(root->transform(), "Backdrop", {0.01f, 0.02f, 0.06f, 0.86f});
  dim->rectTransform()->Stretch();
  dim->gameObject()->AddComponent<Backdrop>();

  Image* card = ui::CreatePanel(root->transform(), "Card");
  card->rectTransform()->sizeDelta({940.f, 1000.f});
  Transform* t = card->transform();
  auto* panel = root->AddComponent<OutUpgradePanel>();

  Localized(t, "Title", "out_upgrade.title", 52.f, theme.text, TextAlign::Center)
      ->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -40.f}, {600.f, 70.f});
  Image* gem = ui::CreateImage(t, "DiamondIcon", {0.55f, 0.9f, 1.f, 1.f});
  gem->cornerRadius(6.f);
  gem->transform()->localEulerZ(45.f);
  gem->rectTransform()->Place({1.f, 1.f}, {0.5f, 0.5f}, {-200.f, -75.f}, {34.f, 34.f});
  Text* count = ui::CreateText(t, "diamond", "0", 44.f, {0.7f, 0.93f, 1.f, 1.f});
  count->rectTransform()->Place({1.f, 1.f}, {0.f, 0.5f}, {-170.f, -75.f}, {160.f, 60.f});
  panel->diamond = count;
  Localized(t, "Hint", "out_upgrade.hint", 28.f, theme.mutedText, TextAlign::Center)
      ->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -125.f}, {860.f, 50.f});

  panel->HPup = BuildRow(t, "HPup", 0);
  panel->Atk = BuildRow(t, "Atk", 1);
  panel->Ep = BuildRow(t, "Ep", 2);
  panel->gold = BuildRow(t, "gold", 3);

  Button* back = ui::CreateButton(t, "GoBackBtn", "", 36.f);
  back->rectTransform()->Place({0.5f, 0.f}, {0.5f, 0.f}, {0.f, 40.f}, {320.f, 100.f});
  back->transform()->Find("Text")->gameObject()->AddComponent<LocalizedText>("out_upgrade.back");
  panel->GoBackBtn = back;
  panel->onGoBack = [target = Handle<GameObject>(root)] {
    if (GameObject* g = target.get()) g->world().Destroy(g);
  };
  return panel;
}

void BuildOutUpgradeScene(World& world) {
  world.CreateGameObject("TimeSystem")->AddComponent<TimeSystem>();
  AddHomeSceneObjects(world);
  OutUpgradePanel* panel = OpenOutUpgradePanel(world);
  panel->onGoBack = [] { World::Current().LoadScene(kMenuScene); };
}

}  // namespace rift
