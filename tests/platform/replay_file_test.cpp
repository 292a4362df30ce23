// The recording's layout: what is written reads back the same, a file cut
// anywhere reads as far as it goes, and damage is named with its byte.
#include <gtest/gtest.h>

#include "platform/replay/replay_file.h"
#include "platform/replay/recording_backend.h"
#include "platform/replay/recorded_display.h"
#include "platform/replay/replay_backend.h"
#include "platform/headless/headless_backend.h"
#include "support/replay_bytes.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace rift {
namespace {

using testing::Block;
using testing::EndMark;
using testing::Nested;
using testing::Varint;

InputEvent Event(InputEventType type) {
  InputEvent e;
  e.type = type;
  return e;
}

// One of every kind of event, positions whole and not.
std::vector<InputEvent> EveryKindOfEvent() {
  // The order is fixed, because other tests pick events by index: 0 is KeyDown W, 2 is the mouse
  // move, 3 is the mouse button press. There are fifteen in all, ten filled in below and five that
  // carry only a type. A new kind goes at the end, or those indexes and the byte offsets in
  // DamageIsNamedWithItsByte stop matching.
  std::vector<InputEvent> all;
  auto add = [&](InputEventType t, auto fill) {
    InputEvent e = Event(t);
    fill(e);
    all.push_back(e);
  };
  add(InputEventType::KeyDown, [](InputEvent& e) { e.key = KeyCode::W; });
  add(InputEventType::KeyUp, [](InputEvent& e) { e.key = KeyCode::F12; });
  add(InputEventType::MouseMove, [](InputEvent& e) { e.position = {12.f, -3.f}; });
  add(InputEventType::MouseDown, [](InputEvent& e) { e.button = 1; e.position = {100.25f, 7.5f}; });
  add(InputEventType::MouseUp, [](InputEvent& e) { e.button = 2; e.position = {1279.f, 0.f}; });
  add(InputEventType::MouseWheel, [](InputEvent& e) { e.delta = {0.f, -1.5f}; });
  add(InputEventType::TouchDown, [](InputEvent& e) { e.pointerId = -7; e.position = {0.5f, 843.9f}; });
  // 1LL << 40 does not fit in 32 bits and the -7 above is negative, so a pointer id stored too
  // narrow or without its sign comes back different.
  add(InputEventType::TouchMove, [](InputEvent& e) { e.pointerId = 1LL << 40; e.position = {200.f, 300.f}; });
  add(InputEventType::TouchUp, [](InputEvent& e) { e.pointerId = 3; e.position = {1e-3f, 2.f}; });
  // Mixes three-byte UTF-8 characters with ASCII: five characters, nine bytes. A length counted in
  // characters would cut the text.
  add(InputEventType::TextInput, [](InputEvent& e) { e.text = "飞船 ok"; });
  for (auto t : {InputEventType::FocusLost, InputEventType::FocusGained, InputEventType::WillEnterBackground,
                 InputEventType::Resized, InputEventType::Quit})
    all.push_back(Event(t));
  return all;
}

// Every field is compared, including those the event's type does not use, so a value left over
// from a neighbouring event shows up. Floats are compared exactly: 843.9f and 1e-3f have to come
// back bit for bit, not just close.
void ExpectSame(const InputEvent& a, const InputEvent& b) {
  EXPECT_EQ(a.type, b.type);
  EXPECT_EQ(a.key, b.key);
  EXPECT_EQ(a.button, b.button);
  EXPECT_EQ(a.pointerId, b.pointerId);
  EXPECT_EQ(a.position.x, b.position.x);
  EXPECT_EQ(a.position.y, b.position.y);
  EXPECT_EQ(a.delta.x, b.delta.x);
  EXPECT_EQ(a.delta.y, b.delta.y);
  EXPECT_EQ(a.text, b.text);
}

class ReplayFileTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side from writing to the same file. Tests
  // within one process share the name, so each one removes the file when it ends.
  std::string path = (std::filesystem::temp_directory_path() /
                      ("riftshot-replay-file-" + std::to_string(::getpid()) + ".rpl")).string();
  ~ReplayFileTest() override { std::filesystem::remove(path); }

