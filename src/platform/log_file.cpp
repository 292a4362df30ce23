/*
 * Writes stamped log lines to one file and shifts older files aside, both when a file is opened
 * and when it grows past kMaxBytes. Open and Write both go through Reopen, which rotates first
 * because opening with "w" would empty the previous file. A null file_ means closed, and Write,
 * Flush and Close then do nothing.
 */
#include "platform/log_file.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace rift {
namespace fs = std::filesystem;

fs::path LogFile::Older(const fs::path& path, int n) { return fs::path(path.string() + "." + std::to_string(n)); }

void LogFile::Rotate(const fs::path& path) {
  std::error_code ec;
  fs::remove(Older(path, kKeptFiles), ec);
  // Runs from the oldest down so that each target name is already free: .2 moves to .3, then .1 to
  // .2.
  for (int n = kKeptFiles - 1; n >= 1; --n)
    if (fs::exists(Older(path, n), ec)) fs::rename(Older(path, n), Older(path, n + 1), ec);
  if (fs::exists(path, ec)) fs::rename(path, Older(path, 1), ec);
}

bool LogFile::Open(const fs::path& path, std::string& error) {
  Close();
  path_ = path;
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
  if (!file_) {
    error = "cannot write " + path_.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

void LogFile::Close() {
  if (!file_) return;
  std::fclose(file_);
  file_ = nullptr;
}

void LogFile::Flush() {
  if (file_) std::fflush(file_);
}

void LogFile::Write(const char* level, std::string_view text) {
  if (!file_) return;
  // Some rules log a line every physics step: the stamp is formatted once a
  // second, not once a line.
  const std::time_t now = std::time(nullptr);
  // stampSecond_ starts at -1, so the first line fills the stamp.
  if (now != stampSecond_) {
    stampSecond_ = now;
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp_, sizeof stamp_, "%H:%M:%S", &local);
  }
  const int n = std::fprintf(file_, "%s [%s] %.*s\n", stamp_, level, static_cast<int>(text.size()), text.data());
  if (n > 0) written_ += n;
  if (written_ > kMaxBytes) {
    Close();
    std::string ignored;
    // If this fails, file_ stays null and later lines are dropped without an error.
    Reopen(ignored);
  }
}

}  // namespace rift
