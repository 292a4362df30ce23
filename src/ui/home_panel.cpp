#include "ui/home_panel.h"

#include "combat/player_controls.h"
#include "combat/player_settings.h"
#include "frame/player_data.h"
#include "history/daily_challenge.h"
#include "levels/scene_flow.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/minimum_size.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_metrics.h"
#include "platform/window_mode.h"
#include "platform/world.h"
#include "ui/bound_key_caption.h"
#include "ui/screen_kit.h"
#include "ui/seting.h"
#include "ui/yin_si_xie_yi.h"

namespace rift {

void HomePanel::StartGame() { StartEndlessGame(); }
void HomePanel::OpenMissions() {
  if (openMissions) openMissions();
}
void HomePanel::OpenUpgrades() {
  if (openUpgrades) openUpgrades();
}

void HomePanel::StartDaily() { StartDailyChallenge(); }
void HomePanel::OpenRecords() {
  if (openRecords) openRecords();
}

void HomePanel::OpenSettings() {
  if (Seting* s = setingView.get()) s->Open();
}

void HomePanel::Quit() { screens::QuitApplication(world()); }

void HomePanel::Start() {
  // The device is known by the first frame: a touch screen gets the stick's words.
  const bool touch = TouchControlsInForce(world().input());
  if (LocalizedText* hint = controlsHint.get(); hint && touch) hint->term("home.controls.touch");
  // A phone's app is left by the phone, not by a button.
  if (Button* quit = btnQuit.get(); quit && touch) quit->gameObject()->SetActive(false);
  // Screens handed over after the build: their buttons come alive.
  if (Button* b = btnRenWuBan.get()) b->interactable(static_cast<bool>(openMissions));
  if (Button* b = btnUpgrade.get()) b->interactable(static_cast<bool>(openUpgrades));
  if (Button* b = btnRecords.get()) b->interactable(static_cast<bool>(openRecords));
  // Once today's challenge is scored, the button says the next try is practice.
  if (Button* b = btnDaily.get(); b && !DailyAttemptScores(TodayText()))
    screens::ButtonLabel(b)->gameObject()->GetComponent<LocalizedText>()->term("home.daily_practice");
  YinSiXieYi* consent = YinSiXieYi_.get();
  if (!consent) return;
  if (GetModel<PlayerData>()->isAgreeYinSi) consent->Agree();
  else consent->gameObject()->SetActive(true);
}

HomePanel* AddHomePanel(World& world) {
  screens::Layer layer = screens::CreateLayer(world, "HomePanel", screens::kHomeLayer);
  auto* home = layer.canvas->gameObject()->AddComponent<HomePanel>();
  Handle<HomePanel> self(home);
  auto act = [self](void (HomePanel::*fn)()) {
    return [self, fn] {
      if (HomePanel* h = self.get()) (h->*fn)();
    };
  };

  // The column sits in the middle, so it reads the same on a wide window
  // and on a tall phone.
  Transform* column = ui::CreateImage(layer.safe, "Column", Color::clear())->transform();
  column->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 30.f}, {900.f, 930.f});
  Text* title = screens::AddTerm(column, "Title", "home.title", 0.f, {900.f, 150.f}, 110.f, screens::kTitleColor);
  title->shadow({0.f, 0.f, 0.f, 0.6f}, {4.f, -4.f});
  title->wrap(false);
  screens::AddTerm(column, "Tagline", "home.tagline", 150.f, {900.f, 60.f}, 38.f, ui::DefaultTheme().mutedText);

  home->btnStart = screens::AddButton(column, "btnStart", "home.start", 240.f, act(&HomePanel::StartGame), true,
                                      {screens::kButtonWidth, 124.f});
  home->btnRenWuBan = screens::AddButton(column, "btnRenWuBan", "home.missions", 380.f, act(&HomePanel::OpenMissions));
  // The daily challenge and the records share a row.
  constexpr float kHalfWidth = (screens::kButtonWidth - 20.f) / 2.f;
  home->btnDaily = screens::AddButton(column, "btnDaily", "home.daily", 500.f, act(&HomePanel::StartDaily), true,
                                      {kHalfWidth, screens::kButtonHeight});
  home->btnRecords = screens::AddButton(column, "btnRecords", "home.records", 500.f, act(&HomePanel::OpenRecords),
                                        true, {kHalfWidth, screens::kButtonHeight});
  // Half a row holds the longer names at a smaller size.
  for (Button* half : {home->btnDaily.get(), home->btnRecords.get()}) screens::ButtonLabel(half)->fontSize(36.f);
  home->btnDaily->rectTransform()->anchoredPosition({-(kHalfWidth + 20.f) / 2.f, -488.f});
  home->btnRecords->rectTransform()->anchoredPosition({(kHalfWidth + 20.f) / 2.f, -488.f});
  home->btnUpgrade = screens::AddButton(column, "btnUpgrade", "home.upgrades", 596.f, act(&HomePanel::OpenUpgrades));
  // The settings button opens its view without the click sound, as the
  // start, missions and upgrades buttons have it.
  home->btnSet = screens::AddButton(column, "btnSet", "home.settings", 704.f, act(&HomePanel::OpenSettings), false);
  if (WindowMode::kCanClose) {
    home->btnQuit = screens::AddButton(column, "btnQuit", "home.quit", 812.f,
                                       [root = layer.root(), quit = act(&HomePanel::Quit)] {
                                         screens::AskToConfirm(root, {"confirm.quit.question", "confirm.quit.yes"}, quit);
                                       },
                                       false);
    screens::MakeSecondary(home->btnQuit.get());
  }

  Text* controls = screens::AddTerm(layer.safe, "Controls", "home.controls", 0.f, {900.f, 110.f}, 32.f,
                                    ui::DefaultTheme().mutedText);
  // Readable on a phone: 14 points at least.
  controls->gameObject()->AddComponent<MinimumTextSize>(layer.canvas, kMinBodyTextPoints);
  home->controlsHint = controls->gameObject()->GetComponent<LocalizedText>();
  // The keys it names are the ones the player bound.
  controls->gameObject()->AddComponent<BoundControlTokens>("home.controls", "home.controls.pad");
  // One line across a wide window, wrapped on a narrow one.
  RectTransform* hint = controls->rectTransform();
  hint->anchorMin({0.f, 0.f});
  hint->anchorMax({1.f, 0.f});
  hint->pivot({0.5f, 0.f});
  hint->sizeDelta({-80.f, 100.f});
  hint->anchoredPosition({0.f, 12.f});

  // The controls' words keep the foot of the screen.
  screens::FlowOnPhones(layer, column, 84.f);
  home->setingView = AddSetingView(world);
  YinSiXieYi* consent = AddYinSiXieYiView(world);
  consent->gameObject()->SetActive(false);
  home->YinSiXieYi_ = consent;
  return home;
}

}  // namespace rift