  std::string Bytes() {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Four frames: a quiet one, one with every event, one with a new step and
  // screen size, a quiet one; a checkpoint after the second; the end mark.
  std::vector<ReplayFrame> WriteSample() {
    std::vector<ReplayFrame> frames(4);
    for (auto& f : frames) f = {1.f / 60.f, {1280.f, 720.f}, {}, {}};
    frames[1].events = EveryKindOfEvent();
    // The third frame also carries two events the game sent itself, a KeyDown and a MouseDown,
    // while its device events stay empty. A reader that mixed up the two lists would fail on this
    // frame.
    frames[2].gameEvents = {EveryKindOfEvent()[0], EveryKindOfEvent()[3]};
    frames[2].step = 0.031f;
    frames[2].screenSize = {390.f, 844.f};
    frames[3].step = 0.031f;
    frames[3].screenSize = {390.f, 844.f};
    std::string error;
    auto w = ReplayWriter::Create(path, {{"seed", 5}}, error);
    // ASSERT_TRUE would not compile here, since it needs a function that returns void.
    EXPECT_TRUE(w) << error;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      w->Frame(frames[i]);
      // Index 1 is frame number 2, as checkpoints count frames from one. The explicit length of 6
      // keeps the leading zero byte; without it the string would end at once and be empty.
      if (i == 1) w->Checkpoint(2, std::string("\0state", 6));
    }
    w->Finish(4, "{\"done\":true}");
    return frames;
  }
};

TEST_F(ReplayFileTest, WhatIsWrittenReadsBackTheSame) {
  const std::vector<ReplayFrame> written = WriteSample();
  std::string error;
  auto r = ReplayReader::Open(path, error);
  ASSERT_TRUE(r) << error;
  EXPECT_EQ(r->header()["seed"], 5);
  ReplayFrame f;
  for (std::size_t i = 0; i < written.size(); ++i) {
    // The same f is filled again for each frame, so events left over from the frame before would
    // show in the size checks below.
    ASSERT_TRUE(r->NextFrame(f)) << "frame " << i + 1;
    EXPECT_EQ(f.step, written[i].step);
    EXPECT_EQ(f.screenSize.x, written[i].screenSize.x);
    EXPECT_EQ(f.screenSize.y, written[i].screenSize.y);
    // Stops the test on a wrong count, because the loop after it indexes both lists by the same
    // number.
    ASSERT_EQ(f.events.size(), written[i].events.size());
    for (std::size_t e = 0; e < f.events.size(); ++e) ExpectSame(f.events[e], written[i].events[e]);
    ASSERT_EQ(f.gameEvents.size(), written[i].gameEvents.size());
    for (std::size_t e = 0; e < f.gameEvents.size(); ++e) ExpectSame(f.gameEvents[e], written[i].gameEvents[e]);
    // Asked after each frame with that frame's one-based number. Only frame 2 has a checkpoint, so
    // the other three must give nullopt and not an empty string.
    EXPECT_EQ(r->TakeCheckpoint(static_cast<long>(i + 1)), i == 1 ? std::optional<std::string>(std::string("\0state", 6))
                                                                  : std::nullopt);
  }
  // The fifth read finds the end mark. It returns false, and ended() and cutShort() then tell a
  // finished recording from one that just stops.
  EXPECT_FALSE(r->NextFrame(f));
  EXPECT_TRUE(r->ended());
  EXPECT_FALSE(r->cutShort());
  EXPECT_EQ(r->recordedFrames(), 4);
  EXPECT_EQ(r->closing(), "{\"done\":true}");
}

TEST_F(ReplayFileTest, AFileCutAnywhereReadsTheFramesItStillHolds) {
  WriteSample();
  const std::string whole = Bytes();
  std::string error;
  // Right after opening, the offset stands behind the header and before the first record, so this
  // is the shortest length that still opens.
  const std::size_t headerEnd = [&] {
    auto r = ReplayReader::FromBytes(whole, error);
    return r->offset();
  }();
  // Runs from the bare header up to one byte less than the whole file. Each of these lacks at
  // least the last byte of the end mark, which is why cutShort() is expected every time.
  for (std::size_t cut = headerEnd; cut < whole.size(); ++cut) {
    auto r = ReplayReader::FromBytes(whole.substr(0, cut), error);
    ASSERT_TRUE(r) << cut;
    ReplayFrame f;
    long frames = 0;
    // A cut must end the loop with false. Throwing is kept for damaged bytes, as the next test
    // shows.
    EXPECT_NO_THROW(while (r->NextFrame(f)) ++frames) << "cut at " << cut;
    EXPECT_TRUE(r->cutShort()) << cut;
    // All four frames can still be read when the cut falls inside the end mark, so four is
    // allowed.
    EXPECT_LE(frames, 4);
  }
  // One byte short of the header there is nothing to play, so opening itself fails: the result is
  // null and the reason is in error.
  EXPECT_FALSE(ReplayReader::FromBytes(whole.substr(0, headerEnd - 1), error));
  EXPECT_NE(error.find("stops inside its header"), std::string::npos) << error;
}

