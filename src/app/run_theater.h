#pragma once
// Plays a run's recording inside the game: the recorded player record,
// random state and clocks are put back as the run's first frame begins, and
// the run hears only the recorded input while the viewer's presses and keys
// drive the controls (pause, 1x/2x/4x, restart, back). Nothing of the run
// being watched reaches the player's records: the history does not log it,
// the run plays with a copy of the record it was played with, and the
// player's own record stays registered for saving. At the recording's end,
// or on back, the game returns to the records screen.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "combat/player_settings.h"
#include "frame/run_setup.h"
#include "platform/headless/headless_backend.h"
#include "platform/time.h"

namespace rift {

class RelayBackend;
class ReplayBackend;
class ReplayReader;
class World;

class RunTheater {
 public:
  RunTheater(World& world, RelayBackend& relay);
  ~RunTheater();
  // The program's theater (null in programs without one).
  static RunTheater* Current();

  // Why a recording cannot be watched, in words and as a screen's term.
  struct Refusal {
    std::string term;  // empty when it plays
    std::string why;
  };
  // Starts watching `file` from the home scene; refuses a damaged file, one
  // that is no run's recording, and one of another build or data.
  Refusal Watch(const std::filesystem::path& file);
  // Reads `file` whole as Watch would, without playing it; gives its header
  // and the results it ended with when it can be played.
  static Refusal Check(const std::filesystem::path& file, nlohmann::json* header = nullptr,
                       std::string* closing = nullptr);

  bool watching() const { return stage_ != nullptr; }
  bool paused() const { return paused_; }
  int speed() const { return speed_; }

  // For the loop: true while the run stands still (paused), after handling
  // the viewer's input; no frame runs then.
  bool Hold();
  // Runs after every frame: shows the controls, ends at the recording's end.
  void AfterFrame();

  void TogglePause();
  void NextSpeed();  // 1x, 2x, 4x, 1x...
  void SetSpeed(int speed);
  void Restart();
  void Back();

  // The results of the last run watched to its end, and those the
  // recording says it ended with (JSON, as in the run summary).
  std::string watchedResults, recordedResults;

 private:
  class Stage;
  void Begin();
  void End(bool atRecordingsEnd = false);
  void Handle(const InputEvent& viewerEvent);

  World& world_;
  RelayBackend& relay_;
  std::filesystem::path file_;
  std::unique_ptr<ReplayReader> reader_;
  std::unique_ptr<Stage> stage_;
  bool paused_ = false;
  int speed_ = 1;
  bool endRequested_ = false, restartRequested_ = false;
  // What the player's game had before watching, put back after.
  struct Kept {
    std::array<std::uint32_t, 4> random{};
    TimeState clock;
    ControlPreference controls = ControlPreference::Auto;
    RunSetup setup;
  } kept_;
};

}  // namespace rift
