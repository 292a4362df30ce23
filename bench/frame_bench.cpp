// A whole combat frame as a phone pays for it: the real play scene (ship,
// pools, obstacles, level manager, HUD) with 100 enemies built from their
// templates, fighting with their own weapons, the ship firing every weapon
// of the table in turn, pickups dropping, and the bullet count held at 500,
// 2,000, 5,000, 10,000 and 20,000 live bullets. The held bullets are dressed
// as the weapons dress them: a third are the ship's, in their own look, and
// the rest hostile, in the hostile look and colour. Every frame runs the
// engine's whole loop on one core: updates, physics steps with contacts,
// late update, and building the draw list (only the back-end's present is
// left out).
//
// Each size runs three times, interleaved with the others, and the goals are
// judged on the middle run. The 2,000-bullet fight also runs with 20,000
// inactive objects waiting in the pools, which a frame must not pay for. A
// replaced operator new counts heap allocations per frame once the fight is
// warm.
//
// With `--window`, the 2,000- and 5,000-bullet fights are also presented in
// a real window, each frame's draw list handed to the window back-end, and
// it prints the frames a second and the 99th percentile of the gap between
// presents (under Xvfb that is software GL: `xvfb-run -s "-screen 0
// 1280x720x24" build/bench/bench_frame_bench --window`, with the window
// module found through LD_LIBRARY_PATH=build). A size alone, for a
// profiler: `bench_frame_bench 5000`.
//
// Output, one line per run, then the middle of the three for each size, then
// the goals:
//   bullets  2000 idle     0: median 0.412 ms  p99 0.520 ms  206 ns/bullet  updates 12% physics 35% ...
//   goal: 2,000 bullets + 100 enemies <= 0.5 ms median ........ met (0.412 ms)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "combat/enemy_base.h"
#include "combat/player.h"
#include "frame/cv_game.h"
#include "frame/game_boot.h"
#include "frame/player_data.h"
#include "frame/runtime_data_model.h"
#include "frame/tables/game_tables.h"
#include "frame/time_system.h"
#include "levels/level_mgr.h"
#include "levels/play_templates.h"
#include "platform/audio/audio_kit.h"
#include "platform/draw_list.h"
#include "platform/game_object.h"
#include "platform/headless/headless_backend.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render/render_system.h"
#include "platform/tween/tween.h"
#include "platform/window_backend.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"
#include "ui/endless_game_scene.h"
#include "weapons/bullet_base.h"
#include "weapons/player_weapon.h"
#include "weapons/pool_mgr.h"

#include "alloc_counter.h"
#include "bench_support.h"

namespace rift::bench {
namespace {

constexpr int kEnemies = 100;
// Long enough for every weapon row to be equipped once and every pool to
// reach the fight's size.
constexpr int kWarmupFrames = 900;
constexpr int kMeasuredFrames = 600;
constexpr int kJudgedRuns = 3;
constexpr int kSizes[] = {500, 2000, 5000, 10000, 20000};
constexpr int kSizeCount = static_cast<int>(std::size(kSizes));
// Index of the size the idle pool's cost is judged at.
constexpr int kIdleJudged = 1;
constexpr float kDt = 1.f / 60.f;
constexpr int kIdlePooled = 20000;

using Clock = std::chrono::steady_clock;

// The frame's parts as the profile names them, grouped as a reader of the
// frame thinks of it: updates (with delayed calls, tweens and the modules'
// after-update work), physics with contacts, late update, the draw list, and
// the rest (input, starts, destroys).
struct PhaseGroup {
  const char* name;
  std::initializer_list<int> phases;
};
const PhaseGroup kGroups[] = {
    {"updates", {3, 4}}, {"physics+contacts", {2}}, {"late", {5}}, {"draw list", {7}}, {"other", {0, 1, 6}}};
constexpr int kGroupCount = static_cast<int>(std::size(kGroups));

struct RunResult {
  double medianMs = 0, p99Ms = 0;
  double shares[kGroupCount] = {};
  double allocsPerFrame = 0;  // in frames where no pool grew
  int growthFrames = 0;
  std::size_t liveAtEnd = 0;
};

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

// The fight: a fresh world with the real play scene, enemies placed in a
// ring around the ship and locked so the count holds.
class Fight {
 public:
  Fight() : backend_({1280.f, 720.f}) {
    world_.screenSize({1280.f, 720.f});
    RenderSystem* render = &world_.AddModule<RenderSystem>(list_);
    world_.AddModule<UiSystem>(render);
    TweenSystem::Of(world_);
    world_.AddModule<AudioKit>(backend_.audio(), nullptr);
    world_.CreateGameObject("TimeSystem")->AddComponent<TimeSystem>();
    AddHomeSceneObjects(world_);
    {
      LogCapture quiet;  // a fresh save folder has no record yet, which the root reports
      // A returning player: the first-play guide, which stops the clock, stays closed.
      CVgame::Interface().GetModel<PlayerData>()->isShowXinShouYinD = true;
    }
    world_.RegisterScene("endlessGame", BuildEndlessGameScene);
    world_.LoadScene("endlessGame");
    for (int i = 0; i < 3; ++i) world_.Frame(kDt);
    // The level manager's own waves would change the enemy count: the bench
    // places its enemies itself.
    if (LevelMgr* levels = LevelMgr::Instance()) levels->gameObject()->SetActive(false);
    model_ = CVgame::Interface().GetModel<RuntimeDataModel>();
    model_->PlayerMaxHP.Value(1 << 30);
    model_->PlayerHP.Value(1 << 30);
    pools_ = PoolMgr::Instance();
    ship_ = Player::instance.get();
    PlaceEnemies();
  }

