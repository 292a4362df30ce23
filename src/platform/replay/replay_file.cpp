/*
 * Turns frames of play into a compact byte stream and back again. The writer packs each frame into
 * a buffer as a tag byte plus the parts that are new, and the buffer goes to the file as it fills,
 * at a checkpoint and at the end. The reader checks the magic and header once, then walks the
 * bytes with a Cursor that moves the reader's own position. Both sides remember the last step and
 * size, so records make sense only in order from the first. Past the header, running out of bytes
 * ends play quietly, while bytes that make no sense throw ReplayError.
 */
#include "platform/replay/replay_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include "platform/json_read.h"

namespace rift {
namespace {

// Record tags. A frame's tag holds which of its parts follow; anything else
// marks a checkpoint or the end.
constexpr std::uint8_t kHasStep = 0x01, kHasSize = 0x02, kHasEvents = 0x04, kHasGameEvents = 0x08;
// The checkpoint and end tags have a bit outside this mask, so NextFrame tests for those two first
// and then takes any such bit for damage.
constexpr std::uint8_t kFrameTagMask = 0x0F;
constexpr std::uint8_t kCheckpointTag = 0x10, kEndTag = 0x11;
// In an event's type byte: the position follows as two whole numbers.
constexpr std::uint8_t kWholePosition = 0x80;

// Records gather up to this many bytes before they go to the file; the buffer
// is reserved at twice that, so a crash handler never meets it mid-growth.
constexpr std::size_t kFlushBytes = 16 * 1024;

// --- writing ----------------------------------------------------------------

void PutVarint(std::string& out, std::uint64_t v) {
  // Seven bits go in each byte, lowest first, and the top bit says that more follow: 300 becomes
  // 0xAC 0x02, and anything below 128 takes one byte.
  while (v >= 0x80) {
    out.push_back(static_cast<char>((v & 0x7F) | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<char>(v));
}

void PutZigZag(std::string& out, std::int64_t v) {
  // Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
  // become 0, 1, 2, 3. Without it -1 would fill ten bytes.
  PutVarint(out, (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
}

void PutFloat(std::string& out, float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  // Shifting out the low byte first makes the file the same whatever the machine's byte order; 1.0
  // is written as 00 00 80 3F.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

void PutBytes(std::string& out, std::string_view bytes) {
  PutVarint(out, bytes.size());
  out.append(bytes);
}

bool IsWhole(float f) {
  // The bound keeps the cast to a 64-bit integer in range and agrees with the limit WholeNumber
  // checks on reading.
  return std::isfinite(f) && f == std::trunc(f) && std::fabs(f) < 1e9f;
}

// PutEvent and ReadEvent both ask this whether a position follows, so a change to the list changes
// the file layout and old recordings would be misread.
bool HasPosition(InputEventType t) {
  switch (t) {
    case InputEventType::MouseMove: case InputEventType::MouseDown: case InputEventType::MouseUp:
    case InputEventType::TouchDown: case InputEventType::TouchMove: case InputEventType::TouchUp:
      return true;
    default: return false;
  }
}

bool IsTouch(InputEventType t) {
  return t == InputEventType::TouchDown || t == InputEventType::TouchMove || t == InputEventType::TouchUp;
}

void PutEvent(std::string& out, const InputEvent& e) {
  const bool position = HasPosition(e.type);
  // One flag covers both coordinates, so both must be whole. (640, 360) takes two bytes each as
  // varints, while (640, 360.5) is written as two floats of four bytes each.
  const bool whole = position && IsWhole(e.position.x) && IsWhole(e.position.y);
  out.push_back(static_cast<char>(static_cast<std::uint8_t>(e.type) | (whole ? kWholePosition : 0)));
  switch (e.type) {
    case InputEventType::KeyDown: case InputEventType::KeyUp:
      PutVarint(out, static_cast<std::uint16_t>(e.key));
      break;
    case InputEventType::MouseDown: case InputEventType::MouseUp:
      out.push_back(static_cast<char>(e.button));
      break;
    case InputEventType::MouseWheel:
      PutFloat(out, e.delta.x);
      PutFloat(out, e.delta.y);
      break;
    case InputEventType::TextInput: PutBytes(out, e.text); break;
    default: break;
  }
  // The order of fields is fixed: what belongs to the type, then the pointer id, then the
  // position. ReadEvent takes them in the same order, with no separators to recover by.
  if (IsTouch(e.type)) PutZigZag(out, e.pointerId);
  if (!position) return;
  if (whole) {
    PutZigZag(out, static_cast<std::int64_t>(e.position.x));
    PutZigZag(out, static_cast<std::int64_t>(e.position.y));
  } else {
    PutFloat(out, e.position.x);
    PutFloat(out, e.position.y);
  }
}

// --- reading ----------------------------------------------------------------

// Reading past the last byte: the file was cut short, not damaged.
struct Truncated {};

// Holds a reference to the caller's position, so every read moves it: the reader's own pos_ in
// most calls, a scratch copy in TakeCheckpoint. The position never passes the end of the data,
// which keeps the subtraction in Bytes from wrapping.
class Cursor {
 public:
  Cursor(const std::string& data, std::size_t& pos) : data_(data), pos_(pos) {}

  std::uint8_t Byte() {
    if (pos_ >= data_.size()) throw Truncated{};
    return static_cast<std::uint8_t>(data_[pos_++]);
  }
  std::uint64_t Varint() {
    std::uint64_t v = 0;
    // Ten bytes are enough for 64 bits; if the tenth still says that more follow, the number is
    // damaged. This also bounds the loop.
    for (int shift = 0; shift < 64; shift += 7) {
      std::uint8_t b = Byte();
      v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return v;
    }
    Damaged("a number runs on too long");
  }
  std::int64_t ZigZag() {
    std::uint64_t v = Varint();
    // Undoes PutZigZag: the low bit becomes a mask of all zeros or all ones, so 3 gives 1 ^ -1 =
    // -2.
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
  }
  float Float() {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }
  std::string Bytes(std::uint64_t limit = kMaxReplayBytes, const char* what = "a block") {
    std::uint64_t n = Varint();
    // A length over the limit is damage, while one within the limit but past the end of the data
    // means a cut-short file. Both are settled before any memory is taken for the block.
    if (n > limit) Damaged(std::string(what) + " claims " + std::to_string(n) + " bytes, more than " +
                           std::to_string(limit));
    if (n > data_.size() - pos_) throw Truncated{};
    std::string s = data_.substr(pos_, n);
    pos_ += n;
    return s;
  }
  float WholeNumber() {
    std::int64_t v = ZigZag();
    if (v > 1000000000 || v < -1000000000) Damaged("a position is out of range");
    return static_cast<float>(v);
  }
  [[noreturn]] void Damaged(const std::string& what) const {
    // pos_ has already moved past the bytes just read, so the message names the byte after them.
    throw ReplayError("the recording is damaged at byte " + std::to_string(pos_) + ": " + what);
  }

 private:
  const std::string& data_;
  std::size_t& pos_;
};

InputEvent ReadEvent(Cursor& in) {
  const std::uint8_t typeByte = in.Byte();
  const std::uint8_t type = typeByte & ~kWholePosition;
  // Quit has the highest value accepted, so a type placed after it in the enum would be refused
  // here. The check comes before the cast, and DescribeEvent relies on it when it indexes its
  // names.
  if (type > static_cast<std::uint8_t>(InputEventType::Quit)) in.Damaged("unknown event type " + std::to_string(type));
  InputEvent e;
  e.type = static_cast<InputEventType>(type);
  const bool position = HasPosition(e.type);
  // PutEvent sets the flag only on events that have a position, so the flag on any other type
  // cannot come from the writer.
  if ((typeByte & kWholePosition) && !position) in.Damaged("an event without a position is marked as having one");
  switch (e.type) {
    case InputEventType::KeyDown: case InputEventType::KeyUp: {
      std::uint64_t key = in.Varint();
      // Zero is refused along with everything from Count up, so the cast below yields only values
      // inside the enum's range.
      if (key == 0 || key >= static_cast<std::uint64_t>(KeyCode::Count)) in.Damaged("unknown key " + std::to_string(key));
      e.key = static_cast<KeyCode>(key);
      break;
    }
    case InputEventType::MouseDown: case InputEventType::MouseUp:
      e.button = in.Byte();
      if (e.button > 2) in.Damaged("unknown mouse button " + std::to_string(e.button));
      break;
    case InputEventType::MouseWheel:
      e.delta.x = in.Float();
      e.delta.y = in.Float();
      break;
    case InputEventType::TextInput: e.text = in.Bytes(); break;
    default: break;
  }
  if (IsTouch(e.type)) e.pointerId = in.ZigZag();
  if (!position) return e;
  if (typeByte & kWholePosition) {
    e.position.x = in.WholeNumber();
    e.position.y = in.WholeNumber();
  } else {
    e.position.x = in.Float();
    e.position.y = in.Float();
  }
  return e;
}

}  // namespace

// --- ReplayWriter -------------------------------------------------------------

ReplayWriter::ReplayWriter(std::string path, int fd) : path_(std::move(path)), fd_(fd) {
  buffer_.reserve(2 * kFlushBytes);
}

std::unique_ptr<ReplayWriter> ReplayWriter::Create(const std::string& path, const nlohmann::json& header,
                                                   std::string& error) {
  // O_TRUNC empties an earlier recording at the same path, and O_CLOEXEC keeps the descriptor out
  // of programs this process starts.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot write the recording " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  std::unique_ptr<ReplayWriter> w(new ReplayWriter(path, fd));
  w->buffer_.append(kReplayMagic);
  PutBytes(w->buffer_, header.dump());
  // Sent at once rather than left to gather, so a file that cannot be written is reported here,
  // before any frame has run. On failure the destructor closes the descriptor.
  w->Flush();
  if (!w->error_.empty()) {
    error = w->error_;
    return nullptr;
  }
  return w;
}

ReplayWriter::~ReplayWriter() {
  // Writes what has gathered but adds no end mark: a recording dropped without Finish reads back
  // as cut short.
  Flush();
  if (fd_ >= 0) ::close(fd_);
}

void ReplayWriter::Frame(const ReplayFrame& frame) {
  std::uint8_t tag = 0;
  // The first frame always carries its step and size, since the reader has nothing earlier to
  // repeat. After that a frame with the same step and size and no events is a single zero byte.
  if (!haveLast_ || frame.step != lastStep_) tag |= kHasStep;
  if (!haveLast_ || frame.screenSize.x != lastSize_.x || frame.screenSize.y != lastSize_.y) tag |= kHasSize;
  if (!frame.events.empty()) tag |= kHasEvents;
  if (!frame.gameEvents.empty()) tag |= kHasGameEvents;
  buffer_.push_back(static_cast<char>(tag));
  if (tag & kHasStep) PutFloat(buffer_, frame.step);
  if (tag & kHasSize) {
    PutFloat(buffer_, frame.screenSize.x);
    PutFloat(buffer_, frame.screenSize.y);
  }
  // Device events come first, then the game's own. NextFrame walks the same two flags in the same
  // order.
  for (const auto& [flag, events] : {std::pair{kHasEvents, &frame.events}, std::pair{kHasGameEvents, &frame.gameEvents}}) {
    if (!(tag & flag)) continue;
    PutVarint(buffer_, events->size());
    for (const InputEvent& e : *events) PutEvent(buffer_, e);
  }
  haveLast_ = true;
  lastStep_ = frame.step;
  lastSize_ = frame.screenSize;
  MaybeFlush();
}

void ReplayWriter::Checkpoint(long frame, std::string_view payload) {
  buffer_.push_back(static_cast<char>(kCheckpointTag));
  PutVarint(buffer_, static_cast<std::uint64_t>(frame));
  PutBytes(buffer_, payload);
  Flush();
}

void ReplayWriter::Finish(long frames, std::string_view closing) {
  buffer_.push_back(static_cast<char>(kEndTag));
  PutVarint(buffer_, static_cast<std::uint64_t>(frames));
  PutBytes(buffer_, closing);
  Flush();
  // fsync comes after the last write, to push the data to the disk. Its failure is kept only if
  // nothing went wrong earlier, so error() still tells the first cause.
  if (fd_ >= 0 && ::fsync(fd_) != 0 && error_.empty())
    error_ = "cannot write the recording " + path_ + ": " + std::strerror(errno);
}

void ReplayWriter::MaybeFlush() {
  if (buffer_.size() >= kFlushBytes) Flush();
}

void ReplayWriter::Flush() noexcept {
  if (written_ + buffer_.size() > kMaxReplayBytes) {
    // A reader would refuse the file: stop here, and say so at the end.
    if (error_.empty()) error_ = "the recording " + path_ + " reached its limit of " +
                                 std::to_string(kMaxReplayBytes >> 20) + " MiB; the rest of the run is not in it";
    buffer_.clear();
    return;
  }
  written_ += buffer_.size();
  std::size_t done = 0;
  // write() may take only part of the buffer, so `done` moves on by what it took and the rest goes
  // round again. A call interrupted by a signal is simply repeated.
  while (fd_ >= 0 && done < buffer_.size()) {
    ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (error_.empty()) error_ = "cannot write the recording " + path_ + ": " + std::strerror(errno);
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

// --- ReplayReader -------------------------------------------------------------

std::unique_ptr<ReplayReader> ReplayReader::Open(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the recording " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "cannot read the recording " + path + ": not a regular file";
    return nullptr;
  }
  // The size is checked before the contents are loaded, so an oversized file never reaches memory.
  if (std::filesystem::file_size(path, ec) > kMaxReplayBytes) {
    error = path + ": larger than " + std::to_string(kMaxReplayBytes >> 20) + " MiB, the most a recording may hold";
    return nullptr;
  }
  // The extra parentheses around the first argument make this a variable; without them it would
  // parse as the declaration of a function.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto reader = FromBytes(std::move(bytes), error);
  if (!reader) error = path + ": " + error;
  return reader;
}

std::unique_ptr<ReplayReader> ReplayReader::FromBytes(std::string bytes, std::string& error) {
  // Open has checked the file's size already, but bytes can also come straight from a caller.
  if (bytes.size() > kMaxReplayBytes) {
    error = "larger than " + std::to_string(kMaxReplayBytes >> 20) + " MiB, the most a recording may hold";
    return nullptr;
  }
  std::unique_ptr<ReplayReader> r(new ReplayReader(std::move(bytes)));
  try {
    r->ReadHeader();
  } catch (const ReplayError& e) {
    error = e.what();
    return nullptr;
  } catch (const Truncated&) {
    error = "the recording stops inside its header";
    return nullptr;
  }
  return r;
}

void ReplayReader::ReadHeader() {
  // Data shorter than the magic compares unequal too, so the position set below never lies past
  // the end.
  if (data_.compare(0, kReplayMagic.size(), kReplayMagic) != 0)
    throw ReplayError("not a riftshot recording (or one of a newer layout)");
  pos_ = kReplayMagic.size();
  Cursor in(data_, pos_);
  const std::string text = in.Bytes(kMaxReplayHeaderBytes, "the header");
  try {
    header_ = ParseJson(text);
  } catch (const JsonReadError& e) {
    throw ReplayError(std::string("the recording's header is damaged: it ") + e.what());
  }
  if (!header_.is_object()) throw ReplayError("the recording's header is damaged");
}

void ReplayReader::ReadEnd() {
  Cursor in(data_, pos_);
  const std::uint64_t frames = in.Varint();
  // The count must equal the frames handed out so far, so a record lost or added in the middle
  // shows up here even when the bytes around it still parse.
  if (frames != static_cast<std::uint64_t>(framesRead_))
    in.Damaged("the end mark counts " + std::to_string(frames) + " frames, the recording holds " +
               std::to_string(framesRead_));
  std::string closing = in.Bytes(kMaxReplayClosingBytes, "the closing summary");
  // Compared and printed later: it must be JSON that can be walked safely.
  if (!closing.empty()) {
    try {
      ParseJson(closing);
    } catch (const JsonReadError& e) {
      in.Damaged(std::string("the closing summary ") + e.what());
    }
  }
  // The results are stored only once everything has been checked; a ReplayError above leaves
  // ended() false.
  recordedFrames_ = static_cast<long>(frames);
  closing_ = std::move(closing);
  ended_ = true;
}

bool ReplayReader::NextFrame(ReplayFrame& out) {
  if (ended_ || cutShort_) return false;
  // Kept so that a record which breaks off halfway can be undone. Damage is not caught here:
  // ReplayError goes on to the caller.
  const std::size_t start = pos_;
  try {
    Cursor in(data_, pos_);
    for (;;) {
      // The data stops exactly between two records, with no end mark.
      if (pos_ >= data_.size()) {
        cutShort_ = true;
        return false;
      }
      const std::uint8_t tag = in.Byte();
      if (tag == kCheckpointTag) {
        // The frame number goes unused: a checkpoint still here was not taken by TakeCheckpoint,
        // which must therefore be called before the next NextFrame.
        in.Varint();
        in.Bytes(kMaxReplayBytes, "a checkpoint");
        continue;
      }
      if (tag == kEndTag) {
        ReadEnd();
        return false;
      }
      if (tag & ~kFrameTagMask) in.Damaged("unknown record " + std::to_string(tag));
      // A part missing from the tag leaves the last value standing, which mirrors how Frame leaves
      // it out.
      if (tag & kHasStep) lastStep_ = in.Float();
      if (tag & kHasSize) {
        lastSize_.x = in.Float();
        lastSize_.y = in.Float();
      }
      // NaN fails no ordinary comparison, hence the separate test for finite values. Zero is
      // allowed.
      if (!std::isfinite(lastStep_) || lastStep_ < 0.f) in.Damaged("a time step is not a number of seconds");
      if (!std::isfinite(lastSize_.x) || !std::isfinite(lastSize_.y) || lastSize_.x < 0.f || lastSize_.y < 0.f)
        in.Damaged("a screen size is not a number of pixels");
      out.step = lastStep_;
      out.screenSize = lastSize_;
      for (const auto& [flag, events] : {std::pair{kHasEvents, &out.events}, std::pair{kHasGameEvents, &out.gameEvents}}) {
        // Cleared before the flag is tested, or a caller who reuses `out` would see the previous
        // frame's events again on a quiet frame.
        events->clear();
        if (!(tag & flag)) continue;
        std::uint64_t n = in.Varint();
        if (n > kMaxReplayFrameEvents) in.Damaged("a frame claims " + std::to_string(n) + " events");
        // Every event takes at least one byte, so a count above the bytes left cannot be met. With
        // 10 bytes left and 50 events claimed, the frame is given up before any event is read.
        if (n > data_.size() - pos_) throw Truncated{};
        for (std::uint64_t i = 0; i < n; ++i) events->push_back(ReadEvent(in));
      }
      ++framesRead_;
      return true;
    }
  } catch (const Truncated&) {
    // Goes back to where this call began, so offset() does not point into a broken record. `out`
    // may already hold part of the frame and must not be used.
    pos_ = start;
    cutShort_ = true;
    return false;
  }
}

std::optional<std::string> ReplayReader::TakeCheckpoint(long frame) {
  // Only looks at the tag, so when a frame or the end mark comes next nothing is consumed.
  if (pos_ >= data_.size() || static_cast<std::uint8_t>(data_[pos_]) != kCheckpointTag) return std::nullopt;
  // Reads with its own position; pos_ moves only once the whole checkpoint has been read.
  std::size_t at = pos_ + 1;
  try {
    Cursor in(data_, at);
    const auto recorded = static_cast<long>(in.Varint());
    if (recorded != frame) {
      // Asked for frame 120, a checkpoint of frame 150 is left in place for a later call, but one
      // of frame 100 is out of order and counts as damage.
      if (recorded < frame) in.Damaged("a checkpoint names frame " + std::to_string(recorded) + " after frame " +
                                       std::to_string(frame));
      return std::nullopt;
    }
    std::string payload = in.Bytes();
    pos_ = at;
    return payload;
  } catch (const Truncated&) {
    // pos_ has not moved, so the next NextFrame meets the same broken record and sets cutShort_.
    return std::nullopt;
  }
}

// --- game events ----------------------------------------------------------------

void AppendGameEvents(const std::vector<InputEvent>& queued, std::vector<InputEvent>& out) {
  // Adds to the end of `out` without clearing it and keeps the order of the queue.
  for (const InputEvent& e : queued)
    if (e.type != InputEventType::Quit) out.push_back(e);
}

std::string DescribeEvent(const InputEvent& e) {
  // Indexed by the event type's value, so the names must stay in the enum's order, and a new type
  // needs its name here.
  static constexpr const char* kNames[] = {"KeyDown",   "KeyUp",     "MouseMove",  "MouseDown", "MouseUp",
                                           "MouseWheel", "TouchDown", "TouchMove", "TouchUp",   "TextInput",
                                           "FocusLost", "FocusGained", "WillEnterBackground", "Resized", "Quit"};
  std::string s = kNames[static_cast<std::size_t>(e.type)];
  char buf[96];
  switch (e.type) {
    case InputEventType::KeyDown: case InputEventType::KeyUp:
      s += " key " + std::to_string(static_cast<int>(e.key));
      break;
    case InputEventType::MouseDown: case InputEventType::MouseUp:
      s += " button " + std::to_string(e.button);
      break;
    case InputEventType::TextInput: s += " \"" + e.text + "\""; break;
    default: break;
  }
  if (HasPosition(e.type)) {
    // Nine significant digits tell any two different floats apart, so positions that differ never
    // print alike.
    std::snprintf(buf, sizeof buf, " at (%.9g, %.9g)", e.position.x, e.position.y);
    s += buf;
  }
  return s;
}

// --- FolderChecksum -----------------------------------------------------------

std::string FolderChecksum(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  // Directories are walked in no particular order, and the digest depends on the order of the
  // files.
  std::sort(files.begin(), files.end());
  std::uint64_t h = 0xcbf29ce484222325ull;
  auto fold = [&h](const char* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      // The cast matters: where char is signed, a byte above 0x7F would be sign-extended and
      // change the upper bits of the digest.
      h ^= static_cast<unsigned char>(p[i]);
      h *= 0x100000001b3ull;
    }
  };
  for (const fs::path& f : files) {
    const std::string name = fs::relative(f, folder, ec).generic_string();
    // The zero keeps name and contents apart: a file "a" holding "bc" and a file "ab" holding "c"
    // would otherwise fold the same bytes.
    fold(name.data(), name.size() + 1);  // with its terminating zero
    std::ifstream in(f, std::ios::binary);
    // The last read usually comes up short and fails, but gcount still gives its bytes: a file of
    // 10000 bytes is folded as 8192 and then 1808.
    char chunk[8192];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) fold(chunk, static_cast<std::size_t>(in.gcount()));
  }
  // Sixteen digits and the terminating zero; the format pads with leading zeros, so the length
  // never varies.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

}  // namespace rift
