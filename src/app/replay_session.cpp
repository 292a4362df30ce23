/*
 * Plays recordings back, writes new ones, and checks that a replay reaches the recorded states.
 * OpenReplay moves the header's values into the options and its saves into a temporary folder;
 * PrepareRecording builds the header of a new file; Attach then puts the replaying and recording
 * back-ends in front of the device. During the loop, the functions from KeepGoing and AfterFrame
 * feed, write and compare, and Finish closes the files and settles the exit code. Replaying and
 * recording together re-records: checkpoints are written anew and not compared. A replay problem
 * met during the loop is kept in failure_, which ends the loop and is printed by Finish.
 */
#include "app/replay_session.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <exception>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/scenes.h"
#include "frame/run_record.h"
#include "missions/mission_clock.h"
#include "platform/assets.h"
#include "platform/float_to_int.h"
#include "platform/json_read.h"
#include "platform/log.h"
#include "platform/replay/recording_backend.h"
#include "platform/replay/recorded_display.h"
#include "platform/replay/replay_backend.h"
#include "platform/replay/replay_file.h"
#include "platform/save_store.h"

#ifndef RIFTSHOT_VERSION
// Used when the build sets no version. ReadHeader compares versions as whole strings, so any
// change to it stops older recordings from playing until they are re-recorded.
#define RIFTSHOT_VERSION "0"
#endif

namespace rift {
namespace {

// Written into each header and required by ReadHeader, so changing it makes existing recordings
// unreadable.
constexpr const char* kGameName = "riftshot";

// --- keeping a recording when the program dies ------------------------------

ReplayWriter* g_crashWriter = nullptr;
std::terminate_handler g_previousTerminate = nullptr;
// SIGABRT is among them so that a failed assert or a plain abort() also gets its recording
// flushed.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Puts the default action back before raising the signal again, so the program still dies of the
// original signal and its parent sees that. Without the reset the raise would lead back here.
extern "C" void FlushOnCrashSignal(int sig) {
  if (g_crashWriter) g_crashWriter->Flush();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// A terminate handler must not return, so abort() stands behind the earlier handler in case there
// was none or it came back.
void FlushOnTerminate() {
  if (g_crashWriter) g_crashWriter->Flush();
  if (g_previousTerminate) g_previousTerminate();
  std::abort();
}

// Holds the writer without owning it: the pointer has to be cleared before the writer is
// destroyed. Null only clears it; handlers already installed stay and then find nothing to flush.
void KeepOnCrash(ReplayWriter* writer) {
  g_crashWriter = writer;
  if (!writer) return;
  for (int sig : kCrashSignals) std::signal(sig, FlushOnCrashSignal);
  g_previousTerminate = std::set_terminate(FlushOnTerminate);
}

// --- header values -----------------------------------------------------------

const char* ControlsName(ControlPreference c) {
  switch (c) {
    case ControlPreference::Touch: return "touch";
    case ControlPreference::Desktop: return "desktop";
    default: return "auto";
  }
}

// The reverse of ControlsName. An unknown name, or the empty one ReadHeader passes for a missing
// field, gives no value, and the header then counts as damaged.
std::optional<ControlPreference> ControlsFromName(const std::string& name) {
  if (name == "touch") return ControlPreference::Touch;
  if (name == "desktop") return ControlPreference::Desktop;
  if (name == "auto") return ControlPreference::Auto;
  return std::nullopt;
}

// Every saved record in the save folder, by root name, as the file's text.
nlohmann::json ReadSaves(const std::filesystem::path& folder) {
  // Begins as an object, not null, so a folder without records still gives the "saves" object that
  // ReadHeader insists on.
  nlohmann::json saves = nlohmann::json::object();
  std::error_code ec;
  // With an error_code a missing folder ends the loop instead of throwing.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& p = it->path();
    if (p.extension() != ".json" || !it->is_regular_file(ec) || !SaveStore::IsValidRootName(p.stem().string()))
      continue;
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Stored as text and not as parsed JSON, so that WriteSaves can put back the same bytes.
    saves[p.stem().string()] = text.str();
  }
  return saves;
}

std::string WriteSaves(const nlohmann::json& saves, const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "cannot make a folder for the replay's saved records: " + ec.message();
  for (const auto& [root, text] : saves.items()) {
    // The root name comes from the recording and is about to become a file name, so it must pass
    // the same test as when it was saved. The type test keeps get() from throwing.
    if (!SaveStore::IsValidRootName(root) || !text.is_string()) return "the recording's saved records are damaged";
    std::ofstream out(folder / (root + ".json"), std::ios::binary);
    out << text.get<std::string>();
    // One test covers both steps, since a stream that failed to open also refuses the write.
    if (!out) return "cannot write the replay's saved records into " + folder.string();
  }
  return {};
}

// FreshTempFolder builds names from this and RemoveLeftFolders takes them apart, so the two must
// keep the same format.
constexpr std::string_view kTempPrefix = "riftshot-replay-";

// Folders of replays whose program is gone (one that crashed cannot remove
// its own): `riftshot-replay-<pid>-<n>` with no process <pid>.
void RemoveLeftFolders(const std::filesystem::path& base) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(kTempPrefix, 0) != 0) continue;
    long pid = 0;
    const char* digits = name.c_str() + kTempPrefix.size();
    // For "riftshot-replay-412-3" this reads 412 and stops at the dash. A name that ends after the
    // digits leaves `rest` on the closing null character, which is not a dash, so the folder is
    // skipped.
    const auto [rest, parsed] = std::from_chars(digits, name.c_str() + name.size(), pid);
    if (parsed != std::errc() || *rest != '-' || pid <= 0 || pid == ::getpid()) continue;
    // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH means it does
    // not; a process of another user fails with EPERM, and its folder has to stay.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    std::filesystem::remove_all(it->path(), ignored);
  }
}

