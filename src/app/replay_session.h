#pragma once
// --record and --replay: the program's side of a recording. It fills the
// header (version, seed, the options that change play, the assets checksum,
// the saved records the run starts from), puts the recording or replaying
// back-end in front of the device, writes a state checksum every second of
// game time and, on playback, compares each one and stops at the first
// desync. See docs/replay-format.md.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "app/run_loop.h"
#include "app/state_checksum.h"
#include "combat/player_settings.h"

namespace rift {

class Backend;
class RecordingBackend;
class ReplayBackend;
class ReplayReader;
class ReplayWriter;
class World;

class ReplaySession {
 public:
  ReplaySession();
  ~ReplaySession();

  // With --replay, reads the recording to play: its header decides the
  // seed, the controls, autoplay, the first scene and the saved records,
  // which `o` then says. Empty on success, else why the run cannot start.
  std::string OpenReplay(Options& o);
  // With --record, prepares the header of the recording from `o` (its seed
  // chosen by now) and the saved records the run starts from.
  std::string PrepareRecording(const Options& o);

  bool replaying() const { return reader_ != nullptr; }
  bool recording() const { return !recordPath_.empty(); }
  // The recorded control scheme (replays only).
  ControlPreference recordedControls() const { return recordedControls_; }
  // The recorded screen's size at the start, in pixels (replays only), so a
  // window can open at the size the run was played in.
  std::optional<std::pair<int, int>> recordedScreen() const;

  // The back-end the loop should use: `device` itself, or a recording or
  // replaying one in front of it. `autoplay` is whether the bot plays. Null
  // with `error` when the recording cannot be written.
  Backend* Attach(Backend& device, bool autoplay, std::string& error);
  // The loop's go-on test: a replay goes on while it has frames (and the
  // viewer keeps the window open); otherwise `inner` decides.
  std::function<bool()> KeepGoing(std::function<bool()> inner);
  // Runs after every frame: writes or checks the checkpoints.
  std::function<bool(const LoopResult&)> AfterFrame(World& world);
  // Ends the recording or says how the replay went; returns the exit code
  // (`code` when all went well).
  int Finish(World& world, const LoopResult& result, unsigned seed, int code);

 private:
  std::string ReadHeader(Options& o);
  static std::string RecordedDay();
  void FindReplayEnd();
  // Both false when they said what went wrong.
  bool FinishRecording(World& world, const LoopResult& r, const std::string& summary);
  bool ReportReplay(const LoopResult& r, const std::string& summary);
  void Checkpoint(World& world, const LoopResult& r);
  void WriteCheckpoint(World& world, const LoopResult& r);
  bool Check(World& world, const LoopResult& r);

  std::string recordPath_;
  std::string writePath_;  // recordPath_, or beside it when re-recording in place
  nlohmann::json header_;
  std::unique_ptr<ReplayWriter> writer_;
  std::unique_ptr<RecordingBackend> recorder_;
  long checkpointsWritten_ = 0;
  long lastCheckpointFrame_ = 0;
  double lastCheckpointSeconds_ = 0.0;

  std::unique_ptr<ReplayReader> reader_;
  std::unique_ptr<ReplayBackend> player_;
  ControlPreference recordedControls_ = ControlPreference::Auto;
  bool recordedTouchScreen_ = false;
  std::filesystem::path savesFolder_;  // the replay's copy of the recorded saves
  bool rerecording_ = false;
  long checkpointsMatched_ = 0;
  std::string failure_;  // a desync or a damaged recording, as said to the user

  SnapshotCodec codec_;
};

}  // namespace rift
