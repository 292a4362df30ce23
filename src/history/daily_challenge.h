#pragma once
// The daily challenge: one run a day whose seed and starting loadout come
// from the calendar day alone, so every player meets the same run that day.
// The day's first attempt is its score; later attempts are practice.
#include <string>

namespace rift {

// YYYY-MM-DD of today as the mission board reads it (so --date sets it).
std::string TodayText();
// The day's seed and loadout (0 to 3): a pure function of the text, the
// same on every build and machine.
unsigned DailySeed(const std::string& day);
int DailyLoadout(const std::string& day);
// Whether a daily run started now would be the day's scored attempt.
bool DailyAttemptScores(const std::string& day);

// Starts today's challenge from the home scene: the run's draws start from
// the day's seed and the ship takes the day's loadout.
void StartDailyChallenge();

}  // namespace rift
