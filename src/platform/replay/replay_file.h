#pragma once
// Recordings of play: everything a back-end fed the engine, frame by frame
// (the time step, the screen size, every input event), with checkpoints the
// program writes between the frames. A recording is a header (JSON text the
// program fills: version, seed, options) and then one record per frame,
// written as the frames run, so a run cut short keeps what it had. The byte
// layout is documented in docs/replay-format.md.
//
// Nothing here knows what a checkpoint holds or what is being played.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input.h"
#include "platform/math.h"

namespace rift {

// The first bytes of every recording; the digit is the layout's version.
inline constexpr std::string_view kReplayMagic = "RIFTRPL1";

// Limits a recording is read within, so a hostile file can neither exhaust
// memory nor stand for play that never ends. A recording grows by well under
// a kilobyte a second of play, so the file limit is days of it; the header is
// mostly the saved records (each at most 8 MiB); the closing summary is a
// few hundred bytes. The writer keeps within the same file limit.
inline constexpr std::size_t kMaxReplayBytes = std::size_t{256} << 20;
inline constexpr std::size_t kMaxReplayHeaderBytes = std::size_t{32} << 20;
inline constexpr std::size_t kMaxReplayClosingBytes = std::size_t{1} << 20;
// More events than any device gives in one frame.
inline constexpr std::uint64_t kMaxReplayFrameEvents = 100000;

// A recording that cannot be read: the message says where and why.
class ReplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What one frame received from its back-end.
struct ReplayFrame {
  float step = 0.f;        // seconds passed to World::Frame
  Vector2 screenSize;      // pixels
  std::vector<InputEvent> events;
  // What the game queued for the frame itself (a bot playing), before the
  // device's events. Never played back, since the game sends it again; a
  // replay compares it, which catches a difference on the very frame.
  std::vector<InputEvent> gameEvents;
};

// The events a game queued itself that a recording keeps: all but quit
// requests, which come from outside play (a signal, say).
void AppendGameEvents(const std::vector<InputEvent>& queued, std::vector<InputEvent>& out);
// One event in words, for messages: "KeyDown W=23", "MouseMove (640, 360.5)".
std::string DescribeEvent(const InputEvent& e);

// Writes a recording as the frames run. Records collect in memory and go to
// the file at every checkpoint and whenever a few kilobytes have gathered;
// Flush() writes the rest with one system call and no allocation, so a crash
// handler can call it.
class ReplayWriter {
 public:
  // Creates (or empties) the file and writes the header; null with `error`
  // saying why when the file cannot be written.
  static std::unique_ptr<ReplayWriter> Create(const std::string& path, const nlohmann::json& header,
                                              std::string& error);
  ~ReplayWriter();
  ReplayWriter(const ReplayWriter&) = delete;
  ReplayWriter& operator=(const ReplayWriter&) = delete;

  void Frame(const ReplayFrame& frame);
  // `payload` belongs to the frame written last; `frame` is its number (1 for
  // the first frame).
  void Checkpoint(long frame, std::string_view payload);
  // The end mark: how many frames ran, and a closing text (the run summary).
  void Finish(long frames, std::string_view closing);
  void Flush() noexcept;

  const std::string& path() const { return path_; }
  // Empty while every write succeeded, else what went wrong first.
  const std::string& error() const { return error_; }

 private:
  ReplayWriter(std::string path, int fd);
  void MaybeFlush();

  std::string path_;
  int fd_ = -1;
  std::string buffer_;
  std::size_t written_ = 0;  // bytes handed to the file so far
  std::string error_;
  bool haveLast_ = false;
  float lastStep_ = 0.f;
  Vector2 lastSize_;
};

// Reads a recording back, record by record, from memory.
class ReplayReader {
 public:
  // Reads the file and its header; null with `error` when it is missing, not
  // a recording, larger than kMaxReplayBytes, or its header is damaged (JSON
  // nested deeper than the other loaders allow counts as damage).
  static std::unique_ptr<ReplayReader> Open(const std::string& path, std::string& error);
  // The same from bytes already in memory (tests).
  static std::unique_ptr<ReplayReader> FromBytes(std::string bytes, std::string& error);

  const nlohmann::json& header() const { return header_; }

  // The next frame, skipping checkpoints nobody asked for. False at the end
  // mark or where the file stops (see cutShort()); a ReplayError names the
  // byte where the recording stops making sense.
  bool NextFrame(ReplayFrame& out);
  // The checkpoint written after frame `frame`, when the next record is it.
  std::optional<std::string> TakeCheckpoint(long frame);

  bool ended() const { return ended_; }
  // The file stops without its end mark (the recording program was killed).
  bool cutShort() const { return cutShort_; }
  // From the end mark, which must count the frames the file holds; its
  // closing text is JSON of a bounded depth.
  long recordedFrames() const { return recordedFrames_; }
  const std::string& closing() const { return closing_; }
  long framesRead() const { return framesRead_; }
  // Where the next record starts, in bytes from the file's start.
  std::size_t offset() const { return pos_; }

 private:
  explicit ReplayReader(std::string bytes) : data_(std::move(bytes)) {}
  void ReadHeader();
  void ReadEnd();

  std::string data_;
  std::size_t pos_ = 0;
  nlohmann::json header_;
  bool ended_ = false, cutShort_ = false;
  long recordedFrames_ = 0, framesRead_ = 0;
  std::string closing_;
  float lastStep_ = 0.f;
  Vector2 lastSize_;
};

// A 64-bit FNV-1a digest of every file under `folder` (relative paths and
// contents, in sorted order), as 16 hex digits: two machines with the same
// data agree on it.
std::string FolderChecksum(const std::string& folder);

}  // namespace rift
