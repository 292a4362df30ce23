// The log's file: every line of a run, captures still seeing each one, and
// the files of earlier runs kept beside it, the oldest dropped.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/log_file.h"

namespace rift::testing {
namespace {
namespace fs = std::filesystem;

class LogFileTest : public ::testing::Test {
 protected:
  // The process id keeps test programs running at the same time apart, and clearing the folder
  // first removes anything left under the same name.
  LogFileTest() : folder(fs::temp_directory_path() / ("riftshot-log-" + std::to_string(::getpid()))) {
    fs::remove_all(folder);
  }
  ~LogFileTest() override {
    // The log is shared by the whole program, so a test that stopped early could leave its file
    // open for the next one; it is closed before the folder goes.
    Log::CloseFile();
    fs::remove_all(folder);
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // One run: open the file, write a line, end.
  void Run(const std::string& line) {
    std::string error;
    ASSERT_TRUE(Log::OpenFile(path(), error)) << error;
    LogCapture capture;
    Log::Info(line);
    EXPECT_TRUE(capture.Has(line));
    // Ends the run, so the next OpenFile finds this file and moves it along.
    Log::CloseFile();
  }
  // The folder "sub" does not exist at first, so opening the log has to create it.
  fs::path path() const { return folder / "sub" / "riftshot.log"; }
  fs::path folder;
};

TEST_F(LogFileTest, EveryLevelGoesToTheFileWithItsLevelAndCapturesSeeEveryLine) {
  std::string error;
  ASSERT_TRUE(Log::OpenFile(path(), error)) << error;
  LogCapture capture;
  Log::Info("添加buff:SlowBuff: value:0.3");
  Log::Warning("missing translation");
  Log::Error("save store: broken");
  // Closes the file before it is read back, so no line is still waiting in a buffer.
  Log::CloseFile();
  EXPECT_EQ(capture.Texts().size(), 3u);
  const std::string text = Read(path());
  EXPECT_NE(text.find("[info] 添加buff:SlowBuff: value:0.3\n"), std::string::npos);
  EXPECT_NE(text.find("[warning] missing translation\n"), std::string::npos);
  EXPECT_NE(text.find("[error] save store: broken\n"), std::string::npos);
}

TEST_F(LogFileTest, EachRunMovesTheEarlierOnesAlongAndDropsTheOldest) {
  // Two runs more than are kept: if kKeptFiles were 3, runs 1 to 5 would leave 5 in the log, 4, 3
  // and 2 beside it, and 1 dropped.
  for (int run = 1; run <= LogFile::kKeptFiles + 2; ++run) Run("run " + std::to_string(run));
  const int last = LogFile::kKeptFiles + 2;
  EXPECT_NE(Read(path()).find("run " + std::to_string(last)), std::string::npos);
  for (int n = 1; n <= LogFile::kKeptFiles; ++n)
    EXPECT_NE(Read(LogFile::Older(path(), n)).find("run " + std::to_string(last - n)), std::string::npos) << n;
  EXPECT_FALSE(fs::exists(LogFile::Older(path(), LogFile::kKeptFiles + 1)));
}

TEST_F(LogFileTest, ALongRunStartsAFreshFileOnceItPassesTheLimit) {
  std::string error;
  ASSERT_TRUE(Log::OpenFile(path(), error)) << error;
  LogCapture capture;  // keeps the terminal quiet
  const std::string line(200, 'x');
  // The 200 letters alone pass the limit with ten lines to spare, before counting the level and
  // line end.
  const long lines = LogFile::kMaxBytes / 200 + 10;
  for (long i = 0; i < lines; ++i) Log::Info(line);
  Log::Info("after the turn");
  Log::CloseFile();
  // The file is left only after a line has taken it past the limit, so the older one is slightly
  // larger than kMaxBytes.
  EXPECT_GT(static_cast<long>(fs::file_size(LogFile::Older(path(), 1))), LogFile::kMaxBytes);
  EXPECT_LT(static_cast<long>(fs::file_size(path())), LogFile::kMaxBytes);
  EXPECT_NE(Read(path()).find("after the turn"), std::string::npos);
}

// The records come first: on a nearly full disk the log stops, saying so
// once, before it takes the space a save needs; the game goes on.
TEST_F(LogFileTest, OnANearlyFullDiskTheLogStopsOnceBeforeTheRecordsNeedTheSpace) {
  static std::uintmax_t free = 0;
  free = LogFile::kReserveBytes + 1;
  LogFile::freeSpace = [](const fs::path&) { return free; };
  std::string error;
  ASSERT_TRUE(Log::OpenFile(path(), error)) << error;
  LogCapture capture(true);
  Log::Info("before");
  free = LogFile::kReserveBytes - 1;  // the disk fills up
  for (long i = 0; i < LogFile::kSpaceCheckBytes / 10 + 10; ++i) Log::Info("a line of the log");
  Log::Info("after");
  LogFile::freeSpace = nullptr;
  const std::vector<std::string> warnings = capture.Texts(LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("MiB is free, which the saved records may need"), std::string::npos) << warnings[0];
  const std::string text = Read(path());
  EXPECT_NE(text.find("before"), std::string::npos);
  EXPECT_EQ(text.find("after"), std::string::npos);
}

// Under a file-size limit a write fails, which must stop the log and never
// the program (the limit's signal would end it). In a child, which the
// limit and the signal's setting must not outlive.
TEST_F(LogFileTest, AFileSizeLimitStopsTheLogAndNeverTheProgram) {
  const pid_t child = ::fork();
  if (child == 0) {
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    if (!Log::OpenFile(path(), error)) ::_exit(3);
    LogCapture capture(true);
    for (int i = 0; i < 1000; ++i) Log::Warning("a line the file has no room for, flushed at once");
    ::_exit(capture.Texts(LogLevel::Warning).size() == 1001 ? 0 : 4);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "one warning that the log stopped, beside the lines";
  EXPECT_LE(fs::file_size(path()), 4096u);
}

// Information lines are buffered; the frame loop's call writes them out
// once a second, so a killed program loses at most a second of them.
TEST_F(LogFileTest, BufferedLinesReachTheFileWithinASecond) {
  std::string error;
  ASSERT_TRUE(Log::OpenFile(path(), error)) << error;
  LogCapture capture(true);
  Log::Info("buffered");
  bool written = false;
  for (int i = 0; i < 24 && !written; ++i) {  // at most 1.2 s
    ::usleep(50 * 1000);
    Log::FlushFileIfDue();
    written = Read(path()).find("buffered") != std::string::npos;
  }
  EXPECT_TRUE(written);
}

TEST_F(LogFileTest, AFolderThatCannotBeMadeIsReported) {
  fs::create_directories(folder);
  // A plain file takes the name the log's folder needs, so the folder cannot be created.
  std::ofstream(folder / "sub") << "a file where the folder should be";
  std::string error;
  EXPECT_FALSE(Log::OpenFile(path(), error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
  // A failed open must leave logging usable.
  Log::Info("still logged without a file");
}

// Kept in memory, the log holds the newest lines whole and never more than
// its budget, whatever the run writes.
TEST(LogMemoryTest, KeepsTheNewestWholeLinesWithinItsBudget) {
  LogCapture quiet;
  Log::KeepInMemory(64);
  Log::Info("first line, soon dropped");
  Log::Warning("second");
  for (int i = 0; i < 100; ++i) Log::Info("line " + std::to_string(i));
  const std::string kept = Log::MemoryText();
  EXPECT_LE(kept.size(), 64u);
  EXPECT_EQ(kept.rfind("[info] line 99\n"), kept.size() - std::string("[info] line 99\n").size());
  EXPECT_EQ(kept.find("first"), std::string::npos);
  EXPECT_EQ(kept.front(), '[');  // no line cut in half
  Log::KeepInMemory(0);
  EXPECT_EQ(Log::MemoryText(), "");
  Log::Info("not kept");
  EXPECT_EQ(Log::MemoryText(), "");
}

}  // namespace
}  // namespace rift::testing
