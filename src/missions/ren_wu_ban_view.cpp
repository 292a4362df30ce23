#include "missions/ren_wu_ban_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

#include "combat/player_controls.h"
#include "frame/audio_mgr.h"
#include "frame/game_boot.h"
#include "frame/player_data.h"
#include "frame/time_system.h"
#include "levels/scene_flow.h"
#include "missions/mission_board.h"
#include "missions/mission_widgets.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui/phone_flow.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/toast.h"
#include "platform/ui/ui_screen.h"
#include "platform/world.h"
#include "progression/screen_layout.h"

namespace rift {
namespace {

constexpr const char* kCollect = "领取奖励";
constexpr const char* kWatchVideo = "观看视频增加进度";

void ClickSound() {
  if (AudioMgr* audio = AudioMgr::instance.get()) audio->PlayBtnClickedSound();
}

// Takes every press that misses the card, so the screen underneath cannot be
// used while the panel is open.
class Backdrop : public UiBehaviour {
 public:
  bool HandlesPointer() const override { return true; }
};

// One row's widgets, kept for laying the row out.
struct RowWidgets {
  Image* box;
  Text* des;
  Image* bar;  // the fill; its parent is the track
  Text* percent;
  Text* gem;
  Text* reward;
  Button* button;
  Text* key;
};

MissionItemView* BuildRow(Transform* parent, const std::string& name, int index, RowWidgets& w) {
  const ui::Theme& theme = ui::DefaultTheme();
  w.box = ui::CreateImage(parent, name, {1.f, 1.f, 1.f, 0.05f});
  w.box->cornerRadius(12.f);
  auto* row = w.box->gameObject()->AddComponent<MissionItemView>();
  Transform* t = w.box->transform();

  w.des = mission_ui::CreateLocalizedText(t, "des", "", 36.f, theme.text);
  w.des->wrap(true);
  row->des = w.des->gameObject()->GetComponent<LocalizedText>();
  row->desToken = ui::CreateText(w.des->transform(), "Token", "", 1.f)->gameObject()->AddComponent<TextTokens>();
  w.bar = mission_ui::CreateProgressBar(t, "当前", {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {100.f, 30.f});
  row->当前 = w.bar;
  w.percent = ui::CreateText(t, "curNum", "0.00%", 30.f, theme.mutedText);
  row->curNum = w.percent;
  w.gem = CreateDiamondGlyph(t, "Diamond", 46.f);
  w.reward = ui::CreateText(t, "NumReward", "0", 40.f, {0.7f, 0.93f, 1.f, 1.f});
  row->NumReward = w.reward;

  w.button = ui::CreateButton(t, "Button", "", 28.f);
  Text* label = w.button->transform()->Find("Text")->gameObject()->GetComponent<Text>();
  label->wrap(true);
  row->caption = label->gameObject()->AddComponent<LocalizedText>(kCollect);
  row->Button = w.button;
  w.key = ui::CreateText(t, "Key", std::to_string(index + 1), 26.f, theme.mutedText, TextAlign::Center);
  row->keyHint = w.key;
  return row;
}

// The rows' shapes: upright, on a desktop, and on a phone held sideways
// (wide and short, beside the back button).
struct RowShape {
  float width, height, top, step, buttonWidth, buttonHeight, rewardY, x;
};
constexpr RowShape kUprightRow{620.f, 250.f, 165.f, 265.f, 210.f, 90.f, -50.f, 0.f};
constexpr RowShape kDesktopRow{880.f, 205.f, 165.f, 220.f, 230.f, 125.f, -30.f, 0.f};
constexpr RowShape kSidewaysPhoneRow{1200.f, 190.f, 175.f, 205.f, 280.f, 130.f, -30.f, 170.f};

void PlaceRow(const RowWidgets& w, int index, const RowShape& shape, bool portrait) {
  const float width = shape.width, height = shape.height;
  w.box->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {shape.x, -shape.top - index * shape.step}, {width, height});
  const float buttonWidth = shape.buttonWidth;
  const float desWidth = width - 24.f - 200.f;  // the reward sits to the right
  w.des->rectTransform()->Place({0.f, 1.f}, {0.f, 1.f}, {24.f, -14.f}, {desWidth, portrait ? 120.f : 100.f});
  const float barWidth = width - 24.f - buttonWidth - (portrait ? 150.f : 200.f);
  w.bar->transform()->parent()->gameObject()->GetComponent<RectTransform>()->Place({0.f, 0.f}, {0.f, 0.f},
                                                                                  {24.f, 36.f}, {barWidth, 30.f});
  w.percent->rectTransform()->Place({0.f, 0.f}, {0.f, 0.f}, {36.f + barWidth, 26.f}, {140.f, 50.f});
  // Sideways the canvas is scaled down more: the button is taller to stay a
  // thumb's target on a phone, and the reward sits higher above it.
  w.gem->rectTransform()->Place({1.f, 1.f}, {0.5f, 0.5f}, {-175.f, shape.rewardY}, {40.f, 50.f});
  w.reward->rectTransform()->Place({1.f, 1.f}, {0.f, 0.5f}, {-150.f, shape.rewardY}, {140.f, 60.f});
  w.button->rectTransform()->Place({1.f, 0.f}, {1.f, 0.f}, {-16.f, 18.f}, {buttonWidth, shape.buttonHeight});
  w.key->gameObject()->SetActive(!portrait && !TouchControlsInForce(w.key->gameObject()->world().input()));
  w.key->rectTransform()->Place({1.f, 0.f}, {0.5f, 0.f}, {-16.f - buttonWidth - 22.f, 40.f}, {40.f, 50.f});
}

}  // namespace

std::string FormatPercent(float jindu) {
  // Whole per cents, never past a full bar: progress bought with videos may
  // take the total beyond 1, and 99.9 % is not yet done.
  const float clamped = std::clamp(jindu, 0.f, 1.f);
  return std::to_string(static_cast<int>(std::floor(clamped * 100.f + 1e-4f))) + "%";
}

// Adds just the sound. The action of the press is attached to the same button by
// RenWuBanView::Start.
void MissionItemView::Start() {
  if (rift::Button* b = Button.get()) b->onClick.Add([] { ClickSound(); });
}

// Callers must test the result: it is null for a slot outside 0 to 2 and for a handle that holds
// no row.
MissionItemView* RenWuBanView::Row(int slot) const {
  const Handle<MissionItemView>* rows[] = {&item, &item2, &item3};
  return slot >= 0 && slot < 3 ? rows[slot]->get() : nullptr;
}

void RenWuBanView::Start() {
  if (rift::Button* back = GoBackBtn.get())
    back->onClick.Add([self = Handle<RenWuBanView>(this)] {
      ClickSound();
      if (RenWuBanView* v = self.get(); v && v->onGoBack) v->onGoBack();
    });
  missionBoard = GetSystem<MissionBoard>();
  if (!missionBoard) {
    Log::Error("RenWuBanView: the root has no mission board");
    return;
  }
  m_MissionItems = missionBoard->MissionItems;
  for (int i = 0; i < 3; ++i) {
    if (!m_MissionItems[i]) continue;
    tokens_.push_back(m_MissionItems[i]->onMissionChanged.Add([self = Handle<RenWuBanView>(this), i](MissionItem& m) {
      RenWuBanView* v = self.get();
      if (MissionItemView* row = v ? v->Row(i) : nullptr) v->UpdateView(m, *row);
    }));
  }
  for (int i = 0; i < 3; ++i)
    if (MissionItemView* row = Row(i))
      if (rift::Button* b = row->Button.get())
        b->onClick.Add([self = Handle<RenWuBanView>(this), i] {
          if (RenWuBanView* v = self.get()) v->Press(i);
        });
  UpdateAll();
  RewardedAds::Of(world()).AddListener(this);
  listening_ = true;
  tokens_.push_back(GetModel<PlayerData>()->diamond.RegisterWithInitValue([self = Handle<RenWuBanView>(this)](int count) {
    if (RenWuBanView* v = self.get())
      if (Text* t = v->diamond.get()) t->text(std::to_string(count));
  }));
}

void RenWuBanView::OnDestroy() {
  for (auto& t : tokens_) t.UnRegister();
  tokens_.clear();
  if (!listening_) return;
  RewardedAds& ads = RewardedAds::Of(world());
  ads.RemoveListener(this);
  listening_ = false;
  // The video was asked for here: it goes when the screen goes.
  ads.Skip();
}

void RenWuBanView::Press(int slot) {
  const std::shared_ptr<MissionItem>& m = m_MissionItems[slot];
  if (!m) return;
  curClicked = m;
  const bool collecting = m->TotalJinDu >= 1.f;
  const int reward = m->GetRewardNum();
  m->FinishMission();
  if (!collecting) return;
  // The diamonds are the player's the moment they are shown.
  CVgame::Interface().SaveCheckpoint();
  if (MissionItemView* row = Row(slot))
    ShowToast(row->transform(), "+" + std::to_string(reward) + " \u25C6", {0.f, 0.f}, 56.f, kDiamondColour);
}

void RenWuBanView::UpdateAll() {
  for (int i = 0; i < 3; ++i)
    if (MissionItemView* row = Row(i); row && m_MissionItems[i]) UpdateView(*m_MissionItems[i], *row);
}

void RenWuBanView::UpdateView(MissionItem& m, MissionItemView& row) {
  if (LocalizedText* d = row.des.get()) d->term(m.MissionItemConfig.本地化id);
  if (TextTokens* t = row.desToken.get()) t->Set("N", FormatMissionNumber(m.GetReq()));
  if (Text* p = row.curNum.get()) p->text(FormatPercent(m.TotalJinDu));
  if (Image* fill = row.当前.get()) fill->fillAmount(m.TotalJinDu);
  if (Text* r = row.NumReward.get()) r->text(std::to_string(m.GetRewardNum()));
  rift::Button* button = row.Button.get();
  LocalizedText* caption = row.caption.get();
  if (!button) return;
  // A button that could do nothing is not shown at all.
  if (m.TotalJinDu >= 1.f) {
    if (caption) caption->term(kCollect);
    button->interactable(true);
  } else if (RewardedAds::Of(world()).isReady(myRewardPlacementId)) {
    if (caption) caption->term(kWatchVideo);
    button->interactable(true);
  } else {
    if (caption) caption->term(kCollect);
    button->interactable(false);
  }
  button->gameObject()->SetActive(button->interactable());
  // The number key is named only beside a button it can press.
  if (Text* key = row.keyHint.get()) {
    const int slot = &row == Row(0) ? 1 : &row == Row(1) ? 2 : 3;
    key->text(button->interactable() ? std::to_string(slot) : std::string());
  }
}

void RenWuBanView::ResetMissionData() {
  if (missionBoard) missionBoard->RefreshMission();
}

void RenWuBanView::OnAdsReady(const std::string& placement) {
  if (placement != myRewardPlacementId) return;
  Log::Info("广告准备成功");
  UpdateAll();
}

// A video on screen is no longer ready: the video buttons wait for the next.
void RenWuBanView::OnAdsDidStart(const std::string&) { UpdateAll(); }

void RenWuBanView::OnAdsDidFinish(const std::string& placement, ShowResult result) {
  if (result == ShowResult::Completed && placement == myRewardPlacementId) {
    // The view does not keep the mission alive through curClicked, so the lock may give nothing;
    // the video is then credited to no mission.
    if (std::shared_ptr<MissionItem> m = curClicked.lock()) {
      m->WatchAdSucceed();
      CVgame::Interface().SaveCheckpoint();
    }
  }
  // Runs for every result and placement, since the video buttons depend on isReady, which can
  // differ once a video has ended.
  UpdateAll();
}

void RenWuBanView::Update() {
  // A dialog over the screen (the video) has the keys.
  if (UiScreen* s = screen.get(); s && !s->IsTop()) return;
  const KeyCode keys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3};
  for (int i = 0; i < 3; ++i) {
    if (!Input::GetKeyDown(keys[i])) continue;
    MissionItemView* row = Row(i);
    rift::Button* b = row ? row->Button.get() : nullptr;
    if (b && b->interactable()) b->onClick.Raise();
  }
  // Escape comes through the screen's back; Backspace does the same.
  if (Input::GetKeyDown(KeyCode::Backspace)) GoBack();
}

