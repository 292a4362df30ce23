#include "ui/pause_panel.h"

#include "combat/player_controls.h"
#include "frame/cv_game.h"
#include "frame/runtime_data_model.h"
#include "levels/level_mgr.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/settings/user_settings.h"
#include "platform/time.h"
#include "platform/ui/ui_screen.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"
#include "ui/bindings_page.h"
#include "ui/screen_kit.h"
#include "ui/seting.h"

namespace rift {

void PausePanel::Resume() {
  Time::timeScale(1.f);
  // P resumes from anywhere in the pause, the settings view included.
  if (Seting* s = setingView.get(); s && s->gameObject()->activeSelf()) s->Close();
  gameObject()->SetActive(false);
}

void PausePanel::Quit() {
  Time::timeScale(1.f);
  if (LevelMgr* levels = LevelMgr::Instance()) levels->BackToMainMenu();
}

void PausePanel::OpenSettings() {
  if (Seting* s = setingView.get()) s->Open();
}

void PausePanel::OnEnable() {
  // Focus loss and the background already saved this frame.
  const InputState& in = world().input();
  if (in.focusLostThisFrame() || in.backgroundThisFrame()) return;
  CVgame::Interface().SaveCheckpoint();
  if (UserSettings* s = UserSettings::Active()) s->Save();
}

bool PauseControl::CanPause() {
  LevelMgr* levels = LevelMgr::Instance();
  // A stopped clock means something already holds the game still (the
  // first-play guide); resuming from a pause would set it going.
  if (!levels || Time::timeScale() == 0.f) return false;
  for (const Handle<GameObject>* screen : {&levels->pausePanel, &levels->InUpgradePanel, &levels->GameOverPanel})
    if (GameObject* s = screen->get(); s && s->activeSelf()) return false;
  const GameState state = GetModel<RuntimeDataModel>()->CurState.Value();
  return state == GameState::GameStart || state == GameState::LevelPlaying || state == GameState::InUpgrade;
}

void PauseControl::RequestPause() {
  if (CanPause()) LevelMgr::Instance()->PauseGame();
}

void PauseControl::Update() {
  const InputState& in = world().input();
  // An unplugged pad leaves the ship with nobody at the controls.
  if (in.focusLostThisFrame() || in.backgroundThisFrame() || in.padDisconnectedThisFrame()) RequestPause();
  UiSystem* ui = UiSystem::Of(world());
  // A press the keys page is waiting for (or just took) is the page's.
  const bool toggle = PausePressed(in) && !BindingsPage::TakesInput();
  if (!toggle || (ui && ui->IsEditingText())) return;
  PausePanel* panel = pausePanel.get();
  if (panel && panel->gameObject()->activeSelf()) panel->Resume();
  else RequestPause();
}

PausePanel* AddPausePanel(World& world) {
  screens::Layer layer = screens::CreateLayer(world, "PausePanel", screens::kRunScreenLayer);
  screens::AddShade(layer.root(), 0.8f);
  Transform* panel = screens::AddPanel(layer.safe, "Panel", {760.f, 640.f})->transform();
  screens::AddTerm(panel, "Title", "pause.title", 50.f, {700.f, 100.f}, 72.f, screens::kTitleColor);

  auto* pause = layer.canvas->gameObject()->AddComponent<PausePanel>();
  Handle<PausePanel> self(pause);
  screens::AddButton(panel, "resume", "pause.resume", 200.f, [self] {
    if (PausePanel* p = self.get()) p->Resume();
  }, false, {screens::kButtonWidth, 120.f});
  screens::AddButton(panel, "settings", "pause.settings", 350.f, [self] {
    if (PausePanel* p = self.get()) p->OpenSettings();
  }, false);
  // Home abandons the run: the player is asked first.
  Button* home = screens::AddButton(panel, "quit", "pause.home", 474.f, [self, root = layer.root()] {
    screens::AskToConfirm(root, {"confirm.leave_run.question", "confirm.leave_run.yes"}, [self] {
      if (PausePanel* p = self.get()) p->Quit();
    });
  }, false);
  screens::MakeSecondary(home);
  layer.screen->onBack.Add([self] {
    if (PausePanel* p = self.get()) p->Resume();
  });
  pause->setingView = AddSetingView(world);
  screens::FlowOnPhones(layer, panel);

  // Escape during play is the HUD's "back": it pauses. The control's own
  // layer takes no keyboard focus and lies under every screen.
  screens::Layer control = screens::CreateLayer(world, "PauseControl", 0);
  control.screen->navigable(false);
  auto* pauseControl = control.canvas->gameObject()->AddComponent<PauseControl>();
  pauseControl->pausePanel = pause;
  Handle<PauseControl> controlHandle(pauseControl);
  control.screen->onBack.Add([controlHandle] {
    if (PauseControl* c = controlHandle.get()) c->RequestPause();
  });

  layer.canvas->gameObject()->SetActive(false);
  return pause;
}

}  // namespace rift
