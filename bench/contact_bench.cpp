// Trigger contacts: our contact world against Box2D 2.4 used as a
// sensor-only contact engine, on the same trajectories, side by side in one
// run. Checks that both report the same begin, stay and end pairs every
// step, and counts heap allocations in our steady-state steps.
//
// Output, one line per workload and size:
//   (a) 5000 bullets: riftshot 120 us/step, box2d 900 us/step, ratio 7.5
// followed by an indented line of details (p99, events, allocations).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif
#include <thread>

#include "alloc_counter.h"
#include "contact_engines.h"
#include "contact_scenarios.h"

namespace rift::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(std::min<double>(static_cast<double>(v.size() - 1), q * static_cast<double>(v.size() - 1) + 0.5));
  return v[i];
}

int CoreCount() {
#if defined(__linux__)
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof(set), &set) == 0) return CPU_COUNT(&set);
#endif
  return static_cast<int>(std::thread::hardware_concurrency());
}

// Signed gap between two entities' shapes at the given positions; near zero
// means the pair is on the edge of touching, where the two engines' float
// arithmetic may round differently.
double Gap(const Entity& a, Vector2 pa, const Entity& b, Vector2 pb) {
  if (a.box && b.box) return 1e9;  // never paired here (zones ignore zones)
  if (a.box) return Gap(b, pb, a, pa);
  if (!b.box) return std::hypot(double(pa.x) - pb.x, double(pa.y) - pb.y) - a.radius - b.radius;
  const double r = b.degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
  const double dx = double(pa.x) - pb.x, dy = double(pa.y) - pb.y;
  const double lx = std::fabs(c * dx + s * dy) - b.width * 0.5, ly = std::fabs(-s * dx + c * dy) - b.height * 0.5;
  const double outside = std::hypot(std::max(lx, 0.0), std::max(ly, 0.0));
  return outside + std::min(std::max(lx, ly), 0.0) - a.radius;
}

// Compares one step of both engines' events.
class Checker {
 public:
  explicit Checker(const Scenario& s) : scenario_(s) {}

  void Check(int step, StepEvents ours, StepEvents ref) {
    ++steps_;
    for (auto* v : {&ours.begin, &ours.stay, &ours.end, &ref.begin, &ref.stay, &ref.end}) std::sort(v->begin(), v->end());
    // Box2D's contact walk lists every touching pair; the new ones are begins.
    std::vector<std::uint64_t> refStay;
    std::set_difference(ref.stay.begin(), ref.stay.end(), ref.begin.begin(), ref.begin.end(), std::back_inserter(refStay));
    events_[0] += ours.begin.size();
    events_[1] += ours.stay.size();
    events_[2] += ours.end.size();
    Compare(step, "begin", ours.begin, ref.begin);
    Compare(step, "stay", ours.stay, refStay);
    Compare(step, "end", ours.end, ref.end);
  }

  bool identical() const { return faults_ == 0; }
  long ties() const { return ties_; }
  double widestTie() const { return widestTie_; }
  long faults() const { return faults_; }
  int steps() const { return steps_; }
  double PerStep(int kind) const { return steps_ ? static_cast<double>(events_[kind]) / steps_ : 0.0; }

 private:
  void Compare(int step, const char* kind, const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
    if (a == b) return;
    std::vector<std::uint64_t> diff;
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(diff));
    for (std::uint64_t key : diff) {
      const auto lo = static_cast<std::size_t>(key >> 32), hi = static_cast<std::size_t>(key & 0xFFFFFFFFu);
      // A pair within rounding of touching, now or one step ago (which
      // decides begin against stay), is a tie, not a fault.
      double gap = 1e9;
      for (int s : {step, step - 1}) {
        if (s < 0) continue;
        scenario_.Positions(s, at_);
        gap = std::min(gap, std::fabs(Gap(scenario_.entities[lo], at_[lo], scenario_.entities[hi], at_[hi])));
      }
      if (gap < kTieGap) {
        ++ties_;
        widestTie_ = std::max(widestTie_, gap);
        continue;
      }
      if (faults_++ < 5)
        std::printf("    MISMATCH step %d %s pair (%zu, %zu): %s only, gap %.6f\n", step, kind, lo, hi,
                    std::binary_search(a.begin(), a.end(), key) ? "riftshot" : "box2d", gap);
    }
  }

  const Scenario& scenario_;
  std::vector<Vector2> at_;
  // Box2D counts shapes less than 10 x FLT_EPSILON (about 1.2e-6) apart as
  // touching; we count touching exactly. Pairs that close are ties, and the
  // threshold leaves a margin for float rounding and nothing more.
  static constexpr double kTieGap = 1e-5;
  long ties_ = 0, faults_ = 0;
  double widestTie_ = 0.0;
  int steps_ = 0;
  std::size_t events_[3] = {0, 0, 0};
};

