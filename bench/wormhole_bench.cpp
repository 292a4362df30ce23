// Wormholes under load: hostile bullets stream through one standing wormhole
// of each kind (deflect, rebound, an annihilation pair, a teleport pair)
// while 200 enemies stand in a ring and 5,000 other bullets cross the arena.
//
// What is timed, per physics step of 0.02 s:
//   - the contact step: from just before the contact world's step to just
//     after it (two bench modules placed around it), delivery to every
//     handler included;
//   - the wormhole handling inside it: every call of a wormhole's contact
//     handlers (enter, and the annihilation hole's exit), timed by thin
//     subclasses of the four kinds that the bench plugs into the bullet
//     templates in place of the game's own.
// The goal: wormhole handling at most 10 % of the contact step. A replaced
// operator new counts heap allocations; frames where a pool grew are
// counted apart, as in the pool benchmark.
//
// Two streams: 2,000 hostile bullets a second through the four kinds (500
// into each) and 8,000 (2,000 into each), each run three times, interleaved;
// the goal is read on the middle run of each.
//
// Then one shorter run for each rider an in-level upgrade puts on the holes
// (none, the corrosion given to touched hostile bullets, the critical shot
// queued on the ship per hostile bullet, the rebound hole's attack buff),
// with a stand-in ship and a row of enemies that turned bullets fly into:
// per kind, the heap allocations per effect inside the hole's handling, and
// for the whole step (corrosion lands later, when a bullet hits), outside
// the steps where a pool grew. The goal is 0 everywhere.
// Output, per run:
//   2000 hostile bullets/s through the four kinds (500 into each), 200 enemies, 5000 other bullets (...)
//       contact step 420 us/step median; wormhole handling 20.0 us/step median (4.8 %), ...
//       61.2 handler calls/step (clock overhead of 20 ns a call taken off)
//       heap allocations in steps where no pool grew: 0 (0.000 per step); 0 steps where a pool grew
//   rider corrosion: deflect 0.000, rebound 0.000, annihilate 0.000, teleport 0.000 allocations per effect ...
//   goal: wormhole handling <= 10 % of the contact step,  2000 a second into each kind   met (6.7 %, ...)
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>
#if defined(__x86_64__)
#include <x86intrin.h>
#endif

#include "characters/chara_base.h"
#include "frame/cv_game.h"
#include "frame/run_record.h"
#include "frame/runtime_data_model.h"
#include "frame/time_system.h"
#include "platform/game_object.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/contact_world.h"
#include "platform/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/template.h"
#include "platform/time.h"
#include "platform/world.h"
#include "platform/world_module.h"
#include "weapons/bullet_base.h"
#include "weapons/bullet_kinds.h"
#include "weapons/collision_layers.h"
#include "weapons/pool_mgr.h"
#include "weapons/template_reader.h"
#include "weapons/weapon_templates.h"
#include "wormholes/fan_tan_bullet.h"
#include "wormholes/i_wormhole_ship.h"
#include "wormholes/rao_dong_bullet.h"
#include "wormholes/shun_yi_bullet.h"
#include "wormholes/wormhole_classes.h"
#include "wormholes/yan_mie_bullet.h"

#include "alloc_counter.h"
#include "bench_support.h"

namespace rift::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The handlers are timed by the processor's time-stamp counter where there
// is one: it is read in a few nanoseconds without touching memory, while a
// reading of the system clock goes through a shared page that the handler's
// own cache misses can push out, a cost that would be counted as the
// handler's. The counter's rate is taken against the steady clock at start.
namespace ticks {
#if defined(__x86_64__)
inline std::uint64_t Now() {
  unsigned int core;
  return __rdtscp(&core);  // waits for the instructions before it
}
#else
inline std::uint64_t Now() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count());
}
#endif
double g_secondsPerTick = 1e-9;