void RenWuBanView::GoBack() {
  if (rift::Button* back = GoBackBtn.get()) back->onClick.Raise();
}

RenWuBanView* OpenMissionPanel(World& world) {
  const ui::Theme& theme = ui::DefaultTheme();
  Canvas* canvas = ui::CreateCanvas(world, "RenWuBanView", {1920.f, 1080.f}, 200);
  canvas->guardsOpening(true);
  GameObject* root = canvas->gameObject();
  Image* dim = ui::CreateImage(root->transform(), "Backdrop", {0.01f, 0.02f, 0.06f, 0.86f});
  dim->rectTransform()->Stretch();
  dim->gameObject()->AddComponent<Backdrop>();

  Image* card = ui::CreatePanel(root->transform(), "Card");
  Transform* t = card->transform();
  // A screen of its own: the keys stay on it while it is open.
  auto* screen = root->AddComponent<UiScreen>();
  auto* view = root->AddComponent<RenWuBanView>();
  view->screen = screen;
  screen->onBack.Add([self = Handle<RenWuBanView>(view)] {
    if (RenWuBanView* v = self.get()) v->GoBack();
  });
  Text* title = mission_ui::CreateLocalizedText(t, "Title", "mission.title", 52.f, theme.text, TextAlign::Center);
  // The player's diamonds, in the card's top corner.
  Text* gem = CreateDiamondGlyph(t, "DiamondIcon", 40.f);
  Text* count = ui::CreateText(t, "diamond", "0", 36.f, kDiamondColour, TextAlign::Left);
  count->wrap(false);
  view->diamond = count;
  Text* hint = mission_ui::CreateLocalizedText(t, "Hint", "mission.hint", 28.f, theme.mutedText, TextAlign::Center);
  hint->wrap(true);
  auto rows = std::make_shared<std::array<RowWidgets, 3>>();
  view->item = BuildRow(t, "item", 0, (*rows)[0]);
  view->item2 = BuildRow(t, "item2", 1, (*rows)[1]);
  view->item3 = BuildRow(t, "item3", 2, (*rows)[2]);

  Button* back = ui::CreateButton(t, "GoBackBtn", "", 36.f);
  back->transform()->Find("Text")->gameObject()->AddComponent<LocalizedText>("mission.back");
  view->GoBackBtn = back;

  auto* layout = root->AddComponent<ScreenLayout>(canvas, nullptr, true);
  layout->arrange([=](bool portrait) {
    // A phone held sideways: a wide, short card, the back button at the
    // foot of a column of its own left of the rows.
    const bool sideways = layout->sidewaysPhone();
    const float width = portrait ? 660.f : sideways ? 1640.f : 940.f;
    card->rectTransform()->sizeDelta({width, portrait ? 1110.f : sideways ? 800.f : 1000.f});
    title->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -28.f}, {width - 300.f, 70.f});
    gem->rectTransform()->Place({1.f, 1.f}, {0.5f, 0.5f}, {-140.f, -62.f}, {36.f, 46.f});
    count->rectTransform()->Place({1.f, 1.f}, {0.f, 0.5f}, {-115.f, -62.f}, {110.f, 50.f});
    hint->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -95.f}, {width - 60.f, 65.f});
    hint->fontSize(sideways ? 34.f : 28.f);
    const RowShape& shape = portrait ? kUprightRow : sideways ? kSidewaysPhoneRow : kDesktopRow;
    for (int i = 0; i < 3; ++i) PlaceRow((*rows)[i], i, shape, portrait);
    if (sideways)
      back->rectTransform()->Place({0.f, 0.f}, {0.f, 0.f}, {30.f, 40.f}, {320.f, 130.f});
    else
      back->rectTransform()->Place({0.5f, 0.f}, {0.5f, 0.f}, {0.f, 30.f}, {320.f, portrait ? 100.f : 125.f});
  });
  card->gameObject()->AddComponent<PhoneFlow>(canvas);
  view->onGoBack = [target = Handle<GameObject>(root)] {
    if (GameObject* g = target.get()) g->world().Destroy(g);
  };
  return view;
}

void BuildMissionScene(World& world) {
  world.CreateGameObject("TimeSystem")->AddComponent<TimeSystem>();
  AddHomeSceneObjects(world);
  // On its own the screen starts the local ads service the way the home
  // screen does once the player has agreed to the privacy terms.
  if (CVgame::Interface().GetModel<PlayerData>()->isAgreeYinSi) {
    RewardedAds& ads = RewardedAds::Of(world);
    if (!ads.isInitialized()) ads.Initialize("1234567", true);
  }
  RenWuBanView* view = OpenMissionPanel(world);
  // Replaces the handler set by OpenMissionPanel: here the panel is the scene's whole content, so
  // going back loads the menu scene instead of destroying the panel.
  view->onGoBack = [] { World::Current().LoadScene(kMenuScene); };
}

}  // namespace rift