  ~Fight() { world_.Shutdown(); }

  // Leaves `count` inactive bullets waiting in the pool of ordinary bullets.
  void FillIdlePool(int count) {
    pools_->GetBulletsByType(BulletType::普通弹, count, volley_);
    for (BulletBase* b : volley_) b->gameObject()->SetActive(true);
    for (BulletBase* b : volley_) b->gameObject()->SetActive(false);
  }

  // Fires until `target` bullets fly: the ship's volleys at the enemies and
  // the enemies' shots at the ship, each lasting a few seconds.
  void TopUp(std::size_t target) {
    std::erase_if(live_, [](const Handle<BulletBase>& h) {
      BulletBase* b = h.get();
      return !b || !b->gameObject()->activeSelf();
    });
    const Vector2 shipAt = ship_->transform()->position();
    while (live_.size() < target) {
      const bool fromShip = live_.size() % 3 == 0;
      EnemyBase* enemy = enemies_[static_cast<std::size_t>(Random::Range(0, kEnemies))].get();
      if (!enemy) break;
      const Vector2 enemyAt = enemy->transform()->position();
      const Vector2 from = fromShip ? shipAt : enemyAt;
      const Vector2 to = fromShip ? enemyAt : shipAt;
      pools_->GetBulletsByType(BulletType::普通弹, 1, volley_);
      BulletBase* b = volley_[0];
      b->transform()->position(from + Random::insideUnitCircle() * 0.5f);
      b->SetDirection(Vector2::SignedAngle(Vector2::up(), to - from) + Random::Range(-30.f, 30.f));
      b->gameObject()->SetActive(true);
      b->Init(WeaponType::速射炮, 1.f, fromShip ? CharaType::player : CharaType::enemy,
              fromShip ? BulletBase::TagOnlyEnemy : BulletBase::TagOnlyPlayer);
      // Dressed as a weapon dresses its shot: the ship's in their own look,
      // the enemies' in the hostile one.
      b->DressForSide(!fromShip, false);
      b->basicMoveSpeed = 2.5f;
      b->basicMaxFlytime = 6.f;
      live_.emplace_back(b);
    }
  }

  // The ship fires its three slots in turn as a player does, re-equipping
  // every few frames through every row of the table so each weapon's paths
  // are taken.
  void Rearm(int frame) {
    if (frame % 10 == 0) EquipNextWeapon();
  }
  void ShipFires(int frame) {
    model_->PlayerEP.Value(static_cast<float>(model_->PlayerMaxEP.Value()));
    model_->PlayerFinalWeaponCharge.Value(100.f);
    static constexpr PlayerWeaponType kSlots[] = {PlayerWeaponType::主武器, PlayerWeaponType::特殊武器,
                                                  PlayerWeaponType::虫洞武器};
    ship_->TouchInput(kSlots[frame % 3]);
  }

  World& world() { return world_; }
  const DrawList& drawList() const { return list_; }
  std::size_t live() const { return live_.size(); }

 private:
  void PlaceEnemies() {
    const Vector2 centre = ship_->transform()->position();
    for (int i = 0; i < kEnemies; ++i) {
      const int kind = i % std::max<int>(1, static_cast<int>(pools_->allEnemys.size()));
      const Vector2 at = centre + Vector2::FromAngle(360.f * static_cast<float>(i) / kEnemies) * (4.f + static_cast<float>(i % 5));
      for (GameObject* go : pools_->GetEnemysByID(kind, 1)) {
        go->transform()->position(at);
        if (auto* enemy = go->GetComponent<EnemyBase>()) {
          enemy->isLockHP = true;
          enemies_.emplace_back(enemy);
        }
      }
    }
  }