void Calibrate() {
  const auto wallStart = Clock::now();
  const std::uint64_t start = Now();
  while (Clock::now() - wallStart < std::chrono::milliseconds(100)) {
  }
  const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
  g_secondsPerTick = wall / static_cast<double>(Now() - start);
}
double Since(std::uint64_t start) { return static_cast<double>(Now() - start) * g_secondsPerTick; }
}  // namespace ticks

constexpr int kEnemies = 200;
constexpr float kRingRadius = 13.f;
constexpr int kOtherBullets = 5000;
constexpr float kOtherLife = 2.f;          // seconds; refilled as they run out
// Hostile bullets a second into the wormholes: 2,000 in all, a quarter into
// each kind; then a heavier run with 2,000 into each kind.
constexpr int kStreamsPerSecond[] = {2000, 8000};
constexpr float kStep = 0.02f;
constexpr int kWarmupSteps = 1500;
constexpr int kMeasuredSteps = 3000;

double g_wormholeSeconds = 0.0;  // time inside wormhole handlers this step
long long g_handlerCalls = 0;     // calls of wormhole handlers, all steps
int g_callsThisStep = 0;

// The four kinds, in the order the bench stands them.
enum Kind { kDeflect, kRebound, kAnnihilate, kTeleport, kKinds };
constexpr const char* kKindNames[kKinds] = {"deflect", "rebound", "annihilate", "teleport"};
// Per kind: effects (the kind's Active said it acted) and heap allocations
// inside the hole's handlers.
std::array<long long, kKinds> g_effects{};
std::array<unsigned long long, kKinds> g_handlerAllocations{};
bool g_counting = false;  // set while the measured steps run
// Per kind, over the measured steps: time in the handlers and their calls.
std::array<double, kKinds> g_kindSeconds{};
std::array<long long, kKinds> g_kindCalls{};

// Adds one timed handler call of `kind`.
void NoteCall(Kind kind, std::uint64_t start, unsigned long long allocationsBefore) {
  const double spent = ticks::Since(start);
  ++g_handlerCalls;
  ++g_callsThisStep;
  g_wormholeSeconds += spent;
  if (!g_counting) return;
  g_handlerAllocations[kind] += AllocationCount() - allocationsBefore;
  g_kindSeconds[kind] += spent;
  ++g_kindCalls[kind];
}

// The game's kinds with their contact handlers timed.
template <class Base, Kind kKind>
class Timed : public Base {
 public:
  bool Active(Collider2D* collision) override {
    const bool acted = Base::Active(collision);
    if (acted && g_counting) ++g_effects[kKind];
    return acted;
  }

 protected:
  void OnTriggerEnter2D(Collider2D* other) override {
    const auto allocations = AllocationCount();
    const auto start = ticks::Now();
    Base::OnTriggerEnter2D(other);
    NoteCall(kKind, start, allocations);
  }
};
class TimedYanMie : public Timed<YanMieBullet, kAnnihilate> {
 protected:
  void OnTriggerExit2D(Collider2D* other) override {
    const auto allocations = AllocationCount();
    const auto start = ticks::Now();
    YanMieBullet::OnTriggerExit2D(other);
    NoteCall(kAnnihilate, start, allocations);
  }
};

BulletBase* AddTimedWormhole(GameObject& object, BulletType type, const TemplateReader&) {
  switch (type) {
    case BulletType::扰动: return object.AddComponent<Timed<RaoDongBullet, kDeflect>>();
    case BulletType::反弹: return object.AddComponent<Timed<FanTanBullet, kRebound>>();
    case BulletType::消除: return object.AddComponent<TimedYanMie>();
    case BulletType::瞬移: return object.AddComponent<Timed<ShunYiBullet, kTeleport>>();
    default: return nullptr;
  }
}

// Stamps the moments just before and just after the contact world's step.
struct StepClock : WorldModule {
  explicit StepClock(Clock::time_point& at) : stamp(at) {}
  void OnPhysicsStep(World&, float) override { stamp = Clock::now(); }
  Clock::time_point& stamp;
};