TEST_F(ReplayFileTest, DamageIsNamedWithItsByte) {
  WriteSample();
  const std::string whole = Bytes();
  std::string error;
  // The first record starts here and takes 13 bytes (1 + 4 + 8), so the second record's tag lies
  // 13 bytes further on. A change to the record layout or to the first sample frame moves all
  // three damaged bytes below.
  const std::size_t firstFrame = ReplayReader::FromBytes(whole, error)->offset();
  // The second frame's record: tag, event count, then the first event (KeyDown W).
  const std::size_t secondFrame = firstFrame + 1 + 4 + 8;
  // Offset 0 hits the record's tag. Offset 2 skips the tag and a one-byte count and hits the first
  // event's type, and offset 3 hits its key.
  struct Case {
    std::size_t at;
    char value;
    const char* said;
  } cases[] = {
      {secondFrame, 0x3F, "unknown record"},
      {secondFrame + 2, 0x1E, "unknown event type"},
      {secondFrame + 3, 0x7F, "unknown key"},
  };
  for (const Case& c : cases) {
    std::string damaged = whole;
    damaged[c.at] = c.value;
    auto r = ReplayReader::FromBytes(damaged, error);
    ReplayFrame f;
    // Damage in the second record must not disturb the first: the reader reports it only on
    // reaching it.
    ASSERT_TRUE(r->NextFrame(f));
    try {
      r->NextFrame(f);
      // Reached only when nothing was thrown. ADD_FAILURE notes it and lets the remaining cases
      // run, where FAIL would leave the test.
      ADD_FAILURE() << "no error for " << c.said;
    } catch (const ReplayError& e) {
      EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("damaged at byte"), std::string::npos) << e.what();
    }
  }
  EXPECT_FALSE(ReplayReader::FromBytes("RIFTSAVE and more", error));
  EXPECT_NE(error.find("not a riftshot recording"), std::string::npos) << error;
}

// One frame with a step and a screen size, and no events.
std::string QuietFrame() {
  std::string f(1, '\x03');
  for (float v : {1.f / 60.f, 640.f, 360.f}) f.append(reinterpret_cast<const char*>(&v), 4);
  return f;
}

