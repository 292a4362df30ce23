/*
 * Derives a daily run from the text of the day and starts it. The text is hashed to a seed, a
 * second mix of that hash picks the loadout, and the run history decides whether the attempt
 * scores. StartDailyChallenge puts all of this into the shared RunSetup before the game starts.
 */
#include "history/daily_challenge.h"

#include <cstdint>
#include <cstdio>

#include "frame/run_setup.h"
#include "history/run_history.h"
#include "levels/scene_flow.h"
#include "missions/mission_clock.h"
#include "platform/random.h"

namespace rift {
namespace {

// A finaliser that spreads every input bit over the whole word, so days a
// digit apart get unrelated seeds.
std::uint32_t Mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

std::uint32_t DayHash(const std::string& day) {
  std::uint32_t h = 2166136261U;  // 32-bit FNV-1a
  for (unsigned char c : "daily " + day) {
    h ^= c;
    h *= 16777619U;
  }
  return Mix(h);
}

}  // namespace

std::string TodayText() {
  const DateTime today = MissionToday();
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", today.year, today.month, today.day);
  return text;
}

unsigned DailySeed(const std::string& day) { return DayHash(day); }

// The XOR and second mix keep the loadout from being just the seed's lowest two bits; the
// remainder gives 0 to 3.
int DailyLoadout(const std::string& day) { return static_cast<int>(Mix(DayHash(day) ^ 0x9e3779b9U) % 4U); }

bool DailyAttemptScores(const std::string& day) { return !RunHistory::Current().DailyScore(day).has_value(); }

void StartDailyChallenge() {
  const std::string day = TodayText();
  RunSetup& setup = RunSetup::Current();
  setup.daily = true;
  setup.day = day;
  setup.scored = DailyAttemptScores(day);
  setup.seed = DailySeed(day);
  setup.loadout = DailyLoadout(day);
  // Seeded before the game starts, so the run's first draw already follows the day's seed.
  Random::InitState(setup.seed);
  StartEndlessGame();
}

}  // namespace rift
