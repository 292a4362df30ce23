// The log's file: every line of a run, captures still seeing each one, and
// the files of earlier runs kept beside it, the oldest dropped.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/log.h"
#include "platform/log_file.h"

namespace rift::testing {
namespace {
namespace fs = std::filesystem;

class LogFileTest : public ::testing::Test {
 protected:
  LogFileTest() : folder(fs::temp_directory_path() / ("riftshot-log-" + std::to_string(::getpid()))) {
    fs::remove_all(folder);
  }
  ~LogFileTest() override {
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
    Log::CloseFile();
  }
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
  Log::CloseFile();
  EXPECT_EQ(capture.Texts().size(), 3u);
  const std::string text = Read(path());
  EXPECT_NE(text.find("[info] 添加buff:SlowBuff: value:0.3\n"), std::string::npos);
  EXPECT_NE(text.find("[warning] missing translation\n"), std::string::npos);
  EXPECT_NE(text.find("[error] save store: broken\n"), std::string::npos);
}

TEST_F(LogFileTest, EachRunMovesTheEarlierOnesAlongAndDropsTheOldest) {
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
  const long lines = LogFile::kMaxBytes / 200 + 10;
  for (long i = 0; i < lines; ++i) Log::Info(line);
  Log::Info("after the turn");
  Log::CloseFile();
  EXPECT_GT(static_cast<long>(fs::file_size(LogFile::Older(path(), 1))), LogFile::kMaxBytes);
  EXPECT_LT(static_cast<long>(fs::file_size(path())), LogFile::kMaxBytes);
  EXPECT_NE(Read(path()).find("after the turn"), std::string::npos);
}

TEST_F(LogFileTest, AFolderThatCannotBeMadeIsReported) {
  fs::create_directories(folder);
  std::ofstream(folder / "sub") << "a file where the folder should be";
  std::string error;
  EXPECT_FALSE(Log::OpenFile(path(), error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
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
