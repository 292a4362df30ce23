// Steady combat through the pools: a ship and a ring of enemies fire at each
// other for a few thousand frames; bullets strike or run out, and every
// strike leaves a hit flash and a floating number; every tenth strike drops
// a coin, every fiftieth a heart, near the ship, which collects them. The
// frames are drawn into a draw list as the window would draw them.
//
// A replaced global operator new counts every heap allocation. After a
// warm-up in which the pools and buffers grow to the fight's size, the
// figure that matters is the number of allocations per frame. Pools still
// grow by an object now and then when the fight reaches a new peak (that
// is how a pool works); those frames are counted apart, so the last line
// shows what the combat paths themselves allocate, which should be zero.
//
// Output:
//   frames 3000 (after 1200 warm-up), live bullets 1083, strikes 29.8/frame, ...
//   heap allocations: 21 (0.007 per frame), 3 frames where a pool grew by 3 objects in all
//   heap allocations in frames where no pool grew: 1 (0.000 per frame)
// (The odd one is a pool's idle stack reaching a new peak and doubling its
// storage, the same growth seen from the other side.)
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "characters/chara_base.h"
#include "characters/hp_commands.h"
#include "frame/cv_game.h"
#include "frame/runtime_data_model.h"
#include "frame/time_system.h"
#include "platform/assets.h"
#include "platform/draw_list.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/save_store.h"
#include "platform/template.h"
#include "platform/time.h"
#include "platform/world.h"
#include "weapons/bullet_base.h"
#include "weapons/collision_layers.h"
#include "weapons/damage_text.h"
#include "weapons/pool_mgr.h"
#include "weapons/weapon_templates.h"

#include "alloc_counter.h"
#include "bench_support.h"

