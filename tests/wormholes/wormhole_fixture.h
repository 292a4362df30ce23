#pragma once
// A play scene in miniature for the wormhole tests: the ship's fixture (root,
// templates, pools, the ship at the origin) with a recording speaker and an
// audio manager, plus helpers that put holes, bullets and characters where a
// test wants them. Bullets are placed standing still inside a hole, so their
// contact begins at the next physics step.
#include <cmath>
#include <string>

#include "combat/combat_fixture.h"
#include "combat/player_fixture.h"
#include "combat/player_wormhole_launch.h"
#include "frame/audio_mgr.h"
#include "frame/game_boot.h"
#include "frame/tables/game_tables.h"
#include "frame/run_record.h"
#include "platform/audio/audio_kit.h"
#include "platform/game_object.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/collision_layers.h"
#include "wormholes/fan_tan_bullet.h"
#include "wormholes/rao_dong_bullet.h"
#include "wormholes/shun_yi_bullet.h"
#include "wormholes/yan_mie_bullet.h"

namespace rift::testing::wormholes {

// An enemy-like character: a sprite, a collider, the "enemy" tag, and a
// record of the bullets that reached it.
class Dummy : public CharaBase {
 public:
  using CharaBase::ChangeHP;
  void ChangeHP(IBullet& b) override { hits.push_back(b.FinalAtkValue()); }
  void Heal(int) override {}
  std::vector<int> hits;
};

class WormholeTest : public ship::ShipTest {
 protected:
  WormholeTest() {
    world.AddModule<AudioKit>(speaker);
    Make("audio")->AddComponent<AudioMgr>();
    StartRun(&BootTables()->WeaponConfigFile);  // armed with a starting loadout
    RunRecord::Begin();
  }

  // A hole of the player's from its pool, active at `at`, heading `degrees`,
  // standing still, with the run model's upgrade values as a launch copies them.
  template <class Kind>
  Kind* Hole(BulletType type, Vector2 at, float degrees = 0.f) {
    BulletBase* b = pools().GetBulletsByType(type, 1)[0];
    b->transform()->position(at);
    b->SetDirection(degrees);
    b->gameObject()->SetActive(true);
    b->moveSpeedScale = 0.f;
    b->Init(WeaponType::无, 0.f, CharaType::player,
            type == BulletType::瞬移 ? BulletBase::TagBulletEnemyPlayer : BulletBase::TagOnlyBullet);
    CopyWormholeUpgradeValues(*b, M());
    return dynamic_cast<Kind*>(b);
  }
  // An ordinary bullet standing at `at`, heading `degrees`: hostile (aimed at
  // the player) unless `owner` says otherwise.
  BulletBase* Shot(Vector2 at, float degrees = 0.f, CharaType owner = CharaType::enemy) {
    BulletBase* b = pools().GetBulletsByType(BulletType::普通弹, 1)[0];
    b->transform()->position(at);
    b->SetDirection(degrees);
    b->gameObject()->SetActive(true);
    b->moveSpeedScale = 0.f;
    b->basicMaxFlytime = 30.f;
    b->MaxFlyTimeScale(1.f);
    b->Init(WeaponType::速射炮, 10.f, owner,
            owner == CharaType::player ? BulletBase::TagOnlyEnemy : BulletBase::TagOnlyPlayer);
    return b;
  }
  Dummy* MakeDummy(Vector2 at, const char* tag = "enemy") {
    GameObject* go = Make("dummy");
    go->tag(tag);
    go->layer(CollisionLayers::kEnemy);
    go->transform()->position(at);
    go->AddComponent<SpriteRenderer>("enemy")->size({0.5f, 0.5f});
    go->AddComponent<CircleCollider2D>(0.25f);
    return go->AddComponent<Dummy>();
  }
  // One physics step.
  void Step(int n = 1) { Frames(n, TimeState::kFixedStep); }
  int EffectSounds() {
    int n = 0;
    for (const std::string& s : speaker.played) n += s == AudioKit::Of(world)->Clip(Sound::WormholeEffected).name;
    return n;
  }
  PoolMgr& pools() { return *PoolMgr::Instance(); }
  static float Heading(const BulletBase* b) { return b->transform()->eulerZ(); }

  combat::RecordingAudio speaker;
};

}  // namespace rift::testing::wormholes