// Only picks a name; WriteSaves creates the folder. The counter keeps several replays in one
// process apart: process 412 gets "412-1", then "412-2".
std::filesystem::path FreshTempFolder() {
  static int counter = 0;
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  RemoveLeftFolders(base);
  return base / (std::string(kTempPrefix) + std::to_string(::getpid()) + "-" + std::to_string(++counter));
}

// The run summary without the count of logged errors, which a replay may
// see differently (a recording that could not be written, say) while the
// play itself is the same.
std::string PlayPart(const std::string& summaryJson) {
  nlohmann::json j;
  try {
    j = ParseJson(summaryJson);
  } catch (const JsonReadError&) {
    // Text that is not JSON is returned shortened, so there is still something to print and
    // compare.
    return ShortText(summaryJson);
  }
  // Parsing and dumping again also evens out the spacing, so two summaries that differ only in
  // layout compare equal.
  if (j.is_object()) j.erase("error_lines");
  return j.dump();
}

std::string SecondsText(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", s);
  return buf;
}

}  // namespace

ReplaySession::ReplaySession() = default;

ReplaySession::~ReplaySession() {
  // Comes before the members are destroyed, or a later crash would flush a writer that no longer
  // exists. The comparison leaves another session's writer registered.
  if (g_crashWriter == writer_.get()) g_crashWriter = nullptr;
  if (!savesFolder_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(savesFolder_, ec);
  }
}

// Returns an empty string on success. ReadHeader fills `o` field by field, so after an error the
// options may be half changed and should not be used.
std::string ReplaySession::OpenReplay(Options& o) {
  if (o.replayPath.empty()) return {};
  // What changes play comes from the recording; saying it again could only
  // disagree with it.
  const std::pair<bool, const char*> fixed[] = {
      {o.seed.has_value(), "--seed"},     {o.autoplay, "--autoplay"},        {o.forceTouch, "--touch"},
      {o.forceDesktop, "--desktop"},      {!o.scene.empty(), "--scene"},     {!o.dataDir.empty(), "--data-dir"}};
  for (const auto& [given, name] : fixed)
    if (given) return std::string(name) + " cannot be used with --replay: the recording sets it";

  std::string error;
  reader_ = ReplayReader::Open(o.replayPath, error);
  if (!reader_) return error;
  // Has to be set before ReadHeader, which lets a version or data mismatch pass only when
  // re-recording.
  rerecording_ = !o.recordPath.empty();
  // value() gives the default for a missing field but throws for one of the wrong type.
  try {
    if (std::string e = ReadHeader(o); !e.empty()) return e;
  } catch (const nlohmann::json::exception&) {
    return o.replayPath + ": the recording's header is damaged";
  }

  // The replay plays from a copy of the records the recording started from,
  // and whatever it saves never reaches the player's own.
  savesFolder_ = FreshTempFolder();
  // ReadHeader has already made sure that "saves" is there and is an object.
  if (std::string e = WriteSaves(reader_->header()["saves"], savesFolder_); !e.empty()) return e;
  o.dataDir = savesFolder_.string();
  return {};
}