namespace rift::bench {
namespace {

constexpr int kEnemies = 200;
constexpr float kRingRadius = 6.f;
constexpr int kShipShotsPerFrame = 20;
constexpr int kEnemyShotsPerFrame = 10;
constexpr int kWarmupFrames = 1200;
constexpr int kMeasuredFrames = 3000;
constexpr float kDt = 1.f / 60.f;

struct Tally {
  long strikes = 0;
};
Tally g_tally;

// Flies straight: the flight every plain kind shares.
class StraightBullet : public BulletBase {
 protected:
  void Move() override { MoveForward(); }
};

// A character that shows its damage and now and then drops loot near the
// ship, as enemies do when they die.
class Target : public CharaBase {
 public:
  void Heal(int) override {}
  void ChangeHP(IBullet& ibullet) override {
    CharaBase::ChangeHP(ibullet);
    ++g_tally.strikes;
    if (CompareTag(BulletBase::TagPlayer)) {
      SendCommand(HPChangeCmd(*this, CharaType::player, ibullet));
      return;
    }
    PoolMgr* pools = PoolMgr::Instance();
    Vector2 at = transform()->position();
    if (DamageText* number = ibullet.isCritical() ? pools->GetCriticalDamageText(at + GetSpriteRandomPos())
                                                 : pools->GetDamageText(at + GetSpriteRandomPos()))
      number->SetText(static_cast<int>(CalDmg(*this, ibullet)));
    Vector2 nearShip = Random::insideUnitCircle() * 1.5f;  // hearts scatter 1 more: all within reach
    if (g_tally.strikes % 50 == 0) pools->GetHeart(nearShip);
    else if (g_tally.strikes % 10 == 0) pools->GetGold(g_tally.strikes % 20 == 0 ? 3 : 1, nearShip);
  }
};

Target* MakeCharacter(World& w, const char* tag, int layer, Vector2 at) {
  GameObject* go = w.CreateGameObject(tag);
  go->tag(tag);
  go->layer(layer);
  go->transform()->position(at);
  go->AddComponent<SpriteRenderer>("enemy")->size({0.9f, 0.9f});
  go->AddComponent<CircleCollider2D>(0.45f);
  return go->AddComponent<Target>();
}

// The game's ordinary bullet, with a flight of its own.
Template FlyingBulletTemplate(const TemplateLibrary& library) {
  Template t = library.Get("bullet_common");
  t.name = "bench_bullet";
  t.build = [](GameObject& go, const Template&) {
    go.tag(std::string(BulletBase::TagBullet));
    go.layer(CollisionLayers::kBullet);
    go.AddComponent<SpriteRenderer>("bullet_common")->size({0.16f, 0.36f});
    go.AddComponent<CircleCollider2D>(0.08f);
    auto* b = go.AddComponent<StraightBullet>();
    b->basicMoveSpeed = 9.f;
    b->basicMaxFlytime = 0.9f;
    b->BasicSize({0.16f, 0.36f});
  };
  return t;
}

void Fire(PoolMgr& pools, std::vector<BulletBase*>& volley, Vector2 from, Vector2 to, int count, CharaType owner,
          const BulletBase::TagList& targets) {
  pools.GetBulletsByType(BulletType::普通弹, count, volley);
  float heading = Vector2::SignedAngle(Vector2::up(), to - from);
  for (BulletBase* b : volley) {
    b->transform()->position(from + Random::insideUnitCircle() * 0.2f);
    b->SetDirection(heading + Random::Range(-4.f, 4.f));
    b->gameObject()->SetActive(true);
    b->Init(WeaponType::速射炮, 12.f, owner, targets);
    b->isCritical(Random::value() < 0.1f);
  }
}

int Run() {
  const std::filesystem::path saves = PrepareGameBench("pool-bench", 7);

  World world;
  world.screenSize({1280.f, 720.f});
  DrawList list;
  world.AddModule<RenderSystem>(list);
  GameObject* cam = world.CreateGameObject("camera");
  cam->tag("MainCamera");
  cam->AddComponent<Camera>()->orthographicSize(8.f);
  world.CreateGameObject("TimeSystem")->AddComponent<TimeSystem>();
  std::shared_ptr<RuntimeDataModel> model;
  {
    LogCapture quiet;  // a fresh save folder has no record yet, which the root reports
    model = CVgame::Interface().GetModel<RuntimeDataModel>();
  }
  model->PlayerMaxHP.Value(1 << 30);
  model->PlayerHP.Value(1 << 30);

  TemplateLibrary library;
  WeaponTemplates::Load(library, Assets::Path("templates"));
  library.Add(FlyingBulletTemplate(library));
  PoolTemplateNames names;
  names.commonBullet = "bench_bullet";
  PoolMgr& pools = *world.CreateGameObject("pools")->AddComponent<PoolMgr>(library, names);

  Target* ship = MakeCharacter(world, "player", CollisionLayers::kPlayer, {0, 0});
  std::vector<Target*> enemies;
  for (int i = 0; i < kEnemies; ++i)
    enemies.push_back(MakeCharacter(world, "enemy", CollisionLayers::kEnemy,
                                    Vector2::FromAngle(360.f * i / kEnemies) * kRingRadius));

  std::vector<BulletBase*> volley;
  volley.reserve(kShipShotsPerFrame);
  auto frame = [&] {
    Vector2 shipAt = ship->transform()->position();
    Fire(pools, volley, shipAt, enemies[Random::Range(0, kEnemies)]->transform()->position(), kShipShotsPerFrame,
         CharaType::player, BulletBase::TagOnlyEnemy);
    for (int i = 0; i < kEnemyShotsPerFrame; ++i) {
      Target* shooter = enemies[Random::Range(0, kEnemies)];
      Fire(pools, volley, shooter->transform()->position(), shipAt, 1, CharaType::enemy, BulletBase::TagOnlyPlayer);
    }
    world.Frame(kDt);
  };

  for (int i = 0; i < kWarmupFrames; ++i) frame();
  const long strikesBefore = g_tally.strikes;
  const int goldBefore = model->Gold.Value();
  unsigned long long allocations = 0, outsideGrowth = 0;
  std::size_t grown = 0;
  int growthFrames = 0;
  for (int i = 0; i < kMeasuredFrames; ++i) {
    const std::size_t made = PooledObjectsMade(pools);
    const unsigned long long before = AllocationCount();
    frame();
    const unsigned long long spent = AllocationCount() - before;
    allocations += spent;
    if (std::size_t now = PooledObjectsMade(pools); now != made) {
      grown += now - made;
      ++growthFrames;
    } else {
      outsideGrowth += spent;
    }
  }

  std::size_t live = 0;
  for (BulletBase* b : world.FindObjectsOfType<BulletBase>()) live += b->gameObject()->activeSelf();
  std::printf("frames %d (after %d warm-up), live bullets %zu, bullets made %zu, strikes %.1f/frame, gold %d\n",
              kMeasuredFrames, kWarmupFrames, live, pools.commonBulletPool->TotalCreated(),
              static_cast<double>(g_tally.strikes - strikesBefore) / kMeasuredFrames, model->Gold.Value() - goldBefore);
  std::printf("heap allocations: %llu (%.3f per frame), %d frames where a pool grew by %zu objects in all\n",
              allocations, static_cast<double>(allocations) / kMeasuredFrames, growthFrames, grown);
  std::printf("heap allocations in frames where no pool grew: %llu (%.3f per frame)\n", outsideGrowth,
              static_cast<double>(outsideGrowth) / kMeasuredFrames);
  FinishGameBench(world, saves);
  return 0;
}

}  // namespace
}  // namespace rift::bench

int main() { return rift::bench::Run(); }
