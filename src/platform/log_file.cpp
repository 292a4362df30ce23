/*
 * Appends stamped lines to a log file, rotates it by size and gives it up when a write fails or
 * the disk runs low. A null file_ means no lines are taken: writing and flushing then do nothing
 * until Open is called again. Stop closes the file and leaves a reason for TakeStopReason to hand
 * over.
 */
#include "platform/log_file.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

namespace rift {
namespace fs = std::filesystem;

fs::path LogFile::Older(const fs::path& path, int n) { return fs::path(path.string() + "." + std::to_string(n)); }

void LogFile::Rotate(const fs::path& path) {
  std::error_code ec;
  // Works from the oldest down so no move lands on a file still needed: .3 is removed, .2 becomes
  // .3, .1 becomes .2, then the current file becomes .1.
  fs::remove(Older(path, kKeptFiles), ec);
  for (int n = kKeptFiles - 1; n >= 1; --n)
    if (fs::exists(Older(path, n), ec)) fs::rename(Older(path, n), Older(path, n + 1), ec);
  if (fs::exists(path, ec)) fs::rename(path, Older(path, 1), ec);
}

std::uintmax_t (*LogFile::freeSpace)(const fs::path& folder) = nullptr;

bool LogFile::Open(const fs::path& path, std::string& error) {
  Close();
#ifdef SIGXFSZ
  // Past a file-size limit a write fails instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  path_ = path;
  stopReason_.clear();
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  if (ec) {
    error = "cannot create " + path.parent_path().string() + ": " + ec.message();
    return false;
  }
  return Reopen(error);
}

bool LogFile::Reopen(std::string& error) {
  Rotate(path_);
  file_ = std::fopen(path_.c_str(), "w");
  written_ = 0;
  sinceSpaceCheck_ = 0;
  if (!file_) {
    error = "cannot write " + path_.string() + ": " + std::strerror(errno);
    return false;
  }
  if (!RoomLeft()) {
    error = stopReason_;
    // The reason has gone out through error, so it is cleared to keep TakeStopReason from
    // reporting it again.
    stopReason_.clear();
    return false;
  }
  return true;
}

bool LogFile::RoomLeft() {
  std::error_code ec;
  const fs::path folder = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
  const std::uintmax_t free = freeSpace ? freeSpace(folder) : fs::space(folder, ec).available;
  // When the free space cannot be determined, logging goes on.
  if (ec || free >= kReserveBytes) return true;
  Stop("the log " + path_.string() + " stops here: less than " + std::to_string(kReserveBytes >> 20) +
       " MiB is free, which the saved records may need");
  return false;
}

void LogFile::Stop(std::string why) {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  stopReason_ = std::move(why);
}

// Emptying the reason matters: Log::Write logs it by calling itself, and that inner call ends the
// recursion by finding none.
std::string LogFile::TakeStopReason() { return std::exchange(stopReason_, std::string()); }

void LogFile::Close() {
  if (!file_) return;
  std::fclose(file_);
  file_ = nullptr;
}

void LogFile::Flush() {
  if (file_ && std::fflush(file_) != 0)
    Stop("the log " + path_.string() + " stops here: it could not be written (" + std::strerror(errno) + ")");
}

void LogFile::FlushIfDue() {
  if (!file_) return;
  const std::time_t now = std::time(nullptr);
  // Compares whole clock seconds, so lines at 10.9 and 11.0 both flush; the initial -1 makes the
  // first call flush.
  if (now == flushedSecond_) return;
  flushedSecond_ = now;
  Flush();
}

void LogFile::Write(const char* level, std::string_view text) {
  if (!file_) return;
  // Some rules log a line every physics step: the stamp is formatted once a
  // second, not once a line.
  const std::time_t now = std::time(nullptr);
  if (now != stampSecond_) {
    stampSecond_ = now;
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp_, sizeof stamp_, "%H:%M:%S", &local);
  }
  const int n = std::fprintf(file_, "%s [%s] %.*s\n", stamp_, level, static_cast<int>(text.size()), text.data());
  if (n < 0) {
    Stop("the log " + path_.string() + " stops here: it could not be written (" + std::strerror(errno) + ")");
    return;
  }
  written_ += n;
  sinceSpaceCheck_ += n;
  if (sinceSpaceCheck_ >= kSpaceCheckBytes) {
    sinceSpaceCheck_ = 0;
    if (!RoomLeft()) return;
  }
  FlushIfDue();
  // The flush may have failed and closed the file through Stop.
  if (!file_) return;
  if (written_ > kMaxBytes) {
    // Reopen overwrites file_ without closing it, so the full file must be closed first.
    Close();
    std::string ignored;
    Reopen(ignored);
  }
}

}  // namespace rift