// Checks the recording's version and data against this build and takes
// what changes play from its header. Wrongly typed fields throw.
// Today as the mission board reads it, YYYY-MM-DD.
std::string ReplaySession::RecordedDay() {
  const DateTime today = MissionToday();
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", today.year, today.month, today.day);
  return text;
}

std::string ReplaySession::ReadHeader(Options& o) {
  const nlohmann::json& h = reader_->header();
  const std::string version = h.value("version", "");
  const std::string assets = h.value("assets", "");
  const std::string hereAssets = FolderChecksum(Assets::Root().string());
  std::string mismatch;
  // Tested ahead of the mismatch, so a foreign file is refused even when re-recording.
  if (h.value("game", "") != kGameName) return o.replayPath + " is not a riftshot recording";
  if (version != RIFTSHOT_VERSION)
    mismatch = "it was recorded by riftshot " + version + " and this is riftshot " RIFTSHOT_VERSION;
  else if (assets != hereAssets)
    mismatch = "it was recorded with other game data (assets checksum " + assets + ", here " + hereAssets + ")";
  // A plain replay stops here, as its checksums would be compared with a different build or data.
  // Re-recording goes on, because it makes new ones.
  if (!mismatch.empty()) {
    if (!rerecording_) return "cannot play " + o.replayPath + ": " + mismatch;
    std::fprintf(stderr, "riftshot: re-recording %s: %s; its inputs are played as they are\n", o.replayPath.c_str(),
                 mismatch.c_str());
  }

  const auto controls = ControlsFromName(h.value("controls", ""));
  const nlohmann::json& seed = h.value("seed", nlohmann::json());
  // A negative or fractional seed is not an unsigned number. The upper limit matters for the cast
  // below: with a 32-bit unsigned, 4294967296 would turn into 0.
  if (!seed.is_number_unsigned() || seed.get<std::uint64_t>() > std::numeric_limits<unsigned>::max() || !controls ||
      !h.value("saves", nlohmann::json()).is_object())
    return o.replayPath + ": the recording's header is damaged";
  o.seed = seed.get<unsigned>();
  o.autoplay = h.value("autoplay", false);
  o.scene = h.value("scene", "");
  if (!o.scene.empty() && !IsSceneName(o.scene))
    return o.replayPath + ": the recording's header names an unknown scene \"" + ShortText(o.scene, 40) + "\"";
  // The day the run was played on: a new day draws new missions, with the
  // same generator as everything else.
  if (std::string day = h.value("date", ""); !day.empty()) {
    if (!ParseCalendarDay(day)) return o.replayPath + ": the recording's header is damaged";
    // Replaces a day given with --date, which therefore counts only for a recording that holds no
    // day.
    o.date = day;
  }
  recordedControls_ = *controls;
  recordedTouchScreen_ = h.value("touchScreen", false);
  return {};
}

// Call it after OpenReplay and before the run saves anything, because a new header takes the
// records as they are on disk at this moment. Without a record path there is nothing to do, which
// is no error.
std::string ReplaySession::PrepareRecording(const Options& o) {
  if (o.recordPath.empty()) return {};
  recordPath_ = writePath_ = o.recordPath;
  // Re-recording in place writes beside the old file and replaces it at the
  // end, so a run that fails keeps the old one.
  std::error_code ec;
  // Compares the files themselves, so two spellings of one path are recognised. If the record path
  // does not exist yet, the result is false and the file is written directly under its own name.
  if (replaying() && std::filesystem::equivalent(o.recordPath, o.replayPath, ec)) writePath_ = o.recordPath + ".new";
  if (replaying()) {
    // Re-recording keeps everything that changes play and takes this
    // build's version and data.
    header_ = reader_->header();
  } else {
    header_ = nlohmann::json::object();
    header_["game"] = kGameName;
    header_["seed"] = o.seed.value_or(0u);
    header_["scene"] = o.scene;
    header_["saves"] = ReadSaves(SaveStore::ResolveFolder(o.dataDir));
  }
  // A re-recording keeps the day it already has; otherwise --date is used, then today.
  if (header_.value("date", "").empty()) header_["date"] = o.date.empty() ? RecordedDay() : o.date;
  header_["game"] = kGameName;
  // Replaces the old values when re-recording; with those, ReadHeader would refuse the new file in
  // this very build.
  header_["version"] = RIFTSHOT_VERSION;
  header_["assets"] = FolderChecksum(Assets::Root().string());
  return {};
}

