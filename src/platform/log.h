#pragma once
// The engine log: information, warning and error lines on standard error,
// with a capture that tests use to assert the exact lines the game writes.
#include <string>
#include <string_view>
#include <vector>

namespace rift {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);
// Error lines written since start-up (the run summary reports them).
int ErrorCount();
// Information and warning lines are not echoed when false (errors always are).
void SetVerbose(bool verbose);
}  // namespace Log

// While alive, records every line written. Captures nest: each sees all lines
// written during its own lifetime. Echo to standard error stays on unless
// `silence` is set.
class LogCapture {
 public:
  explicit LogCapture(bool silence = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  std::vector<std::string> Texts(LogLevel level) const;
  std::vector<std::string> Texts() const;
  bool Has(std::string_view text) const;
  int Count(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  friend void Log::Write(LogLevel, std::string_view);
  std::vector<LogLine> lines_;
  bool silence_;
  LogCapture* outer_;
};

}  // namespace rift
