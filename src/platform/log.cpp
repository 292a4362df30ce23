#include "platform/log.h"

#include <chrono>
#include <cstdio>
#include <deque>

#include "platform/log_file.h"

namespace rift {
namespace {
LogCapture* g_innermost = nullptr;
int g_errors = 0;
bool g_verbose = false;
LogFile g_file;  // closed, and so flushed, at exit

// The newest lines, up to a byte budget.
class MemoryLog {
 public:
  void Limit(std::size_t bytes) {
    limit_ = bytes;
    Trim();
  }
  void Add(const char* level, std::string_view text) {
    if (limit_ == 0) return;
    std::string line = std::string("[") + level + "] ";
    line.append(text);
    bytes_ += line.size() + 1;
    lines_.push_back(std::move(line));
    Trim();
  }
  std::string Text() const {
    std::string out;
    out.reserve(bytes_);
    for (const std::string& l : lines_) (out += l) += '\n';
    return out;
  }

 private:
  void Trim() {
    while (!lines_.empty() && bytes_ > limit_) {
      bytes_ -= lines_.front().size() + 1;
      lines_.pop_front();
    }
  }
  std::deque<std::string> lines_;
  std::size_t bytes_ = 0, limit_ = 0;
};
MemoryLog g_memory;

// Game rules log some information lines from per-step queries; echoing every
// one would flood the terminal and cost a write per physics step. Each second
// of wall time echoes at most this many information and warning lines, then
// says how many it held back. Errors always go out, and the file and the
// captures see every line either way.
constexpr int kEchoBudgetPerSecond = 40;

class EchoBudget {
 public:
  bool Take() {
    auto now = std::chrono::steady_clock::now();
    if (now - windowStart_ >= std::chrono::seconds(1)) {
      if (held_ > 0) std::fprintf(stderr, "[info] (%d more information lines not shown)\n", held_);
      windowStart_ = now;
      used_ = held_ = 0;
    }
    if (used_ < kEchoBudgetPerSecond) {
      ++used_;
      return true;
    }
    ++held_;
    return false;
  }

 private:
  std::chrono::steady_clock::time_point windowStart_{};
  int used_ = 0;
  int held_ = 0;
};
EchoBudget g_budget;

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

namespace Log {
void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }
int ErrorCount() { return g_errors; }
void SetVerbose(bool verbose) { g_verbose = verbose; }

bool OpenFile(const std::filesystem::path& path, std::string& error) { return g_file.Open(path, error); }

void CloseFile() { g_file.Close(); }

void KeepInMemory(std::size_t bytes) { g_memory.Limit(bytes); }

std::string MemoryText() { return g_memory.Text(); }

void FlushFileIfDue() { g_file.FlushIfDue(); }

void Write(LogLevel level, std::string_view text, bool toTerminal) {
  if (level == LogLevel::Error) ++g_errors;
  bool silenced = false;
  for (LogCapture* c = g_innermost; c; c = c->outer_) {
    c->lines_.push_back({level, std::string(text)});
    silenced = silenced || c->silence_;
  }
  g_file.Write(LevelName(level), text);
  g_memory.Add(LevelName(level), text);
  // What reaches the terminal is in the file too, up to that moment.
  if (level != LogLevel::Info) g_file.Flush();
  if (std::string stopped = g_file.TakeStopReason(); !stopped.empty()) Write(LogLevel::Warning, stopped);
  const bool shown = level == LogLevel::Error || level == LogLevel::Warning || g_verbose;
  bool echo = level == LogLevel::Error ? !silenced : (shown && !silenced && g_budget.Take());
  if (echo && toTerminal) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
  }
}
}  // namespace Log

LogCapture::LogCapture(bool silence) : silence_(silence), outer_(g_innermost) { g_innermost = this; }

LogCapture::~LogCapture() {
  // Captures are scoped, so the innermost is always the one ending.
  g_innermost = outer_;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::vector<std::string> out;
  for (const auto& line : lines_)
    if (line.level == level) out.push_back(line.text);
  return out;
}

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> out;
  for (const auto& line : lines_) out.push_back(line.text);
  return out;
}

bool LogCapture::Has(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (const auto& line : lines_)
    if (line.text == text) ++n;
  return n;
}

}  // namespace rift