// The result is the device itself or a back-end owned by this session, so the session must outlive
// its use. Null means the recording could not be created, and `error` says why.
Backend* ReplaySession::Attach(Backend& device, bool autoplay, std::string& error) {
  Backend* used = &device;
  if (replaying()) {
    player_ = std::make_unique<ReplayBackend>(device, *reader_, recordedTouchScreen_);
    player_->display(DisplayFromRecording(reader_->header()));
    used = player_.get();
  }
  if (!recording()) return used;
  // These values need the device and the settings in force, so PrepareRecording could not fill
  // them in. A re-recording keeps those of the original run.
  if (!replaying()) {
    header_["autoplay"] = autoplay;
    header_["controls"] = ControlsName(PlayerSettings::Current().controls);
    header_["touchScreen"] = device.hasTouchScreen();
    header_["display"] = RecordedDisplay(device.display());
    header_["frontEnd"] = device.name();
    header_["screen"] = {device.screenSize().x, device.screenSize().y};
  }
  writer_ = ReplayWriter::Create(writePath_, header_, error);
  if (!writer_) return nullptr;
  KeepOnCrash(writer_.get());
  // Wraps the replaying back-end when there is one, so a re-recording takes its input from the old
  // recording and not from the device.
  recorder_ = std::make_unique<RecordingBackend>(*used, *writer_);
  return recorder_.get();
}

// The size only counts when both sides, cut to whole numbers, lie between 1 and 16384: [1280, 720]
// is taken, [0.5, 720] is not. Anything else gives no value and is not treated as damage.
std::optional<std::pair<int, int>> ReplaySession::recordedScreen() const {
  if (!reader_) return std::nullopt;
  const nlohmann::json& screen = reader_->header().value("screen", nlohmann::json());
  if (!screen.is_array() || screen.size() != 2 || !screen[0].is_number() || !screen[1].is_number()) return std::nullopt;
  const int w = TruncToInt(screen[0].get<double>()), h = TruncToInt(screen[1].get<double>());
  if (w < 1 || h < 1 || w > 16384 || h > 16384) return std::nullopt;
  return std::pair{w, h};
}

// In a replay the recording decides how long to run, and `inner` is not asked. The returned
// function uses player_, so Attach must come before its first call, and the session must outlive
// it.
std::function<bool()> ReplaySession::KeepGoing(std::function<bool()> inner) {
  if (!replaying()) return inner;
  return [this] {
    if (!failure_.empty() || player_->viewerQuit()) return false;
    try {
      return player_->HasNextFrame();
    } catch (const ReplayError& e) {
      failure_ = e.what();
      return false;
    }
  };
}

// False from the returned function stops the run. It holds `world` by reference, so the world must
// live as long as the loop.
std::function<bool(const LoopResult&)> ReplaySession::AfterFrame(World& world) {
  if (!recording() && !replaying()) return nullptr;
  return [this, &world](const LoopResult& r) {
    if (recording()) Checkpoint(world, r);
    if (replaying() && !rerecording_) return Check(world, r);
    return true;
  };
}

void ReplaySession::Checkpoint(World& world, const LoopResult& r) {
  // Every whole second of game time, and after the last frame (see Finish).
  if (std::floor(r.seconds) > std::floor(lastCheckpointSeconds_)) WriteCheckpoint(world, r);
}

void ReplaySession::WriteCheckpoint(World& world, const LoopResult& r) {
  writer_->Checkpoint(r.frames, codec_.Encode(TakeStateSnapshot(world)));
  // Lets FinishRecording see whether the last frame already has its checkpoint.
  lastCheckpointFrame_ = r.frames;
  lastCheckpointSeconds_ = r.seconds;
  ++checkpointsWritten_;
}

bool ReplaySession::Check(World& world, const LoopResult& r) {
  // Looked at every frame, so a difference in the game's events is reported without waiting for
  // the next checkpoint.
  if (!player_->gameEventsDiffer().empty()) {
    failure_ = "desync at frame " + std::to_string(r.frames) + " (t = " + SecondsText(r.seconds) +
               " s): " + player_->gameEventsDiffer();
    return false;
  }
  std::optional<std::string> payload;
  try {
    payload = reader_->TakeCheckpoint(r.frames);
  } catch (const ReplayError& e) {
    failure_ = e.what();
    return false;
  }
  // A frame without a recorded checkpoint has nothing to compare and passes.
  if (!payload) return true;
  StateSnapshot recorded;
  try {
    recorded = codec_.Decode(*payload);
  } catch (const std::exception& e) {
    failure_ = "the recording is damaged: " + std::string(e.what()) + " (after frame " + std::to_string(r.frames) + ")";
    return false;
  }
  const StateSnapshot now = TakeStateSnapshot(world);
  // The checksums decide; the snapshots are searched for the differing part only to word the
  // message.
  if (now.checksum != recorded.checksum) {
    failure_ = "desync at frame " + std::to_string(r.frames) + " (t = " + SecondsText(r.seconds) +
               " s): " + FirstDifference(recorded, now);
    return false;
  }
  ++checkpointsMatched_;
  return true;
}