class Target : public CharaBase {
 public:
  void Heal(int) override {}
  void ChangeHP(IBullet&) override {}
};

// The ship the riders that reward the player need.
class ShipStandIn : public Target, public IWormholeShip {
 public:
  CharaBase& ShipCharacter() override { return *this; }
  float WormholeChargePerEffect() const override { return 0.f; }
  void MainWeaponUsable(bool) override {}
  static inline ShipStandIn* current = nullptr;
};

// The riders an in-level upgrade can put on a hole, one per rider run.
enum class Rider { none, corrosion, queuedCritical, reboundAttack };
struct RiderRun {
  Rider rider;
  const char* name;
};
constexpr RiderRun kRiderRuns[] = {{Rider::none, "none"},
                                   {Rider::corrosion, "corrosion on touched hostile bullets"},
                                   {Rider::queuedCritical, "critical shot queued per hostile bullet"},
                                   {Rider::reboundAttack, "rebound hole's attack buff"}};
constexpr int kRiderWarmupSteps = 600;
constexpr int kRiderMeasuredSteps = 1000;

void GiveRider(WormholeBulletBase& hole, Rider rider) {
  switch (rider) {
    case Rider::none: break;
    case Rider::corrosion: hole.WormholeFirstFewExtraFuShi = 1 << 30; break;
    case Rider::queuedCritical: hole.Wh_EffectCriticalDuration = 1.f; break;
    case Rider::reboundAttack:
      if (auto* rebound = dynamic_cast<FanTanBullet*>(&hole)) rebound->PlayerAtkUpBuffV = 0.1f;
      break;
  }
}

class Straight : public BulletBase {
 protected:
  void Move() override { MoveForward(); }
};

// A stream: where it starts, its heading, the phase of its beat.
struct Stream {
  Vector2 from;
  float heading;
};

BulletBase* Take(PoolMgr& pools, std::vector<BulletBase*>& scratch) {
  pools.GetBulletsByType(BulletType::普通弹, 1, scratch);
  return scratch[0];
}

void Launch(BulletBase* b, Vector2 at, float heading, float speed, float life, CharaType owner,
            const BulletBase::TagList& targets) {
  b->transform()->position(at);
  b->SetDirection(heading);
  b->gameObject()->SetActive(true);
  b->basicMaxFlytime = life;
  b->MaxFlyTimeScale(1.f);
  b->moveSpeedScale = speed / b->basicMoveSpeed;
  b->Init(WeaponType::速射炮, 10.f, owner, targets);
}

template <class Kind>
Kind* Stand(PoolMgr& pools, BulletType type, Vector2 at, float heading) {
  BulletBase* b = pools.GetBulletsByType(type, 1)[0];
  b->transform()->position(at);
  b->SetDirection(heading);
  b->gameObject()->SetActive(true);
  b->moveSpeedScale = 0.f;
  b->basicMaxFlytime = WormholeBulletBase::kInfinity;
  b->Init(WeaponType::无, 0.f, CharaType::player,
          type == BulletType::瞬移 ? BulletBase::TagBulletEnemyPlayer : BulletBase::TagOnlyBullet);
  auto* w = dynamic_cast<Kind*>(b);
  w->isEffectedBulletHurtEnemy = true;
  return w;
}

