// Recording runs and playing them back through the program itself: every
// checksum must match, a changed input must be caught where it first shows,
// a recording cut short by a crash must still play, and the stored
// recordings in tests/data must still play on the current rules.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <regex>

#include "app/input_script.h"
#include "app/program_runner.h"
#include "platform/replay/replay_file.h"
#include "support/replay_bytes.h"

namespace rift::testing {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// "all N checksums matched" from a replay's output, or -1.
long ChecksumsMatched(const std::string& output) {
  std::smatch m;
  if (!std::regex_search(output, m, std::regex("all (\\d+) checksums matched"))) return -1;
  return std::stol(m[1]);
}

// The frames after which the recording holds a checkpoint.
std::vector<long> CheckpointFrames(const std::string& path) {
  std::string error;
  auto reader = ReplayReader::Open(path, error);
  std::vector<long> frames;
  ReplayFrame f;
  while (reader && reader->NextFrame(f))
    if (reader->TakeCheckpoint(reader->framesRead())) frames.push_back(reader->framesRead());
  return frames;
}

class ReplayTest : public TempFolderTest {
 protected:
  // A headless run with its own empty save folder.
  ProgramRun Headless(const std::string& arguments) {
    return RunProgram("--headless --speed max --data-dir '" + In("saves") + "' " + arguments);
  }
  ProgramRun Replay(const std::string& path, const std::string& more = "") {
    return RunProgram("--headless --speed max --replay '" + path + "' " + more);
  }
  // The scripted minute, recorded.
  std::string RecordScript(long frames = 3600, long mouseEvery = 5) {
    const std::string script = In("script.rpl"), recording = In("scripted.rpl");
    EXPECT_EQ(WriteInputScript(script, 21, frames, mouseEvery), "");
    ProgramRun run = RunProgram("--headless --speed max --replay '" + script + "' --record '" + recording + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return recording;
  }
};

TEST_F(ReplayTest, AnAutoplayRunReplaysWithEveryChecksumAndTheSameSummary) {
  ProgramRun rec = Headless("--autoplay --seed 7 --seconds 120 --record '" + In("auto.rpl") + "' --summary '" +
                            In("recorded.json") + "'");
  ASSERT_EQ(rec.exitCode, 0) << rec.output;
  EXPECT_NE(rec.output.find("recorded 7200 frames and 120 checkpoints"), std::string::npos) << rec.output;

  ProgramRun play = Replay(In("auto.rpl"), "--summary '" + In("replayed.json") + "'");
  ASSERT_EQ(play.exitCode, 0) << play.output;
  EXPECT_EQ(ChecksumsMatched(play.output), 120) << play.output;
  EXPECT_EQ(ReadFile(In("recorded.json")), ReadFile(In("replayed.json")));
}

TEST_F(ReplayTest, AScriptedRunReplaysWithEveryChecksum) {
  const std::string recording = RecordScript();
  const std::string summary = In("summary.json");
  ProgramRun play = Replay(recording, "--summary '" + summary + "'");
  ASSERT_EQ(play.exitCode, 0) << play.output;
  EXPECT_EQ(ChecksumsMatched(play.output), 60) << play.output;
  // The script's click started a run, so the checksums saw play.
  EXPECT_NE(ReadFile(summary).find("\"run_started\": true"), std::string::npos) << ReadFile(summary);
}

TEST_F(ReplayTest, OneChangedInputByteIsReportedAtTheFirstCheckpointAfterIt) {
  const std::string recording = RecordScript();
  std::string bytes = ReadFile(recording);
  // The W pressed in second 12 becomes an S: the byte after its KeyDown.
  std::string error;
  auto reader = ReplayReader::Open(recording, error);
  ASSERT_TRUE(reader) << error;
  const long changed = 12 * 60 + kKeyChangeAt;
  ReplayFrame f;
  std::size_t start = 0;
  while (reader->framesRead() < changed) {
    start = reader->offset();
    ASSERT_TRUE(reader->NextFrame(f));
  }
  const std::string keyDownW{static_cast<char>(InputEventType::KeyDown), static_cast<char>(KeyCode::W)};
  const std::size_t at = bytes.find(keyDownW, start);
  ASSERT_LT(at, reader->offset());
  bytes[at + 1] = static_cast<char>(KeyCode::S);
  WriteFile(In("changed.rpl"), bytes);

  long expected = 0;
  for (long c : CheckpointFrames(recording))
    if (c >= changed) {
      expected = c;
      break;
    }
  ProgramRun play = Replay(In("changed.rpl"));
  EXPECT_NE(play.exitCode, 0);
  EXPECT_NE(play.output.find("desync at frame " + std::to_string(expected) + " (t = 13.00 s): character 1 (ship) position y"),
            std::string::npos)
      << play.output;
}

TEST_F(ReplayTest, TenMinutesOfPlayWithTheMouseNeverAtRestRecordUnderAMegabyte) {
  const std::string recording = RecordScript(10 * 60 * 60, 1);
  const auto bytes = std::filesystem::file_size(recording);
  RecordProperty("bytes", std::to_string(bytes));
  EXPECT_LT(bytes, 1u << 20);
}

// The bot's own keys and mouse are kept too, and compared every frame, so a
// bot that decides otherwise is caught on that very frame.
TEST_F(ReplayTest, ABotDecidingOtherwiseIsCaughtOnThatFrame) {
  ASSERT_EQ(Headless("--autoplay --seed 7 --seconds 20 --record '" + In("auto.rpl") + "'").exitCode, 0);
  std::string bytes = ReadFile(In("auto.rpl"));
  std::string error;
  auto reader = ReplayReader::Open(In("auto.rpl"), error);
  ASSERT_TRUE(reader) << error;
  // The first frame after the fifth second whose record holds only what the
  // game sent (tag 0x08, count) and starts with a move of the mouse to a
  // point in fractions of a pixel (type 2, then x as a float).
  ReplayFrame f;
  std::size_t start = 0;
  for (;;) {
    start = reader->offset();
    ASSERT_TRUE(reader->NextFrame(f));
    reader->TakeCheckpoint(reader->framesRead());
    if (reader->framesRead() > 300 && bytes[start] == 0x08 && bytes[start + 2] == 0x02) break;
  }
  // The lowest bit of x: the bot aims a hair elsewhere.
  bytes[start + 3] = static_cast<char>(bytes[start + 3] ^ 0x01);
  WriteFile(In("changed.rpl"), bytes);
  ProgramRun play = Replay(In("changed.rpl"));
  EXPECT_EQ(play.exitCode, 1);
  EXPECT_NE(play.output.find("desync at frame " + std::to_string(reader->framesRead()) +
                             " (t = "), std::string::npos) << play.output;
  EXPECT_NE(play.output.find("input the game sent itself, event 1: "), std::string::npos) << play.output;
}

TEST_F(ReplayTest, ARecordingKilledByACrashSignalKeepsWhatItHadAndPlays) {
  for (const char* signal : {"SEGV", "ABRT"}) {
    // At real speed the run is still going when the signal comes.
    ProgramRun rec = RunProgram("--headless --autoplay --seed 5 --seconds 60 --speed 1 --data-dir '" + In("saves") +
                                    "' --record '" + In("crash.rpl") + "'",
                                std::string("timeout -s ") + signal + " 3 ");
    EXPECT_NE(rec.exitCode, 0) << signal;
    ProgramRun play = Replay(In("crash.rpl"));
    EXPECT_EQ(play.exitCode, 0) << signal << ": " << play.output;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(play.output, m, std::regex("stops at frame (\\d+) without its end mark")))
        << signal << ": " << play.output;
    // More than the first second's checkpoint wrote: the rest came from the crash.
    EXPECT_GT(std::stol(m[1]), 61) << signal;
    EXPECT_GE(ChecksumsMatched(play.output), 1) << signal;
  }
}

TEST_F(ReplayTest, ARecordingOfOtherDataAnotherVersionOrADamagedHeaderIsRefusedPlainly) {
  ASSERT_EQ(Headless("--autoplay --seed 3 --frames 120 --record '" + In("r.rpl") + "'").exitCode, 0);
  std::string bytes = ReadFile(In("r.rpl"));
  struct Case {
    std::string field;
    int digit;  // the digit changed, counted from the end of `field`
    std::string said;
  };
  for (const Case& c : {Case{"\"version\":\"" RIFTSHOT_VERSION "\"", -2, "recorded by riftshot"},
                        Case{"\"assets\":\"", 0, "recorded with other game data"}}) {
    std::string changed = bytes;
    const std::size_t at = changed.find(c.field);
    ASSERT_NE(at, std::string::npos) << c.field;
    char& digit = changed[at + c.field.size() + c.digit];
    digit = digit == '0' ? '1' : '0';
    WriteFile(In("other.rpl"), changed);
    ProgramRun play = Replay(In("other.rpl"));
    EXPECT_EQ(play.exitCode, 1);
    EXPECT_NE(play.output.find("cannot play"), std::string::npos) << play.output;
    EXPECT_NE(play.output.find(c.said), std::string::npos) << play.output;
    EXPECT_EQ(play.output.find("frames"), std::string::npos) << "it must not play: " << play.output;
  }
  // Fields of the wrong type or value, the header's length kept.
  for (const auto& [from, to] : {std::pair{"\"autoplay\":true", "\"autoplay\":\"tr\""},
                                 std::pair{"\"controls\":\"desktop\"", "\"controls\":\"desktox\""}}) {
    std::string changed = bytes;
    const std::size_t at = changed.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    changed.replace(at, std::string(from).size(), to);
    WriteFile(In("damaged.rpl"), changed);
    ProgramRun play = Replay(In("damaged.rpl"));
    EXPECT_EQ(play.exitCode, 1) << to;
    EXPECT_NE(play.output.find("header is damaged"), std::string::npos) << play.output;
  }
}

// Hostile recordings end the program with the reader's reason and status 1:
// never a stack exhausted by deep JSON, never a header the options would
// refuse, never a success for an end mark that does not fit the file.
TEST_F(ReplayTest, HostileRecordingsEndWithTheirReasonNeverACrash) {
  ASSERT_EQ(Headless("--autoplay --seed 3 --frames 30 --record '" + In("r.rpl") + "'").exitCode, 0);
  const std::string bytes = ReadFile(In("r.rpl"));
  std::string error;
  auto reader = ReplayReader::FromBytes(bytes, error);
  ASSERT_TRUE(reader) << error;
  const std::size_t headerEnd = reader->offset();
  std::size_t endAt = headerEnd;
  for (ReplayFrame f; reader->NextFrame(f);) endAt = reader->offset();
  const std::string magic(kReplayMagic);
  nlohmann::json header = reader->header();
  header["scene"] = "nowhere";
  struct Case {
    const char* what;
    std::string bytes;
    const char* said;
  } cases[] = {
      {"deep header", magic + Block("{\"game\":" + Nested(100000) + "}"), "nests deeper"},
      {"deep summary", bytes.substr(0, endAt) + EndMark(30, Nested(150000)), "nests deeper"},
      {"end mark of 2^64-1 frames", bytes.substr(0, endAt) + EndMark(~0ull, "{}"), "the end mark counts"},
      {"unknown scene", magic + Block(header.dump()) + bytes.substr(headerEnd), "unknown scene \"nowhere\""},
  };
  for (const Case& c : cases) {
    WriteFile(In("hostile.rpl"), c.bytes);
    ProgramRun play = Replay(In("hostile.rpl"));
    EXPECT_EQ(play.exitCode, 1) << c.what << ": " << play.output;
    EXPECT_NE(play.output.find(c.said), std::string::npos) << c.what << ": " << play.output;
  }
}

// A replay plays on a private copy of the saved records; one that crashed
// could not remove it, so the next replay does.
TEST_F(ReplayTest, AReplayRemovesTheFoldersThatCrashedReplaysLeftBehind) {
  ASSERT_EQ(Headless("--autoplay --seed 3 --frames 30 --record '" + In("r.rpl") + "'").exitCode, 0);
  std::filesystem::create_directories(In("tmp/riftshot-replay-2147483000-1"));
  std::filesystem::create_directories(In("tmp/riftshot-replay-notapid-1"));
  ProgramRun play = RunProgram("--headless --speed max --replay '" + In("r.rpl") + "'", "TMPDIR='" + In("tmp") + "' ");
  EXPECT_EQ(play.exitCode, 0) << play.output;
  EXPECT_FALSE(std::filesystem::exists(In("tmp/riftshot-replay-2147483000-1")));
  EXPECT_TRUE(std::filesystem::exists(In("tmp/riftshot-replay-notapid-1"))) << "not one of ours";
  EXPECT_TRUE(std::filesystem::is_empty(In("tmp/riftshot-replay-notapid-1")));
}

TEST_F(ReplayTest, ReRecordingInPlaceKeepsTheInputsAndRenewsTheChecksums) {
  ASSERT_EQ(Headless("--autoplay --seed 9 --frames 300 --record '" + In("r.rpl") + "'").exitCode, 0);
  ProgramRun again = RunProgram("--headless --speed max --replay '" + In("r.rpl") + "' --record '" + In("r.rpl") + "'");
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_FALSE(std::filesystem::exists(In("r.rpl.new")));
  ProgramRun play = Replay(In("r.rpl"));
  EXPECT_EQ(play.exitCode, 0) << play.output;
  EXPECT_EQ(ChecksumsMatched(play.output), 5) << play.output;
}

TEST_F(ReplayTest, OptionsTheRecordingSetsCannotBeGivenWithIt) {
  ProgramRun play = RunProgram("--headless --replay missing.rpl --seed 4");
  EXPECT_EQ(play.exitCode, 1);
  EXPECT_NE(play.output.find("--seed cannot be used with --replay"), std::string::npos) << play.output;
  ProgramRun missing = RunProgram("--headless --replay '" + In("missing.rpl") + "'");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.output.find("cannot read the recording"), std::string::npos) << missing.output;
}

