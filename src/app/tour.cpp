#include "app/tour.h"

#include "combat/player.h"
#include "frame/cv_game.h"
#include "frame/player_data.h"
#include "levels/level_mgr.h"
#include "levels/scene_flow.h"
#include "platform/time.h"
#include "platform/world.h"
#include "ui/console.h"
#include "ui/home_panel.h"

namespace rift {

void TourStage::Home(bool consented) {
  Time::timeScale(1.f);
  Console::SetOpen(false);
  // The game root starts with the first home scene, which holds the hub it
  // saves through.
  if (!CVgame::Exists()) {
    world().LoadScene(kMenuScene);
    Frames(2);
  }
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
  Frames(static_cast<int>(seconds * 60.f));
}

namespace {

void ShowSettings(TourStage& s) {
  s.Home();
  if (HomePanel* home = s.world().FindObjectOfType<HomePanel>()) home->OpenSettings();
  s.Frames(2);
}

void ShowPause(TourStage& s) {
  s.Fight();
  if (LevelMgr* levels = LevelMgr::Instance()) levels->PauseGame();
  s.Frames(2);
}

void ShowUpgradeScreen(TourStage& s) {
  s.Fight();
  if (LevelMgr* levels = LevelMgr::Instance()) levels->EnterInUpPanel(true);
  s.Frames(2);
}

void ShowGameOver(TourStage& s) {
  s.Fight();
  if (Player* ship = Player::instance.get()) ship->ChangeHP(1e6f);
  s.Frames(80);  // past the fade-in
}

void ShowConsole(TourStage& s) {
  s.Fight();
  Console::SetOpen(true);
  s.Frames(2);
}

}  // namespace

const std::vector<TourScreen>& TourScreens() {
  static const std::vector<TourScreen> screens{
      {"home", [](TourStage& s) { s.Home(); }},
      {"consent", [](TourStage& s) { s.Home(false); }},
      {"settings", ShowSettings},
      // The mission board and permanent upgrades join here, one line each.
      {"hud", [](TourStage& s) { s.Fight(); }},
      {"pause", ShowPause},
      {"upgrade", ShowUpgradeScreen},
      {"gameover", ShowGameOver},
      {"console", ShowConsole},
  };
  return screens;
}

}  // namespace rift
