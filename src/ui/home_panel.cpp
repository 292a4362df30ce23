#include "ui/home_panel.h"

#include "combat/player_controls.h"
#include "combat/player_settings.h"
#include "frame/player_data.h"
#include "levels/scene_flow.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/rect_transform.h"
#include "platform/window_mode.h"
#include "platform/world.h"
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

void HomePanel::OpenSettings() {
  if (Seting* s = setingView.get()) s->Open();
}

void HomePanel::Quit() { screens::QuitApplication(world()); }

void HomePanel::Start() {
  // The device is known by the first frame: a touch screen gets the stick's words.
  const bool touch =
      ChooseControlScheme(PlayerSettings::Current().controls, world().input().touchSupported()) == ControlScheme::Touch;
  if (LocalizedText* hint = controlsHint.get(); hint && touch) hint->term("home.controls.touch");
  // Screens handed over after the build: their buttons come alive.
  if (Button* b = btnRenWuBan.get()) b->interactable(static_cast<bool>(openMissions));
  if (Button* b = btnUpgrade.get()) b->interactable(static_cast<bool>(openUpgrades));
  YinSiXieYi* consent = YinSiXieYi_.get();
  if (!consent) return;
  if (GetModel<PlayerData>()->isAgreeYinSi) consent->Agree();
  else consent->gameObject()->SetActive(true);
}

HomePanel* AddHomePanel(World& world) {
  screens::Layer layer = screens::CreateLayer(world, "HomePanel", screens::kHomeLayer);
  Transform* root = layer.root();
  auto* home = layer.canvas->gameObject()->AddComponent<HomePanel>();
  Handle<HomePanel> self(home);
  auto act = [self](void (HomePanel::*fn)()) {
    return [self, fn] {
      if (HomePanel* h = self.get()) (h->*fn)();
    };
  };

  // The column sits in the middle, so it reads the same on a wide window
  // and on a tall phone.
  Transform* column = ui::CreateImage(root, "Column", Color::clear())->transform();
  column->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 20.f}, {900.f, 850.f});
  Text* title = screens::AddTerm(column, "Title", "home.title", 0.f, {900.f, 150.f}, 110.f, screens::kTitleColor);
  title->shadow({0.f, 0.f, 0.f, 0.6f}, {4.f, -4.f});
  title->wrap(false);
  screens::AddTerm(column, "Tagline", "home.tagline", 150.f, {900.f, 60.f}, 38.f, ui::DefaultTheme().mutedText);

  home->btnStart = screens::AddButton(column, "btnStart", "home.start", 240.f, act(&HomePanel::StartGame), true,
                                      {screens::kButtonWidth, 124.f});
  home->btnRenWuBan = screens::AddButton(column, "btnRenWuBan", "home.missions", 384.f, act(&HomePanel::OpenMissions));
  home->btnUpgrade = screens::AddButton(column, "btnUpgrade", "home.upgrades", 500.f, act(&HomePanel::OpenUpgrades));
  // The settings button opens its view without the click sound, as the
  // start, missions and upgrades buttons have it.
  home->btnSet = screens::AddButton(column, "btnSet", "home.settings", 616.f, act(&HomePanel::OpenSettings), false);
  if (WindowMode::kCanClose) {
    home->btnQuit = screens::AddButton(column, "btnQuit", "home.quit", 732.f, act(&HomePanel::Quit), false);
    screens::MakeSecondary(home->btnQuit.get());
  }

  Text* controls = screens::AddTerm(root, "Controls", "home.controls", 0.f, {900.f, 110.f}, 32.f,
                                    ui::DefaultTheme().mutedText);
  home->controlsHint = controls->gameObject()->GetComponent<LocalizedText>();
  // One line across a wide window, wrapped on a narrow one.
  RectTransform* hint = controls->rectTransform();
  hint->anchorMin({0.f, 0.f});
  hint->anchorMax({1.f, 0.f});
  hint->pivot({0.5f, 0.f});
  hint->sizeDelta({-80.f, 100.f});
  hint->anchoredPosition({0.f, 12.f});

  home->setingView = AddSetingView(world);
  YinSiXieYi* consent = AddYinSiXieYiView(world);
  consent->gameObject()->SetActive(false);
  home->YinSiXieYi_ = consent;
  return home;
}

}  // namespace rift