// Whatever a file claims, reading it must end in the reader's own error: no
// stack exhausted by deep JSON (which would then be copied, printed and
// compared), no count that stands for more than the file holds.
TEST_F(ReplayFileTest, HostileRecordingsAreRefusedWithTheirReason) {
  const std::string magic(kReplayMagic);
  const std::string header = Block("{}");
  struct Case {
    const char* what;
    std::string bytes;
    const char* said;
  } cases[] = {
      {"a header nested 100,000 deep", magic + Block("{\"a\":" + Nested(100000) + "}"), "nests deeper"},
      {"a header longer than its limit", magic + Varint(kMaxReplayHeaderBytes + 1), "the header claims"},
      {"a closing summary nested 150,000 deep", magic + header + QuietFrame() + EndMark(1, Nested(150000)),
       "nests deeper"},
      {"an end mark claiming 2^64-1 frames", magic + header + QuietFrame() + EndMark(~0ull, "{}"),
       "the end mark counts 18446744073709551615 frames, the recording holds 1"},
      {"a frame claiming 2^62 events", magic + header + std::string(1, '\x04') + Varint(1ull << 62), "events"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto r = ReplayReader::FromBytes(c.bytes, error);
    try {
      ReplayFrame f;
      while (r && r->NextFrame(f)) {
      }
      if (r) error = r->cutShort() ? "cut short" : r->ended() ? "ended" : "stopped";
    } catch (const ReplayError& e) {
      error = e.what();
    }
    EXPECT_NE(error.find(c.said), std::string::npos) << c.what << ": " << error;
  }
  // A file past the size limit is refused before it is read (a sparse one
  // here, so the test itself takes no memory).
  std::ofstream(path, std::ios::binary) << magic;
  std::filesystem::resize_file(path, kMaxReplayBytes + 1);
  std::string error;
  EXPECT_FALSE(ReplayReader::Open(path, error));
  EXPECT_NE(error.find("larger than 256 MiB"), std::string::npos) << error;
}

// A recording back-end passes on exactly what its device reports, and a
// replay back-end gives the engine the same again; what the game queued
// itself is kept apart, never played back, and compared.
TEST_F(ReplayFileTest, RecordingThenReplayingHandsTheEngineTheSameFrames) {
  // Reports the same fifteen events on each pump, an 800 by 600 screen and a touch screen. The
  // replay half looks for these values again, although its viewer is a different back-end.
  class ScriptedDevice final : public Backend {
   public:
    const char* name() const override { return "scripted"; }
    void PumpEvents(InputState& input) override {
      for (const InputEvent& e : EveryKindOfEvent()) input.Push(e);
    }
    void Present(const DrawList&) override {}
    AudioOut& audio() override { return audio_; }
    Vector2 screenSize() const override { return {800.f, 600.f}; }
    bool hasTouchScreen() const override { return true; }
    double Now() const override { return 0.0; }

   private:
    SilentAudio audio_;
  } device;
  std::string error;
  {
    auto w = ReplayWriter::Create(path, nlohmann::json::object(), error);
    RecordingBackend rec(device, *w);
    InputState world;
    // Queued before the pump, which is how the recorder tells the game's own input from the
    // device's.
    world.Push(EveryKindOfEvent()[2]);  // a bot's move of the mouse
    world.Push(Event(InputEventType::Quit));  // from a signal: not part of play
    // The step is noted and passed through unchanged. Each frame calls FrameStep first and
    // PumpEvents after it, in recording and in replay.
    EXPECT_EQ(rec.FrameStep(0.02f), 0.02f);
    rec.PumpEvents(world);
    EXPECT_EQ(rec.screenSize().x, 800.f);
    std::vector<InputEvent> passed;
    // Taking the events empties the queue, so the second frame is recorded with nothing from the
    // game.
    world.TakeQueued(passed);
    // Fifteen from the device plus the two queued above: the Quit still reaches the engine even
    // though it is left out of the recording.
    ASSERT_EQ(passed.size(), EveryKindOfEvent().size() + 2);
    rec.FrameStep(0.02f);
    rec.PumpEvents(world);
    w->Finish(2, "");
  }
  auto r = ReplayReader::Open(path, error);
  ASSERT_TRUE(r) << error;
  HeadlessBackend viewer;
  ReplayBackend play(viewer, *r, true);
  ASSERT_TRUE(play.HasNextFrame());
  // The recorded step wins over the 1.f offered by the caller.
  EXPECT_EQ(play.FrameStep(1.f), 0.02f);
  InputState world;
  world.Push(EveryKindOfEvent()[2]);  // the game sends its own again
  play.PumpEvents(world);
  EXPECT_EQ(play.gameEventsDiffer(), "");
  EXPECT_EQ(play.screenSize().y, 600.f);
  EXPECT_TRUE(play.hasTouchScreen());
  std::vector<InputEvent> replayed;
  world.TakeQueued(replayed);
  const auto expected = EveryKindOfEvent();
  // Sixteen, not seventeen: the mouse move pushed just now plus fifteen device events. The
  // recorded mouse move is only compared, and adding it too would make the game see it twice.
  ASSERT_EQ(replayed.size(), expected.size() + 1);
  ExpectSame(replayed[0], EveryKindOfEvent()[2]);
  for (std::size_t i = 0; i < expected.size(); ++i) ExpectSame(replayed[i + 1], expected[i]);
  // The second frame had nothing from the game; now it sends a key.
  world.Push(EveryKindOfEvent()[0]);
  ASSERT_TRUE(play.HasNextFrame());
  play.FrameStep(1.f);
  play.PumpEvents(world);
  // The event number counts from one, and key 23 is the W of the event pushed above.
  EXPECT_EQ(play.gameEventsDiffer(), "input the game sent itself, event 1: none recorded, KeyDown key 23 now");
  EXPECT_FALSE(play.HasNextFrame());
}

}  // namespace
}  // namespace rift

namespace rift {
namespace {

// A run recorded on a phone is laid out again in the phone's points and safe
// area; a header without them, or with figures no device has, plays as a
// plain display rather than as nonsense.
TEST(RecordedDisplayTest, APhonesPointsAndSafeAreaComeBackFromTheHeader) {
  DisplayInfo phone;
  phone.pixelsPerPoint = 3.f;
  phone.safeInsets = {0.f, 102.f, 0.f, 141.f};
  nlohmann::json header = {{"display", RecordedDisplay(phone)}};
  EXPECT_EQ(DisplayFromRecording(header), phone);

  const DisplayInfo plain;
  const struct {
    const char* name;
    nlohmann::json header;
  } kCases[] = {
      {"no field", nlohmann::json::object()},
      {"not an object", {{"display", 3}}},
      {"density zero", {{"display", {{"pixelsPerPoint", 0}, {"insets", {0, 0, 0, 0}}}}}},
      {"density huge", {{"display", {{"pixelsPerPoint", 1e30}, {"insets", {0, 0, 0, 0}}}}}},
      {"negative inset", {{"display", {{"pixelsPerPoint", 2}, {"insets", {0, -5, 0, 0}}}}}},
      {"three insets", {{"display", {{"pixelsPerPoint", 2}, {"insets", {0, 0, 0}}}}}},
      {"inset text", {{"display", {{"pixelsPerPoint", 2}, {"insets", {0, "9", 0, 0}}}}}},
  };
  for (const auto& c : kCases) EXPECT_EQ(DisplayFromRecording(c.header), plain) << c.name;
}

}  // namespace
}  // namespace rift
