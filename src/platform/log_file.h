#pragma once
// The log's file: every line of a run, stamped with the wall-clock time, in
// one file that keeps the previous runs beside it. Opening moves the last
// run's file to `<name>.1` (and `.1` to `.2`, up to kKeptFiles); a run that
// writes more than kMaxBytes rotates the same way, so the folder never
// holds more than (kKeptFiles + 1) × kMaxBytes of log.
//
// The saved records come first: the log stops (and says so once) when its
// folder has less than kReserveBytes free, so it never takes the space a
// save needs, and a write that fails (a full disk, a file-size limit) stops
// it too; it never ends the program. Lines are buffered and reach the file
// at least once a second.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace rift {

class LogFile {
 public:
  static constexpr int kKeptFiles = 3;
  static constexpr long kMaxBytes = 4L * 1024 * 1024;
  // Room left for the records: two roots, each with its new file beside
  // the old one, at the store's 8 MiB each.
  static constexpr std::uintmax_t kReserveBytes = std::uintmax_t{32} << 20;
  // Free space is looked at again after this many bytes.
  static constexpr long kSpaceCheckBytes = 64 * 1024;

  // How much space is free for the file at `path` (tests stand in a full
  // disk); null asks the file system.
  static std::uintmax_t (*freeSpace)(const std::filesystem::path& folder);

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
  // Lines are buffered; warnings, errors, the end of the run and every
  // second flush.
  void Flush();
  void FlushIfDue();
  // Why the file stopped taking lines, once (then empty again); the caller
  // reports it where it still can.
  std::string TakeStopReason();

  // `<path>.n`, the file of the n-th run (or part of a run) before.
  static std::filesystem::path Older(const std::filesystem::path& path, int n);
  // Moves path to path.1, path.1 to path.2, ..., dropping the oldest.
  static void Rotate(const std::filesystem::path& path);

 private:
  bool Reopen(std::string& error);
  bool RoomLeft();
  void Stop(std::string why);

  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  long written_ = 0;
  long sinceSpaceCheck_ = 0;
  long long flushedSecond_ = -1;
  std::string stopReason_;
  long long stampSecond_ = -1;
  char stamp_[16] = {};
};

}  // namespace rift