// What one timed call costs the clock itself (two readings), so it can be
// taken off: the median of many empty timings.
double ClockOverhead() {
  std::vector<double> samples(20000);
  for (double& d : samples) {
    const auto start = ticks::Now();
    d = ticks::Since(start);
  }
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Adds the stand-in ship below the holes and a row of enemies above them,
// where the bullets the holes turn fly into.
void AddRiderTargets(World& world) {
  GameObject* ship = world.CreateGameObject("ship");
  ship->tag("Player");
  ship->transform()->position({0.f, -10.f});
  ShipStandIn::current = ship->AddComponent<ShipStandIn>();
  IWormholeShip::PlugIn([]() -> IWormholeShip* { return ShipStandIn::current; });
  for (int i = 0; i < 9; ++i) {
    GameObject* go = world.CreateGameObject("enemy");
    go->tag("enemy");
    go->layer(CollisionLayers::kEnemy);
    go->transform()->position({-8.f + 2.f * static_cast<float>(i), 3.f});
    go->AddComponent<CircleCollider2D>(0.45f);
    go->AddComponent<Target>();
  }
}

// Returns the most allocations per effect inside any kind's handling.
double PrintRiderLine(const RiderRun& rider, unsigned long long stepAllocations, int growthSteps) {
  long long effects = 0;
  double worst = 0.0;
  std::printf("rider %-40s", rider.name);
  for (int k = 0; k < kKinds; ++k) {
    effects += g_effects[k];
    const double perEffect =
        g_effects[k] ? static_cast<double>(g_handlerAllocations[k]) / static_cast<double>(g_effects[k]) : 0.0;
    worst = std::max(worst, perEffect);
    std::printf(" %s %.3f", kKindNames[k], perEffect);
  }
  std::printf(" allocations per effect in the handling (%lld effects); whole steps %.3f per effect (%d steps of pool "
              "growth left out)\n",
              effects, effects ? static_cast<double>(stepAllocations) / static_cast<double>(effects) : 0.0,
              growthSteps);
  return worst;
}

// One run; returns the wormhole handling's share of the contact step (the
// ratio of their medians). With a rider, a shorter run that only counts
// allocations and returns the worst allocations per effect of any kind.
double Run(int streamPerSecond, double clockOverhead, const RiderRun* rider = nullptr) {
  const std::filesystem::path saves = PrepareGameBench("wormhole-bench", 11);
  PlugInWormholeClasses(&AddTimedWormhole);
  g_handlerCalls = 0;

  World world;
  Clock::time_point before{}, after{};
  world.AddModule<StepClock>(before);
  ContactWorld::Of(world);
  world.AddModule<StepClock>(after);
  world.CreateGameObject("TimeSystem")->AddComponent<TimeSystem>();
  {
    LogCapture quiet;  // a fresh save folder has no record yet, which the root reports
    CVgame::Interface().GetModel<RuntimeDataModel>();
  }
  TemplateLibrary library;
  WeaponTemplates::Load(library, Assets::Path("templates"));
  PoolMgr& pools = *world.CreateGameObject("pools")->AddComponent<PoolMgr>(library);
  world.Frame(kStep);  // the pools are built

  for (int i = 0; i < kEnemies; ++i) {
    GameObject* go = world.CreateGameObject("enemy");
    go->tag("enemy");
    go->layer(CollisionLayers::kEnemy);
    go->transform()->position(Vector2::FromAngle(360.f * i / kEnemies) * kRingRadius);
    go->AddComponent<SpriteRenderer>("enemy")->size({0.9f, 0.9f});
    go->AddComponent<CircleCollider2D>(0.45f);
    go->AddComponent<Target>();
  }
  // Four columns, one hole of each kind (the pairs' holes side by side), all
  // fed from above.
  WormholeBulletBase* holes[] = {Stand<RaoDongBullet>(pools, BulletType::扰动, {-6.f, 0.f}, 0.f),
                                 Stand<FanTanBullet>(pools, BulletType::反弹, {-2.f, 0.f}, 0.f),
                                 Stand<YanMieBullet>(pools, BulletType::消除, {1.5f, 0.f}, 0.f),
                                 Stand<YanMieBullet>(pools, BulletType::消除, {2.5f, 0.f}, 0.f),
                                 Stand<ShunYiBullet>(pools, BulletType::瞬移, {6.f, 0.f}, 0.f),
                                 Stand<ShunYiBullet>(pools, BulletType::瞬移, {6.f, -6.f}, 0.f)};
  dynamic_cast<YanMieBullet*>(holes[2])->Connected(dynamic_cast<YanMieBullet*>(holes[3]));
  dynamic_cast<ShunYiBullet*>(holes[4])->Connected(dynamic_cast<ShunYiBullet*>(holes[5]));
  if (rider) {
    AddRiderTargets(world);
    for (WormholeBulletBase* hole : holes) GiveRider(*hole, rider->rider);
  }
  const Stream streams[] = {{{-6.f, 5.f}, 180.f}, {{-2.f, 5.f}, 180.f}, {{1.5f, 5.f}, 180.f},
                            {{2.5f, 5.f}, 180.f}, {{6.f, 5.f}, 180.f}};
  // The pair's two columns share one kind's stream.
  const float perStep[] = {1.f, 1.f, 0.5f, 0.5f, 1.f};

  std::vector<BulletBase*> scratch;
  scratch.reserve(4);
  // Per kind; the pair's two columns share their kind's share.
  const float streamPerStep = streamPerSecond / 4.f * kStep;
  const float otherPerStep = kOtherBullets / kOtherLife * kStep;
  float owed[5] = {}, otherOwed = 0.f;
  auto step = [&] {
    for (int s = 0; s < 5; ++s) {
      owed[s] += streamPerStep * perStep[s];
      for (; owed[s] >= 1.f; owed[s] -= 1.f)
        Launch(Take(pools, scratch), streams[s].from + Vector2{Random::Range(-0.3f, 0.3f), 0.f},
               streams[s].heading, 8.f, 1.5f, CharaType::enemy, BulletBase::TagOnlyPlayer);
    }
    for (otherOwed += otherPerStep; otherOwed >= 1.f; otherOwed -= 1.f) {
      const Vector2 at{Random::Range(-14.f, 14.f), Random::Range(-14.f, -6.f)};
      const bool mine = Random::value() < 0.5f;
      Launch(Take(pools, scratch), at, Random::Range(0.f, 360.f), 6.f, kOtherLife,
             mine ? CharaType::player : CharaType::enemy, mine ? BulletBase::TagOnlyEnemy : BulletBase::TagOnlyPlayer);
    }
    g_wormholeSeconds = 0.0;
    g_callsThisStep = 0;
    world.Frame(kStep);
    g_wormholeSeconds = std::max(0.0, g_wormholeSeconds - g_callsThisStep * clockOverhead);
  };

  const int warmupSteps = rider ? kRiderWarmupSteps : kWarmupSteps;
  const int measuredSteps = rider ? kRiderMeasuredSteps : kMeasuredSteps;
  for (int i = 0; i < warmupSteps; ++i) step();
  g_effects.fill(0);
  g_handlerAllocations.fill(0);
  g_kindSeconds.fill(0);
  g_kindCalls.fill(0);
  std::vector<double> contact, wormhole;
  contact.reserve(static_cast<std::size_t>(measuredSteps));
  wormhole.reserve(static_cast<std::size_t>(measuredSteps));
  const long long effectsBefore = RunRecord::Latest().wormholeEffects;
  const long long callsBefore = g_handlerCalls;
  unsigned long long outsideGrowth = 0;
  int growthSteps = 0;
  for (int i = 0; i < measuredSteps; ++i) {
    const std::size_t made = PooledObjectsMade(pools);
    const auto allocations = AllocationCount();
    const auto handlerAllocations = g_handlerAllocations;
    g_counting = true;
    step();
    g_counting = false;
    const auto spent = AllocationCount() - allocations;
    if (PooledObjectsMade(pools) != made) {
      ++growthSteps;
      // A pool growing inside a hole's handling is how pools grow, not a rider.
      g_handlerAllocations = handlerAllocations;
    } else {
      outsideGrowth += spent;
    }
    contact.push_back(std::chrono::duration<double>(after - before).count() * 1e6);
    wormhole.push_back(g_wormholeSeconds * 1e6);
  }

  if (rider) {
    const double worst = PrintRiderLine(*rider, outsideGrowth, growthSteps);
    ShipStandIn::current = nullptr;
    FinishGameBench(world, saves);
    return worst;
  }
  std::size_t live = 0;
  for (BulletBase* b : world.FindObjectsOfType<BulletBase>()) live += b->gameObject()->activeSelf();
  const double c = Median(contact), w = Median(wormhole);
  double wSum = 0, cSum = 0;
  for (int i = 0; i < measuredSteps; ++i) {
    wSum += wormhole[i];
    cSum += contact[i];
  }
  std::printf("%d hostile bullets/s through the four kinds (%d into each), %d enemies, %d other bullets "
              "(live bullets %zu)\n",
              streamPerSecond, streamPerSecond / 4, kEnemies, kOtherBullets, live);
  std::printf("    contact step %.0f us/step median; wormhole handling %.1f us/step median (%.1f %%), "
              "mean %.1f of %.0f us (%.1f %%); %.1f effects/step\n",
              c, w, 100.0 * w / c, wSum / kMeasuredSteps, cSum / kMeasuredSteps, 100.0 * wSum / cSum,
              static_cast<double>(RunRecord::Latest().wormholeEffects - effectsBefore) / kMeasuredSteps);
  std::printf("    %.1f handler calls/step (clock overhead of %.0f ns a call taken off)\n",
              static_cast<double>(g_handlerCalls - callsBefore) / kMeasuredSteps, clockOverhead * 1e9);
  std::printf("    per kind, us per step (calls per step):");
  for (int k = 0; k < kKinds; ++k)
    std::printf(" %s %.1f (%.1f)", kKindNames[k],
                std::max(0.0, g_kindSeconds[k] - g_kindCalls[k] * clockOverhead) * 1e6 / measuredSteps,
                static_cast<double>(g_kindCalls[k]) / measuredSteps);
  std::printf("\n");
  std::printf("    heap allocations in steps where no pool grew: %llu (%.3f per step); %d steps where a pool grew\n",
              outsideGrowth, static_cast<double>(outsideGrowth) / kMeasuredSteps, growthSteps);
  FinishGameBench(world, saves);
  return w / c;
}

}  // namespace
}  // namespace rift::bench

