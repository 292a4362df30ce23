#include "app/upgrade_showcase_scene.h"

#include "frame/cv_controller.h"
#include "frame/economy_commands.h"
#include "frame/game_boot.h"
#include "frame/runtime_data_model.h"
#include "frame/set_game_state_cmd.h"
#include "frame/time_system.h"
#include "levels/level_mgr.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/world.h"
#include "progression/in_upgrade_btn.h"
#include "progression/in_upgrade_panel.h"
#include "ui/endless_game_scene.h"

namespace rift {
namespace {

// Gold given before the screen opens: enough for one offer or two.
constexpr int kShowcaseGold = 60;
// Seconds of play before the screen opens (the ship settles in).
constexpr float kOpenAfter = 0.3f;

class UpgradeShowcase : public CVcontroller {
 protected:
  void Start() override {
    if (GetModel<RuntimeDataModel>()->CurState.Value() == GameState::Home)
      SendCommand(SetGameStateCmd(GameState::GameStart));
  }
  void Update() override {
    if (opened_) return;
    waited_ += Time::deltaTime();
    LevelMgr* levels = LevelMgr::Instance();
    if (waited_ < kOpenAfter || !levels) return;
    opened_ = true;
    // The screen stands in for level 0's start: leaving it begins level 0.
    levels->CancelInvoke("InitLevel");
    SendCommand(SetGameStateCmd(GameState::InUpgrade));
    SendCommand(AddGoldCmd(kShowcaseGold));
    levels->EnterInUpPanel(true);
    GameObject* screen = levels->InUpgradePanel.get();
    InUpgradePanel* panel = screen ? screen->GetComponent<InUpgradePanel>() : nullptr;
    if (!panel) return;
    for (int i = 0; i < InUpgradePanel::kCards; ++i)
      if (InUpgradeBtn* card = panel->Item(i); card && card->CanBuy()) {
        card->Purchase();
        break;
      }
  }

 private:
  float waited_ = 0.f;
  bool opened_ = false;
};

}  // namespace

void BuildUpgradeShowcaseScene(World& world) {
  // What the home scene would have brought: the update hub, the tables, the root.
  world.CreateGameObject("TimeSystem")->AddComponent<TimeSystem>();
  AddHomeSceneObjects(world);
  BuildEndlessGameScene(world);
  world.CreateGameObject("UpgradeShowcase")->AddComponent<UpgradeShowcase>();
}

}  // namespace rift