// Recordings kept with the sources: when a change alters play on purpose,
// re-record them in the same commit (scripts/rerecord-replays.sh) and say why.
// Not a check: writes tests/data/scripted-minute.rpl afresh from the input
// script (scripts/rerecord-replays.sh runs it when the script changes).
TEST_F(ReplayTest, DISABLED_WriteTheStoredScriptedMinute) {
  const std::string recording = RecordScript();
  std::filesystem::copy_file(recording, std::string(RIFTSHOT_TEST_DATA) + "/scripted-minute.rpl",
                             std::filesystem::copy_options::overwrite_existing);
}

TEST_F(ReplayTest, StoredRecordingsStillPlayWithoutDesync) {
  int played = 0;
  for (const auto& entry : std::filesystem::directory_iterator(RIFTSHOT_TEST_DATA)) {
    if (entry.path().extension() != ".rpl") continue;
    ++played;
    ProgramRun play = Replay(entry.path().string());
    EXPECT_EQ(play.exitCode, 0) << entry.path() << ": " << play.output
                                << "\nIf play changed on purpose, run scripts/rerecord-replays.sh and commit the result.";
    EXPECT_GT(ChecksumsMatched(play.output), 0) << play.output;
  }
  EXPECT_GE(played, 2);
}

}  // namespace
}  // namespace rift::testing
