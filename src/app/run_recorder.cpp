#include "app/run_recorder.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "app/run_start.h"
#include "frame/run_record.h"
#include "frame/run_setup.h"
#include "history/run_logger.h"
#include "levels/scene_flow.h"
#include "platform/log.h"
#include "platform/replay/recorded_display.h"
#include "platform/replay/recording_backend.h"
#include "platform/replay/replay_file.h"
#include "platform/save_store.h"
#include "platform/world.h"

namespace rift {

std::string NewRecordingName() {
  static int counter = 0;
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "run-%04d%02d%02d-%02d%02d%02d-%d.rpl", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, ++counter);
  return text;
}

RunRecorder::RunRecorder(World& world, Backend& device)
    : world_(world), relay_(device) {
  OnRunRequested([this] { RunRequested(); });
}

RunRecorder::~RunRecorder() {
  OnRunRequested(nullptr);
  Finish();
}

void RunRecorder::RunRequested() {
  // "Play again" asks for the next run in the frame the last one ended,
  // which is recorded already.
  if (writer_) ++frames_;
  Finish();
  RunSetup& setup = RunSetup::Current();
  if (!enabled || setup.playback || !SaveStore::HasCurrent()) return;
  setup.recording = NewRecordingName();
  // The run's start is taken as its first frame begins, when nothing of the
  // home screen can draw or change it any more.
  relay_.BeforeNextFrame([this] { Begin(); });
}

void RunRecorder::Begin() {
  relay_.RelayTo(nullptr);
  const std::string name = RunSetup::Current().recording;
  if (name.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(RecordingsFolder(), ec);
  nlohmann::json header = TakeRunStart(world_);
  // What the game is told of the screen each frame (the device's own word
  // may differ from it, as a page's does before its first touch).
  header["touchScreen"] = world_.input().touchSupported();
  header["frontEnd"] = relay_.device().name();
  header["display"] = RecordedDisplay(relay_.device().display());
  std::string error;
  writer_ = ReplayWriter::Create((RecordingsFolder() / name).string(), header, error);
  if (!writer_) {
    Log::Warning("records: this run is not recorded: " + error);
    RunSetup::Current().recording.clear();
    return;
  }
  lastFile_ = name;
  frames_ = 0;
  recorder_ = std::make_unique<RecordingBackend>(relay_.device(), *writer_);
  relay_.RelayTo(recorder_.get());
}

void RunRecorder::AfterFrame() {
  if (!writer_) return;
  ++frames_;
  // The history clears the run's file name once it has logged the run.
  if (RunSetup::Current().recording != lastFile_) Finish();
}

void RunRecorder::Finish() {
  if (!writer_) return;
  writer_->Finish(frames_, RunRecord::Latest().ResultsJson().dump());
  if (!writer_->error().empty()) Log::Warning("records: the run's recording is incomplete: " + writer_->error());
  relay_.RelayTo(nullptr);
  recorder_.reset();
  writer_.reset();
}

}  // namespace rift