// A failed replay gives 1 whatever `code` was, while a failed recording changes only a 0: a run
// that already ended with 2 keeps its 2.
int ReplaySession::Finish(World& world, const LoopResult& r, unsigned seed, int code) {
  const std::string summary = RunRecord::Latest().SummaryJson(seed, Log::ErrorCount());
  // Goes before FinishRecording, because a failure found here must keep a re-recording from
  // replacing the old file.
  if (replaying()) FindReplayEnd();
  if (recording() && !FinishRecording(world, r, summary) && code == 0) code = 1;
  if (!replaying()) return code;
  if (!failure_.empty()) {
    std::fprintf(stderr, "riftshot: %s\n", failure_.c_str());
    return 1;
  }
  if (!rerecording_ && !ReportReplay(r, summary)) return 1;
  return code;
}

void ReplaySession::FindReplayEnd() {
  // A run that ended by itself (a recorded quit) stops before the loop asks
  // for another frame: look for the end mark now.
  if (!failure_.empty() || reader_->ended() || reader_->cutShort()) return;
  try {
    // Called for its effect of reading on to the end mark; the answer itself is not needed.
    player_->HasNextFrame();
  } catch (const ReplayError& e) {
    failure_ = e.what();
  }
}

bool ReplaySession::FinishRecording(World& world, const LoopResult& r, const std::string& summary) {
  // Covers the part of a second since the last regular checkpoint. The test avoids a second one
  // for the same frame, and a run without frames gets none.
  if (r.frames > 0 && lastCheckpointFrame_ != r.frames) WriteCheckpoint(world, r);
  writer_->Finish(r.frames, summary);
  // The crash handlers must let go before the writer is destroyed below.
  g_crashWriter = nullptr;
  std::string error = writer_->error();
  if (error.empty() && !failure_.empty()) error = "not re-recorded (" + recordPath_ + " stays as it was)";
  if (error.empty() && writePath_ != recordPath_) {
    // The writer is destroyed first, so it is done with the file before the rename puts it in the
    // old one's place.
    writer_.reset();
    std::error_code ec;
    std::filesystem::rename(writePath_, recordPath_, ec);
    if (ec) error = "cannot replace " + recordPath_ + ": " + ec.message();
  }
  if (!error.empty()) {
    std::fprintf(stderr, "riftshot: %s\n", error.c_str());
    return false;
  }
  std::printf("riftshot: recorded %ld frames and %ld checkpoints into %s; run summary %s\n", r.frames,
              checkpointsWritten_, recordPath_.c_str(), PlayPart(summary).c_str());
  return true;
}

// The cases go from the least complete replay to the full one. A replay that ended early is no
// failure and returns true, and its summary is not compared, since it covers fewer frames than the
// recorded one.
bool ReplaySession::ReportReplay(const LoopResult& r, const std::string& summary) {
  if (player_->viewerQuit()) {
    std::printf("riftshot: replay stopped at frame %ld by the viewer; all %ld checksums matched up to there\n",
                r.frames, checkpointsMatched_);
    return true;
  }
  if (reader_->cutShort()) {
    std::printf("riftshot: the recording stops at frame %ld without its end mark (its run was cut short); "
                "all %ld checksums matched up to there\n", r.frames, checkpointsMatched_);
    return true;
  }
  if (!reader_->ended() || reader_->recordedFrames() != r.frames) {
    // Stopped before the end on purpose (--frames, --seconds, a screenshot).
    std::printf("riftshot: replayed %ld frames, stopping before the recording's end; all %ld checksums matched\n",
                r.frames, checkpointsMatched_);
    return true;
  }
  // Only a replay of every recorded frame gets here. Both sides go through PlayPart, so a
  // different number of logged errors does not count as a difference.
  if (PlayPart(summary) != PlayPart(reader_->closing())) {
    std::fprintf(stderr, "riftshot: the run summary differs from the recording's:\n  recorded %s\n  replayed %s\n",
                 reader_->closing().c_str(), summary.c_str());
    return false;
  }
  std::printf("riftshot: replayed %ld frames; all %ld checksums matched; run summary %s\n", r.frames,
              checkpointsMatched_, PlayPart(summary).c_str());
  return true;
}

}  // namespace rift
