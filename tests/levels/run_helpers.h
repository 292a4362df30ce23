#pragma once
// What the tests that play a whole run share: waiting frame by frame for a
// condition, clearing the level's enemies up to the upgrade screen, and
// reading the game state.
#include <vector>

#include "combat/enemy_base.h"
#include "frame/game_state.h"
#include "frame/runtime_data_model.h"
#include "levels/level_mgr.h"
#include "frame/game_boot.h"
#include "frame/time_system.h"
#include "levels/scene_flow.h"
#include "platform/game_object.h"
#include "platform/world.h"
#include "ui/endless_game_scene.h"
#include "ui/home_panel.h"

namespace rift::testing {

// The program's two scenes of a run, as it registers them: the home scene
// (update hub, home screen) and the play scene.
inline void RegisterRunScenes(World& world) {
  world.RegisterScene(kMenuScene, [](World& w) {
    w.CreateGameObject("TimeSystem")->AddComponent<TimeSystem>();
    AddHomeSceneObjects(w);
    AddHomePanel(w);
  });
  world.RegisterScene(kPlayScene, BuildEndlessGameScene);
}

template <class Fixture>
class RunHelpers : public Fixture {
 protected:
  // Frames until `done` holds, at most `seconds` of them.
  template <class F>
  bool Until(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
      if (done()) return true;
      this->Frames(1);
    }
    return done();
  }
  void KillEnemies() {
    if (LevelMgr* levels = LevelMgr::Instance())
      for (const auto& e : std::vector<Handle<EnemyBase>>(levels->livedEnemy))
        if (EnemyBase* enemy = e.get(); enemy && enemy->gameObject()->activeSelf()) enemy->ChangeHP(1e6f);
  }
  // Destroys each enemy as it comes until the level is cleared, then waits
  // for the upgrade screen to open; false if either never happens.
  bool ClearToUpgradeScreen() {
    if (!Until([&] {
          KillEnemies();
          return State() == GameState::InUpgrade;
        }, 120.f))
      return false;
    LevelMgr* levels = LevelMgr::Instance();
    return Until([&] { return levels->InUpgradePanel->activeSelf(); }, 3.5f);
  }
  GameState State() { return this->Model()->CurState.Value(); }
};

}  // namespace rift::testing
