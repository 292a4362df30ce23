#pragma once
// How the run about to start (or under way) was asked for: the seed its
// draws began from, a loadout the ship must take instead of drawing one (the
// daily challenge), the day it counts for, the recording it is written to,
// and whether it is a recording being watched rather than played. Whoever
// starts a run fills it; the ship and the run history read it.
#include <optional>
#include <string>

namespace rift {

struct RunSetup {
  unsigned seed = 0;
  std::optional<int> loadout;
  bool daily = false;
  bool scored = false;  // the first attempt of the day
  std::string day;      // YYYY-MM-DD of a daily run
  std::string recording;  // file name in the recordings folder, "" for none
  bool playback = false;

  // The program's one setup.
  static RunSetup& Current() {
    static RunSetup setup;
    return setup;
  }
  // Back to an ordinary run from the same seed, after a run was logged.
  static void ClearRunChoices() {
    const unsigned seed = Current().seed;
    Current() = RunSetup{};
    Current().seed = seed;
  }
};

}  // namespace rift