struct Result {
  double ours = 0, ref = 0, oursP99 = 0, refP99 = 0;
  double step = 0, stepP99 = 0;  // our contact step alone, without the feeding
  double allocationsPerStep = 0;
  std::uint64_t allocations = 0;
  int measuredSteps = 0;
  bool identical = true;
  long ties = 0;
};

// Warm-up steps run both engines interleaved; then each repeat runs our
// engine for a block of steps, then Box2D for the same block, so neither
// evicts the other's data from the caches between its steps.
Result Run(const Scenario& s) {
  std::vector<Vector2> at;
  s.Positions(0, at);
  RiftshotEngine ours(s, at);
  Box2DEngine ref(s, at);
  Checker checker(s);
  StepEvents a, b;
  // Room for every event a step can bring, so the recording itself never
  // allocates inside the timed region.
  const std::size_t expect = s.entities.size() * 4 + 4096;
  a.Reserve(expect);
  b.Reserve(expect);
  std::vector<StepEvents> block(static_cast<std::size_t>(s.stepsPerRepeat));

  for (int step = 0; step < s.warmupSteps; ++step) {
    s.Positions(step, at);
    a.Clear();
    b.Clear();
    ours.Step(step, at, a);
    ref.Step(step, at, b);
    checker.Check(step, a, b);
  }
  std::vector<double> oursTimes, refTimes, stepTimes;
  Result r;
  for (int rep = 0; rep < s.repeats; ++rep) {
    const int base = s.warmupSteps + rep * s.stepsPerRepeat;
    for (int i = 0; i < s.stepsPerRepeat; ++i) {
      s.Positions(base + i, at);
      // Recorded into one reused buffer, as Box2D's events are, then kept
      // for the check outside the timed region.
      a.Clear();
      const std::uint64_t before = AllocationCount();
      const auto t0 = Clock::now();
      ours.Step(base + i, at, a);
      const auto t1 = Clock::now();
      r.allocations += AllocationCount() - before;
      oursTimes.push_back(Micros(t1 - t0));
      stepTimes.push_back(ours.lastContactStepMicros());
      StepEvents& kept = block[static_cast<std::size_t>(i)];
      kept.begin.assign(a.begin.begin(), a.begin.end());
      kept.stay.assign(a.stay.begin(), a.stay.end());
      kept.end.assign(a.end.begin(), a.end.end());
    }
    for (int i = 0; i < s.stepsPerRepeat; ++i) {
      s.Positions(base + i, at);
      b.Clear();
      const auto t0 = Clock::now();
      ref.Step(base + i, at, b);
      const auto t1 = Clock::now();
      refTimes.push_back(Micros(t1 - t0));
      checker.Check(base + i, block[static_cast<std::size_t>(i)], b);
    }
  }
  r.ours = Percentile(oursTimes, 0.5);
  r.ref = Percentile(refTimes, 0.5);
  r.oursP99 = Percentile(oursTimes, 0.99);
  r.step = Percentile(stepTimes, 0.5);
  r.stepP99 = Percentile(stepTimes, 0.99);
  r.refP99 = Percentile(refTimes, 0.99);
  r.measuredSteps = static_cast<int>(oursTimes.size());
  r.allocationsPerStep = static_cast<double>(r.allocations) / r.measuredSteps;
  r.identical = checker.identical();
  r.ties = checker.ties();

  std::printf("%s: riftshot %.0f us/step, box2d %.0f us/step, ratio %.1f\n", s.label.c_str(), r.ours, r.ref, r.ref / r.ours);
  std::printf("    p99 riftshot %.0f us, box2d %.0f us | per step %.0f begin, %.0f stay, %.0f end | %s over %d steps",
              r.oursP99, r.refP99, checker.PerStep(0), checker.PerStep(1), checker.PerStep(2),
              r.identical ? "same events" : "EVENTS DIFFER", checker.steps());
  if (checker.ties())
    std::printf(" (but %ld pairs within %.1g of touching, where the tests round apart)", checker.ties(), checker.widestTie());
  std::printf(" | riftshot heap allocations %.2f/step (%llu in %d steps)\n", r.allocationsPerStep,
              static_cast<unsigned long long>(r.allocations), r.measuredSteps);
  std::printf("    riftshot contact step alone (sampling to the last handler, without the feeding): %.0f us median, %.0f us p99\n",
              r.step, r.stepP99);
  std::fflush(stdout);
  return r;
}

}  // namespace
}  // namespace rift::bench

