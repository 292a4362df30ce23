#pragma once
// Runs the riftshot program as a player or a test script would, from the
// test's own temporary folder, and keeps what it printed.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace rift::testing {

struct ProgramRun {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

inline ProgramRun RunProgram(const std::string& arguments, const std::string& prefix = "") {
  ProgramRun run;
  const std::string command = prefix + "'" RIFTSHOT_PROGRAM "' " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char chunk[4096];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) run.output.append(chunk, n);
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

// A fresh, empty folder for one test, removed afterwards.
class TempFolderTest : public ::testing::Test {
 protected:
  TempFolderTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             ("riftshot-test-" + std::to_string(::getpid()) + "-" + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~TempFolderTest() override { std::filesystem::remove_all(folder); }

  std::string In(const std::string& name) const { return (folder / name).string(); }

  std::filesystem::path folder;
};

}  // namespace rift::testing
