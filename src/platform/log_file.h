#pragma once
// The log's file: every line of a run, stamped with the wall-clock time, in
// one file that keeps the previous runs beside it. Opening moves the last
// run's file to `<name>.1` (and `.1` to `.2`, up to kKeptFiles); a run that
// writes more than kMaxBytes rotates the same way, so the folder never
// holds more than (kKeptFiles + 1) × kMaxBytes of log.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace rift {

class LogFile {
 public:
  static constexpr int kKeptFiles = 3;
  static constexpr long kMaxBytes = 4L * 1024 * 1024;

  LogFile() = default;
  ~LogFile() { Close(); }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Creates the folder when needed, rotates, and opens a fresh file.
  // Returns false with `error` set when the file cannot be written.
  bool Open(const std::filesystem::path& path, std::string& error);
  void Close();
  bool isOpen() const { return file_ != nullptr; }
  const std::filesystem::path& path() const { return path_; }

  void Write(const char* level, std::string_view text);
  // Lines are buffered; warnings, errors and the end of the run flush.
  void Flush();

  // `<path>.n`, the file of the n-th run (or part of a run) before.
  static std::filesystem::path Older(const std::filesystem::path& path, int n);
  // Moves path to path.1, path.1 to path.2, ..., dropping the oldest.
  static void Rotate(const std::filesystem::path& path);

 private:
  bool Reopen(std::string& error);

  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  long written_ = 0;
  long long stampSecond_ = -1;
  char stamp_[16] = {};
};

}  // namespace rift