int main() {
  using namespace rift::bench;
  ticks::Calibrate();
  const double overhead = ClockOverhead();
  // Three runs of each stream, interleaved, so a slow spell on a shared
  // machine falls on one run of each rather than all of one: the goals are
  // read on the middle run.
  constexpr int kRounds = 3;
  std::vector<double> shares[std::size(kStreamsPerSecond)];
  for (int round = 0; round < kRounds; ++round)
    for (std::size_t i = 0; i < std::size(kStreamsPerSecond); ++i)
      shares[i].push_back(Run(kStreamsPerSecond[i], overhead));
  double worstRider = 0.0;
  for (const RiderRun& rider : kRiderRuns) worstRider = std::max(worstRider, Run(2000, overhead, &rider));
  for (std::size_t i = 0; i < std::size(kStreamsPerSecond); ++i) {
    const double middle = Median(shares[i]);
    std::printf("goal: wormhole handling <= 10 %% of the contact step, %5d a second into each kind   %s (%.1f %%, "
                "runs %.1f / %.1f / %.1f %%)\n",
                kStreamsPerSecond[i] / kKinds, middle <= 0.1 ? "met" : "NOT met", 100.0 * middle,
                100.0 * shares[i][0], 100.0 * shares[i][1], 100.0 * shares[i][2]);
  }
  std::printf("goal: no heap allocation per effect from any rider, inside any kind's handling       %s (%.3f)\n",
              worstRider == 0.0 ? "met" : "NOT met", worstRider);
  return 0;
}
