#include "app/tour.h"

#include <functional>
#include <vector>

#include "app/run_theater.h"
#include "combat/enemy_base.h"
#include "combat/player.h"
#include "frame/cv_game.h"
#include "frame/player_data.h"
#include "history/run_history.h"
#include "history/run_logger.h"
#include "frame/runtime_data_model.h"
#include "levels/level_mgr.h"
#include "levels/scene_flow.h"
#include "platform/time.h"
#include "platform/world.h"
#include "ui/console.h"
#include "platform/game_object.h"
#include "ui/access_settings.h"
#include "ui/bindings_page.h"
#include "ui/home_panel.h"
#include "ui/seting.h"

namespace rift {

void TourStage::Home(bool consented) {
  Time::timeScale(1.f);
  // The console's open state outlives a scene, so the console screen would otherwise still cover
  // the next one.
  Console::SetOpen(false);
  // The game root starts with the first home scene, which holds the hub it
  // saves through.
  if (!CVgame::Exists()) {
    world().LoadScene(kMenuScene);
    Frames(2);
  }
  // Both flags are set before the menu is loaded below, so that load finds them in place. When the
  // root was missing, the home scene is therefore loaded twice: once to create the root, once with
  // these values.
  auto record = CVgame::Interface().GetModel<PlayerData>();
  record->isAgreeYinSi = consented;
  record->isShowXinShouYinD = true;  // the first-play guide is a screen of its own
  if (LevelMgr* levels = LevelMgr::Instance()) levels->BackToMainMenu();
  else world().LoadScene(kMenuScene);
  Frames(3);
}

void TourStage::Fight(float seconds) {
  Home();
  StartEndlessGame();
  // Whole frames only, any fraction dropped: the default 6 seconds gives 360 frames.
  Frames(static_cast<int>(seconds * 60.f));
}

namespace {

bool ShowHome(TourStage& s) {
  s.Home();
  return true;
}

bool ShowConsent(TourStage& s) {
  s.Home(false);
  return true;
}

// A screen the home screen opens; absent when the scene wires nothing to
// its button.
bool FromHome(TourStage& s, std::function<void()> HomePanel::*panel, void (HomePanel::*open)()) {
  s.Home();
  HomePanel* home = s.world().FindObjectOfType<HomePanel>();
  // The panel member is a callback that may be empty; testing it first keeps a button wired to
  // nothing from counting as a screen.
  if (!home || !(home->*panel)) return false;
  (home->*open)();
  s.Frames(2);
  return true;
}

bool ShowSettings(TourStage& s) {
  s.Home();
  HomePanel* home = s.world().FindObjectOfType<HomePanel>();
  if (!home) return false;
  home->OpenSettings();
  s.Frames(2);
  return true;
}

bool ShowComfort(TourStage& s) {
  // Starts from the open settings screen, because the comfort view is reached through the first
  // settings object found.
  if (!ShowSettings(s)) return false;
  auto views = s.world().FindObjectsOfType<Seting>(true);
  if (views.empty() || !views.front()->accessView) return false;
  views.front()->accessView->Open();
  s.Frames(2);
  return true;
}

bool ShowBindings(TourStage& s) {
  if (!ShowComfort(s)) return false;
  auto pages = s.world().FindObjectsOfType<BindingsPage>(true);
  if (pages.empty()) return false;
  pages.front()->Open();
  s.Frames(2);
  return true;
}

bool ShowFight(TourStage& s) {
  s.Fight();
  return LevelMgr::Instance() != nullptr;
}

// The energy bar's two marks: recovery paused after a drop (the bar still
// well filled), and a shot refused for energy (the bar nearly empty).
bool ShowEnergyMark(TourStage& s, bool refused) {
  s.Fight();
  Player* ship = Player::instance.get();
  if (!ship || !ship->runtimeDataModel) return false;
  ship->runtimeDataModel->PlayerEP.Value(refused ? 3.f : 60.f);
  if (refused) ship->mainWeaponRefusedAt = Time::time();
  s.Frames(2);
  return true;
}

bool ShowPause(TourStage& s) {
  s.Fight();
  LevelMgr* levels = LevelMgr::Instance();
  if (!levels) return false;
  levels->PauseGame();
  s.Frames(2);
  return true;
}

// The screen as a cleared level opens it: the waves called off, the enemies
// on the field destroyed (their gold collected), the level's own clearing and
// delay doing the rest.
bool ShowUpgradeScreen(TourStage& s) {
  s.Fight();
  LevelMgr* levels = LevelMgr::Instance();
  if (!levels || !levels->InUpgradePanel) return false;
  levels->m_Waves.clear();
  levels->levelEnemyLeftToCrate = 0;
  for (int frame = 0; frame < 10 * 60 && !levels->InUpgradePanel->activeSelf(); ++frame) {
    for (const Handle<EnemyBase>& e : std::vector<Handle<EnemyBase>>(levels->livedEnemy))
      if (EnemyBase* enemy = e.get()) {
        // One still behind its warning waits for a wave that was called off.
        if (enemy->gameObject()->activeInHierarchy()) enemy->ChangeHP(1e6f);
        else s.world().Destroy(enemy->gameObject());
      }
    s.Frames(1);
  }
  s.Frames(2);
  return levels->InUpgradePanel->activeSelf();
}

bool ShowGameOver(TourStage& s) {
  s.Fight();
  Player* ship = Player::instance.get();
  if (!ship) return false;
  // A positive amount is damage, as in the corrosion buff; a million is meant to exceed whatever
  // hit points the ship has.
  ship->ChangeHP(1e6f);
  s.Frames(80);  // past the fade-in
  return true;
}

bool ShowConsole(TourStage& s) {
  s.Fight();
  Console::SetOpen(true);
  s.Frames(2);
  // Reads the state back, so a console that did not open is reported as a missing screen.
  return Console::IsOpen();
}

// A few seconds of a run played, then its recording watched from the records
// screen, two and a half seconds in.
bool ShowPlayer(TourStage& s) {
  RunTheater* theater = RunTheater::Current();
  if (!theater) return false;
  s.Fight(4.f);
  s.Home();
  const auto& runs = RunHistory::Current().runs();
  if (runs.empty() || runs.back().recording.empty()) return false;
  if (!theater->Watch(RecordingsFolder() / runs.back().recording).term.empty()) return false;
  s.Frames(150);
  return theater->watching();
}

}  // namespace

const std::vector<TourScreen>& TourScreens() {
  static const std::vector<TourScreen> screens{
      {"home", ShowHome},
      {"consent", ShowConsent},
      {"settings", ShowSettings},
      {"comfort", ShowComfort},
      {"bindings", ShowBindings},
      {"missions", [](TourStage& s) { return FromHome(s, &HomePanel::openMissions, &HomePanel::OpenMissions); }},
      {"upgrades", [](TourStage& s) { return FromHome(s, &HomePanel::openUpgrades, &HomePanel::OpenUpgrades); }},
      {"hud", ShowFight},
      {"hud_energy_paused", [](TourStage& s) { return ShowEnergyMark(s, false); }},
      {"hud_energy_refused", [](TourStage& s) { return ShowEnergyMark(s, true); }},
      {"pause", ShowPause},
      {"upgrade", ShowUpgradeScreen},
      {"gameover", ShowGameOver},
      {"console", ShowConsole},
      {"records", [](TourStage& s) { return FromHome(s, &HomePanel::openRecords, &HomePanel::OpenRecords); }},
      {"player", ShowPlayer},
  };
  return screens;
}

}  // namespace rift
