#pragma once
// A play scene in miniature for the ship's tests: the game root, the game's
// own templates, a pool manager and the ship from its template, in a run
// that has started. Movement is driven by input events, touch by a stand-in
// for the HUD's controls.
#include <string>
#include <vector>

#include "buffs/buff_system.h"
#include "combat/player.h"
#include "combat/player_settings.h"
#include "combat/player_template.h"
#include "combat/player_touch_controls.h"
#include "frame/frame_fixture.h"
#include "frame/set_game_state_cmd.h"
#include "platform/assets.h"
#include "platform/input.h"
#include "platform/template.h"
#include "platform/time.h"
#include "weapons/bullet_base.h"
#include "weapons/pool_mgr.h"
#include "weapons/weapon_templates.h"

// Its own namespace: other fixtures share the combat test binary.
namespace rift::testing::ship {

// The HUD's stick and fire buttons, set by the test.
class StubTouchControls : public Component, public PlayerTouchControls {
 public:
  Vector2 stick;
  FireButtonSignals main, special, wormhole;

  Vector2 MoveStickValue() const override { return stick; }
  FireButtonSignals* FireButton(PlayerWeaponType slot) override {
    switch (slot) {
      case PlayerWeaponType::主武器: return &main;
      case PlayerWeaponType::特殊武器: return &special;
      case PlayerWeaponType::虫洞武器: return &wormhole;
      case PlayerWeaponType::none: break;
    }
    return nullptr;
  }
};

inline InputEvent KeyEvent(InputEventType type, KeyCode key) {
  InputEvent e{};
  e.type = type;
  e.key = key;
  return e;
}
inline InputEvent MouseEvent(InputEventType type, int button) {
  InputEvent e{};
  e.type = type;
  e.button = button;
  return e;
}

class ShipTest : public FrameTest {
 protected:
  ShipTest() {
    BuffSystem::ClearAll();
    PlayerSettings::Current() = {};
    WeaponTemplates::Load(library, Assets::Path("templates"));
    PlayerTemplates::Register(library);
    Root();
  }
  void TearDown() override {
    FrameTest::TearDown();
    BuffSystem::ClearAll();
    PlayerSettings::Current() = {};
  }

  // Starts a run, then brings in the pools and the ship, which equips from
  // `table` (none: the ship starts unarmed) and lives through its first frame.
  Player* StartRun(const WeaponConfigFile* table = &unarmed) {
    Send(SetGameStateCmd(GameState::GameStart));
    Make("Pools")->AddComponent<PoolMgr>(library);
    ship = Instantiate(world, library.Get(PlayerTemplates::kShipTemplate))->GetComponent<Player>();
    ship->weaponConfigInfos = table;
    Frames(1);
    log.Clear();
    return ship;
  }
  RuntimeDataModel& M() { return *Model(); }

  // A plain main-weapon row: one ordinary bullet, attack factor 1.
  static WeaponConfigInfo Row(PlayerWeaponType slot, int energyCost = 0, WeaponType type = WeaponType::持久炮) {
    WeaponConfigInfo row;
    row.武器类型 = type;
    row.id = 900 + static_cast<int>(type);
    row.子弹类型 = BulletType::普通弹;
    row.装备种类 = slot;
    row.多发发射方式 = FireMode::并行;
    row.子弹数 = 1;
    row.伤害攻击力系数 = 100.f;
    row.输入冷却 = 0.5f;
    row.敌人冷却 = 0.5f;
    row.能量消耗 = static_cast<float>(energyCost);
    row.精度越高越准 = WeaponConfigInfo::精度::高;
    row.射程 = 4.f;
    return row;
  }

  void Press(KeyCode key) { world.input().Push(KeyEvent(InputEventType::KeyDown, key)); }
  void Release(KeyCode key) { world.input().Push(KeyEvent(InputEventType::KeyUp, key)); }
  // Seconds of play in frames of one physics step each.
  void Play(float seconds) { Frames(static_cast<int>(seconds / TimeState::kFixedStep + 0.5f), TimeState::kFixedStep); }

  // Bullets of the ship's slot activated at this very moment.
  std::vector<BulletBase*> JustFired(PlayerWeaponType slot) const {
    std::vector<BulletBase*> out;
    for (BulletBase* b : world.FindObjectsOfType<BulletBase>())
      if (b->PlayerWeaponType() == slot && b->birth() == Time::time()) out.push_back(b);
    return out;
  }

  static inline const WeaponConfigFile unarmed{};
  TemplateLibrary library;
  Player* ship = nullptr;
};

}  // namespace rift::testing::ship
