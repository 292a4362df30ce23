#pragma once
// A play scene in miniature for the enemy and level tests: the game root and
// tables, the game's own templates, a pool manager, optionally the ship and
// the level manager, with enemies made by hand or from their templates.
#include <string>

#include "buffs/buff_system.h"
#include "combat/enemy_base.h"
#include "combat/player.h"
#include "combat/player_settings.h"
#include "combat/player_template.h"
#include "frame/config_center.h"
#include "frame/frame_fixture.h"
#include "frame/game_boot.h"
#include "frame/set_game_state_cmd.h"
#include "levels/level_mgr.h"
#include "levels/play_templates.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/template.h"
#include "platform/time.h"
#include "weapons/pool_mgr.h"

namespace rift::testing {

class PlayTest : public FrameTest {
 protected:
  PlayTest() {
    BuffSystem::ClearAll();
    PlayerSettings::Current() = {};
    Make("ConfigCenter")->AddComponent<ConfigCenter>(BootTables());
    Root();
  }
  void TearDown() override {
    FrameTest::TearDown();
    BuffSystem::ClearAll();
  }

  const TemplateLibrary& Templates() { return PlayTemplates(); }
  const GameTables& Tables() { return *BootTables(); }

  PoolMgr* AddPools() {
    pools = Make("PoolMgr")->AddComponent<PoolMgr>(Templates());
    return pools;
  }
  // Starts a run and brings in the ship from its template, standing at
  // `at`; its first frame runs with the next frame.
  Player* AddShip(Vector2 at = {}) {
    if (Model()->CurState.Value() == GameState::Home) Send(GameState::GameStart);
    GameObject* go = SpawnPlayerShip(world, Templates());
    go->transform()->position(at);
    ship = go->GetComponent<Player>();
    return ship;
  }
  LevelMgr* AddLevels(const LevelConfigInfos& table) {
    levels = Make("LevelMgr")->AddComponent<LevelMgr>(table);
    return levels;
  }
  void Send(GameState state) { Root().SendCommand(SetGameStateCmd(state)); }

  // A plain enemy of `difficulty` with a 1 x 1 sprite, active at `at`.
  template <class E = EnemyBase>
  E* AddEnemy(Vector2 at, Difficute difficulty = Difficute::低, float atkRange = 5.f) {
    GameObject* go = Make("enemy");
    go->tag("enemy");
    go->SetActive(false);
    go->transform()->position(at);
    go->AddComponent<SpriteRenderer>();
    go->AddComponent<CircleCollider2D>(0.4f);
    E* enemy = go->AddComponent<E>();
    enemy->难度 = difficulty;
    enemy->atkRange = atkRange;
    enemy->InitWithPower(1.f);
    go->SetActive(true);
    return enemy;
  }
  // An enemy from its template, active at once (no warning).
  EnemyBase* AddTemplateEnemy(const std::string& name, Vector2 at) {
    GameObject* go = Instantiate(world, Templates().Get(name));
    go->transform()->position(at);
    EnemyBase* enemy = go->GetComponent<EnemyBase>();
    enemy->InitWithPower(1.f);
    go->SetActive(true);
    return enemy;
  }
  // Physics steps of 0.02 s, one per frame.
  void Steps(int n) { Frames(n, TimeState::kFixedStep); }

  PoolMgr* pools = nullptr;
  Player* ship = nullptr;
  LevelMgr* levels = nullptr;
};

}  // namespace rift::testing
