#pragma once
// The engine log: information, warning and error lines. Warnings and errors
// go to standard error; information lines only when verbose. Once a file is
// opened every line also goes there, and while memory is kept, there too. A
// capture lets tests assert the exact lines the game writes.
#include <cstddef>
#include <filesystem>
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
// `toTerminal` false keeps the line to the file and the captures.
void Write(LogLevel level, std::string_view text, bool toTerminal = true);
// Error lines written since start-up (the run summary reports them).
int ErrorCount();
// Information lines are echoed to standard error only when true (off at
// start); warnings and errors always are.
void SetVerbose(bool verbose);
// From now on every line is also written to this file, rotated with the
// files of earlier runs (see LogFile). Returns false, with `error` saying
// why, when it cannot be written; the log then goes on without it.
bool OpenFile(const std::filesystem::path& path, std::string& error);
// Flushes and closes the file (also done at exit).
void CloseFile();
// Keeps the newest lines in memory, about `bytes` of them at most, the
// oldest dropped first: the log of a program with no folder of its own for
// it (a web page, whose data folder is copied to the browser's storage at
// every save). 0 stops keeping them and frees what was kept.
void KeepInMemory(std::size_t bytes);
// The lines kept in memory, oldest first, one "[level] text" line each.
std::string MemoryText();
// Writes out the file's buffered lines when a second has passed since the
// last time; the frame loop calls it every frame.
void FlushFileIfDue();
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
  friend void Log::Write(LogLevel, std::string_view, bool);
  std::vector<LogLine> lines_;
  bool silence_;
  LogCapture* outer_;
};

}  // namespace rift