  // Each row goes into the slot it names, so all three slots cycle.
  void EquipNextWeapon() {
    const auto& rows = BootTables()->WeaponConfigFile.allWeaponCfgs;
    for (std::size_t tries = 0; tries < rows.size(); ++tries) {
      const WeaponConfigInfo& row = rows[weaponCursor_++ % rows.size()];
      if (!row.备注.empty()) continue;
      ship_->EquipWeapon(&row);
      return;
    }
  }

  HeadlessBackend backend_;
  DrawList list_;
  World world_;
  std::shared_ptr<RuntimeDataModel> model_;
  PoolMgr* pools_ = nullptr;
  Player* ship_ = nullptr;
  std::vector<Handle<EnemyBase>> enemies_;
  std::vector<Handle<BulletBase>> live_;
  std::vector<BulletBase*> volley_;
  std::size_t weaponCursor_ = 0;
};

RunResult RunSize(int bullets, int idle) {
  const std::filesystem::path saves = PrepareGameBench("frame-bench", 11);
  RunResult result;
  {
    Fight fight;
    if (idle) fight.FillIdlePool(idle);
    World& world = fight.world();
    for (int f = 0; f < kWarmupFrames; ++f) {
      fight.TopUp(static_cast<std::size_t>(bullets));
      fight.Rearm(f);
      fight.ShipFires(f);
      world.Frame(kDt);
    }
    std::vector<double> times;
    times.reserve(kMeasuredFrames);
    World::FrameProfile total;
    std::uint64_t allocations = 0;
    int growthFrames = 0;
    world.profile(&total);
    for (int f = 0; f < kMeasuredFrames; ++f) {
      fight.TopUp(static_cast<std::size_t>(bullets));
      fight.Rearm(kWarmupFrames + f);  // equipping builds a weapon: not combat
      const std::size_t made = PooledObjectsMade(*PoolMgr::Instance());
      const std::uint64_t before = AllocationCount();
      fight.ShipFires(kWarmupFrames + f);
      const auto t0 = Clock::now();
      world.Frame(kDt);
      const auto t1 = Clock::now();
      // A pool reaching a new peak grows by an object: how a pool works, so
      // those frames are left out of the count.
      if (PooledObjectsMade(*PoolMgr::Instance()) == made) allocations += AllocationCount() - before;
      else ++growthFrames;
      times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    world.profile(nullptr);
    double sum = 0;
    for (double s : total.seconds) sum += s;
    for (int g = 0; g < kGroupCount; ++g)
      for (int p : kGroups[g].phases) result.shares[g] += sum > 0 ? total.seconds[p] / sum : 0;
    result.medianMs = Percentile(times, 0.5);
    result.p99Ms = Percentile(times, 0.99);
    result.allocsPerFrame = static_cast<double>(allocations) / (kMeasuredFrames - growthFrames);
    result.growthFrames = growthFrames;
    result.liveAtEnd = fight.live();
  }
  CVgame::Dispose();
  SaveStore::Reset();
  std::filesystem::remove_all(saves);
  return result;
}

void Print(int bullets, int idle, const RunResult& r) {
  std::printf("bullets %5d idle %5d: median %.3f ms  p99 %.3f ms  %4.0f ns/bullet ", bullets, idle, r.medianMs, r.p99Ms,
              1e6 * r.medianMs / bullets);
  for (int g = 0; g < kGroupCount; ++g) std::printf(" %s %.0f%%", kGroups[g].name, 100.0 * r.shares[g]);
  std::printf("  allocs/frame %.3f (%d frames of pool growth left out)  live %zu\n", r.allocsPerFrame,
              r.growthFrames, r.liveAtEnd);
  std::fflush(stdout);
}

void Goal(const char* what, bool met, const std::string& figure) {
  std::printf("goal: %-62s %s (%s)\n", what, met ? "met" : "NOT met", figure.c_str());
}

std::string Figure(const char* format, double v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

// The run whose median is the middle of the three.
const RunResult& Middle(const RunResult (&runs)[kJudgedRuns]) {
  int order[kJudgedRuns] = {0, 1, 2};
  std::sort(std::begin(order), std::end(order), [&](int a, int b) { return runs[a].medianMs < runs[b].medianMs; });
  return runs[order[kJudgedRuns / 2]];
}

// The fight presented in a window: frames a second and the p99 gap between
// presents, after a warm-up.
int RunWindow() {
  constexpr int kWindowWarmup = 300, kWindowFrames = 600;
  WindowOptions options;
  options.title = "frame bench";
  options.width = 1280;
  options.height = 720;
  options.pace = false;
  options.vsync = false;
  std::string error;
  std::unique_ptr<WindowBackend> window = OpenWindowModule(options, error, nullptr);
  if (!window) {
    std::printf("window: %s\n", error.c_str());
    return 1;
  }
  for (int bullets : {2000, 5000}) {
    const std::filesystem::path saves = PrepareGameBench("frame-bench", 11);
    {
      Fight fight;
      InputState input;
      std::vector<double> gaps;
      gaps.reserve(kWindowFrames);
      double first = 0, last = 0;
      for (int f = 0; f < kWindowWarmup + kWindowFrames; ++f) {
        fight.TopUp(static_cast<std::size_t>(bullets));
        fight.Rearm(f);
        fight.ShipFires(f);
        window->PumpEvents(input);
        fight.world().Frame(kDt);
        window->Present(fight.drawList());
        const double now = window->Now();
        if (f > kWindowWarmup) gaps.push_back(now - last);
        if (f == kWindowWarmup) first = now;
        last = now;
      }
      std::printf("window 1280x720, %5d dressed bullets: %.1f fps, frame gap median %.1f ms, p99 %.1f ms (%zu draw calls)\n",
                  bullets, static_cast<double>(gaps.size()) / (last - first), 1e3 * Percentile(gaps, 0.5),
                  1e3 * Percentile(gaps, 0.99), window->stats().drawCalls);
      std::fflush(stdout);
    }
    CVgame::Dispose();
    SaveStore::Reset();
    std::filesystem::remove_all(saves);
  }
  return 0;
}

// One run of one size, for a profiler (`bench_frame_bench 5000`).
int RunOne(int bullets) {
  Log::SetVerbose(false);
  Print(bullets, 0, RunSize(bullets, 0));
  return 0;
}

int Run() {
  Log::SetVerbose(false);
  RunResult plain[kSizeCount][kJudgedRuns], idle[kJudgedRuns];
  for (int r = 0; r < kJudgedRuns; ++r) {
    for (int i = 0; i < kSizeCount; ++i) {
      plain[i][r] = RunSize(kSizes[i], 0);
      Print(kSizes[i], 0, plain[i][r]);
      if (i == kIdleJudged) {
        idle[r] = RunSize(kSizes[i], kIdlePooled);
        Print(kSizes[i], kIdlePooled, idle[r]);
      }
    }
  }
  std::printf("middle of %d runs:\n", kJudgedRuns);
  for (int i = 0; i < kSizeCount; ++i) Print(kSizes[i], 0, Middle(plain[i]));
  Print(kSizes[kIdleJudged], kIdlePooled, Middle(idle));

  auto middleMs = [&](int i) { return Middle(plain[i]).medianMs; };
  auto nsPerBullet = [&](int i) { return 1e6 * middleMs(i) / kSizes[i]; };
  double worstAllocs = 0;
  for (int i = 0; i < kSizeCount; ++i)
    for (const RunResult& r : plain[i]) worstAllocs = std::max(worstAllocs, r.allocsPerFrame);
  for (const RunResult& r : idle) worstAllocs = std::max(worstAllocs, r.allocsPerFrame);
  const double idleCost = Middle(idle).medianMs / middleMs(kIdleJudged) - 1.0;
  const double growth = nsPerBullet(4) / nsPerBullet(1);
  Goal("2,000 bullets + 100 enemies <= 0.5 ms median", middleMs(1) <= 0.5, Figure("%.3f ms", middleMs(1)));
  Goal("5,000 bullets + 100 enemies <= 1.0 ms median", middleMs(2) <= 1.0, Figure("%.3f ms", middleMs(2)));
  Goal("20,000 bullets + 100 enemies <= 5 ms median", middleMs(4) <= 5.0, Figure("%.3f ms", middleMs(4)));
  Goal("cost per bullet grows at most 1.5x from 2,000 to 20,000", growth <= 1.5,
       Figure("%.2fx", growth) + ", " + Figure("%.0f", nsPerBullet(1)) + " -> " + Figure("%.0f ns", nsPerBullet(4)));
  Goal("20,000 idle pooled objects add under 5 % (2,000 bullets)", idleCost < 0.05,
       Figure("%+.1f %%", 100.0 * idleCost));
  Goal("no heap allocation per frame in steady combat", worstAllocs == 0.0, Figure("%.3f per frame", worstAllocs));
  return 0;
}

}  // namespace
}  // namespace rift::bench

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--window") return rift::bench::RunWindow();
  if (argc > 1) return rift::bench::RunOne(std::atoi(argv[1]));
  return rift::bench::Run();
}
