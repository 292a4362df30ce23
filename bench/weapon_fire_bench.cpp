// Weapons firing through the pools: a ring of enemies around a turret that
// fires one weapon type at a time, by its table row, whenever its cool-down
// allows, for a few thousand frames per type. Bullets strike, bombs burst
// into blasts, missiles steer.
//
// A replaced global operator new counts heap allocations per weapon type
// after a warm-up in which pools and buffers reach the fight's size. Frames
// in which a pool grew are counted apart. What remains is what firing, the
// kinds' flight and strikes, and the riders allocate in steady combat: the
// plain cannons, missiles and bombs should show none; the corrosion and
// freeze riders add one buff through the buff system per hit, which is the
// buff system's own allocation.
//
// Output, one line per type:
//   速射炮  frames 2000  volleys 1142  strikes 2.9/frame  allocations outside pool growth 0 (0.000 per frame)
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "characters/chara_base.h"
#include "frame/cv_game.h"
#include "frame/runtime_data_model.h"
#include "frame/tables/game_tables.h"
#include "frame/time_system.h"
#include "platform/assets.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/save_store.h"
#include "platform/template.h"
#include "platform/time.h"
#include "platform/world.h"
#include "weapons/bullet_base.h"
#include "weapons/collision_layers.h"
#include "weapons/enemy_weapon.h"
#include "weapons/pool_mgr.h"
#include "weapons/weapon_templates.h"

#include "alloc_counter.h"
#include "bench_support.h"


namespace rift::bench {
namespace {

constexpr int kEnemies = 60;
constexpr float kRingRadius = 4.f;
constexpr int kWarmupFrames = 600;
constexpr int kMeasuredFrames = 2000;
constexpr float kDt = 1.f / 60.f;

long g_strikes = 0;

// An enemy that takes every hit and never dies, so the fight stays the same size.
class Target : public CharaBase {
 public:
  void Heal(int) override {}
  void ChangeHP(IBullet& ibullet) override {
    CharaBase::ChangeHP(ibullet);
    ++g_strikes;
  }
};

int Run() {
  const std::filesystem::path saves = PrepareGameBench("weapon-bench", 11);

  const GameTables tables = LoadGameTables(Assets::Path("tables"));
  World world;
  world.CreateGameObject("TimeSystem")->AddComponent<TimeSystem>();
  {
    LogCapture quiet;  // a fresh save folder has no record yet, which the root reports
    CVgame::Interface();
  }
  TemplateLibrary library;
  WeaponTemplates::Load(library, Assets::Path("templates"));
  PoolMgr& pools = *world.CreateGameObject("pools")->AddComponent<PoolMgr>(library);

  for (int i = 0; i < kEnemies; ++i) {
    GameObject* go = world.CreateGameObject("enemy");
    go->tag("enemy");
    go->layer(CollisionLayers::kEnemy);
    go->transform()->position(Vector2::FromAngle(360.f * i / kEnemies) * kRingRadius);
    go->AddComponent<SpriteRenderer>("enemy")->size({0.8f, 0.8f});
    go->AddComponent<CircleCollider2D>(0.4f);
    go->AddComponent<Target>();
  }
  GameObject* turret = world.CreateGameObject("turret");
  turret->tag("player");
  world.Frame(kDt);  // the pools' first frame

  using enum WeaponType;
  for (WeaponType type : {速射炮, 散射炮, 持久炮, 远程炮, 强力炮, 虫洞能量炮, 腐蚀炮, 冷冻炮, 导弹, 炸弹, 冷冻炸弹, 吸能炸弹}) {
    auto* gun = turret->AddComponent<EnemyWeapon>();
    tables.WeaponConfigFile.InitWeapon(*gun, type);
    gun->m_curCDtime = std::max(gun->m_defaultCD, 0.25f);  // specials too fire on a clock here
    float aim = 0.f;
    long volleys = 0;
    auto frame = [&] {
      if (Time::time() >= gun->weaponLastUseTime + gun->m_curCDtime) {
        aim += 37.f;
        for (BulletBase* b : gun->Fire(0, Vector2::FromAngle(aim), {0.f, 0.3f}, 0.2f)) {
          b->Init(type, 20.f, CharaType::player, BulletBase::TagOnlyEnemy);
          b->PlayerWeaponType(PlayerWeaponType::主武器);
        }
        ++volleys;
      }
      world.Frame(kDt);
    };
    for (int i = 0; i < kWarmupFrames; ++i) frame();
    volleys = 0;
    const long strikesBefore = g_strikes;
    unsigned long long outsideGrowth = 0;
    for (int i = 0; i < kMeasuredFrames; ++i) {
      const std::size_t made = PooledObjectsMade(pools);
      const unsigned long long before = AllocationCount();
      frame();
      if (PooledObjectsMade(pools) == made) outsideGrowth += AllocationCount() - before;
    }
    std::printf("%-8s frames %d  volleys %ld  strikes %.2f/frame  allocations outside pool growth %llu (%.3f per frame)\n",
                std::string(EnumName(type)).c_str(), kMeasuredFrames, volleys,
                static_cast<double>(g_strikes - strikesBefore) / kMeasuredFrames, outsideGrowth,
                static_cast<double>(outsideGrowth) / kMeasuredFrames);
    world.Destroy(gun);
    for (int i = 0; i < 120; ++i) world.Frame(kDt);  // the last volley lands
  }
  FinishGameBench(world, saves);
  return 0;
}

}  // namespace
}  // namespace rift::bench

int main() { return rift::bench::Run(); }