int main() {
  using namespace rift::bench;
  std::printf("contact benchmark: riftshot trigger contacts against Box2D %d.%d.%d (sensors only), one thread, %d cores available\n",
              b2_version.major, b2_version.minor, b2_version.revision, CoreCount());
  std::printf("median per step over the measured steps; each step feeds positions, steps and collects events\n");
  bool allSame = true, tenTimes = true, budget = true;
  long ties = 0;
  double lowestRatio = 1e9;
  std::string lowestAt;
  auto account = [&](const Scenario& s, const Result& r, bool counts) {
    allSame = allSame && r.identical;
    ties += r.ties;
    if (!counts) return;
    const double ratio = r.ref / r.ours;
    if (ratio < lowestRatio) lowestRatio = ratio, lowestAt = s.label;
    tenTimes = tenTimes && ratio >= 10.0;
  };

  // Many short repeats rather than a few long ones: on a shared machine a
  // slow spell then falls on a few of our blocks, not on half the steps
  // the median is taken over.
  Result tenThousand;
  for (int bullets : {1000, 5000, 10000, 20000}) {
    const Scenario s = ScenarioBuilder("(a) " + std::to_string(bullets) + " bullets", 100u + static_cast<unsigned>(bullets))
                           .Zones()
                           .Ship()
                           .Enemies(bullets / 50)
                           .Bullets(bullets, 5.f, 15.f)
                           .Repeats(bullets >= 20000 ? 3 : bullets >= 10000 ? 8 : 10, 30)
                           .Build();
    const Result r = Run(s);
    account(s, r, bullets >= 5000);
    if (bullets == 10000) tenThousand = r;
  }
  {
    const Scenario s = ScenarioBuilder("(b) 5000 bullets", 7u)
                           .Zone({0.f, 0.f}, 6.f)
                           .Ship(9.f)
                           .ClusteredEnemies(50, 3.5f)
                           .BulletsAroundEnemies(5000, 1.2f)
                           .Repeats(6, 30)
                           .Build();
    account(s, Run(s), true);
  }
  {
    const Scenario s = ScenarioBuilder("(c) 10000 bullets", 8u)
                           .Zones()
                           .Ship()
                           .Enemies(200)
                           .Bullets(10500, 5.f, 15.f)
                           .Churn(500)
                           .Repeats(8, 30)
                           .Build();
    account(s, Run(s), true);
  }
  {
    const Scenario s = ScenarioBuilder("(d) 10000 bullets", 9u)
                           .Zones()
                           .Ship()
                           .Enemies(200)
                           .Bullets(10000, 100.f, 100.f)  // 2 units per 0.02 s step
                           .Repeats(8, 30)
                           .Build();
    account(s, Run(s), true);
  }

  budget = tenThousand.step <= 500.0;
  std::printf("goal: a contact step of 10000 bullets + 200 enemies, events delivered to handlers, <= 500 us on one core: %s "
              "(%.0f us median, %.0f us p99; with the benchmark's feeding of positions %.0f us median)\n",
              budget ? "met" : "NOT met", tenThousand.step, tenThousand.stepP99, tenThousand.ours);
  std::printf("goal: >= 10x Box2D on every workload from 5000 bullets: %s (lowest %.1f at %s)\n", tenTimes ? "met" : "NOT met",
              lowestRatio, lowestAt.c_str());
  if (!allSame) std::printf("events: DIFFERENT (see the MISMATCH lines)\n");
  else if (ties == 0) std::printf("events: identical in both engines at every step\n");
  else
    std::printf("events: identical in both engines at every step, but for %ld pairs within 1e-5 of touching, where "
                "Box2D's overlap tolerance (10 x FLT_EPSILON) and our exact test round apart\n", ties);
  return allSame ? 0 : 1;
}
