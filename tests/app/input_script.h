#pragma once
// A person's play, written out in advance: a recording with inputs and no
// checkpoints, which `--replay SCRIPT --record FILE` turns into a real
// recording. On the home screen it accepts the privacy terms and starts a
// run with Enter, closes the first-play guide the same way, then flies the
// ship in a square (W, D, S, A in turn), sweeps the aim around it, fires in
// bursts, uses the special and wormhole weapons now and then, and loses the
// focus once (which pauses; P resumes). Key changes fall 20 frames after each whole second, well before the
// next checkpoint.
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/replay/replay_file.h"

namespace rift::testing {

inline constexpr Vector2 kScriptScreen{1280.f, 720.f};
inline constexpr KeyCode kScriptKeys[4] = {KeyCode::W, KeyCode::D, KeyCode::S, KeyCode::A};
// The first frame of the flying, and the frame within each second that
// changes the key held.
inline constexpr long kFlyFrom = 120;
inline constexpr long kKeyChangeAt = 20;

inline InputEvent Key(InputEventType type, KeyCode key) {
  InputEvent e;
  e.type = type;
  e.key = key;
  return e;
}

inline InputEvent Mouse(InputEventType type, Vector2 at, int button = 0) {
  InputEvent e;
  e.type = type;
  e.position = at;
  e.button = button;
  return e;
}

// `mouseEvery`: frames between moves of the aim (1: a mouse that never rests).
inline std::string WriteInputScript(const std::string& path, unsigned seed, long frames, long mouseEvery = 5) {
  nlohmann::json header = {{"game", "riftshot"},     {"version", RIFTSHOT_VERSION},
                           {"assets", FolderChecksum(RIFTSHOT_SOURCE_ASSETS)},
                           {"seed", seed},           {"controls", "desktop"},
                           {"autoplay", false},      {"scene", ""},
                           {"saves", nlohmann::json::object()}, {"touchScreen", false}};
  std::string error;
  auto writer = ReplayWriter::Create(path, header, error);
  if (!writer) return error;
  ReplayFrame f;
  f.step = 1.f / 60.f;
  f.screenSize = kScriptScreen;
  for (long n = 1; n <= frames; ++n) {
    f.events.clear();
    // Enter: agree to the terms, start the run, close the first-play guide.
    for (long at : {30L, 40L, 100L}) {
      if (n == at) f.events.push_back(Key(InputEventType::KeyDown, KeyCode::Return));
      if (n == at + 1) f.events.push_back(Key(InputEventType::KeyUp, KeyCode::Return));
    }
    if (n >= kFlyFrom) {
      const long second = n / 60, within = n % 60;
      if (within == kKeyChangeAt) {
        if (second > kFlyFrom / 60) f.events.push_back(Key(InputEventType::KeyUp, kScriptKeys[(second - 1) % 4]));
        f.events.push_back(Key(InputEventType::KeyDown, kScriptKeys[second % 4]));
      }
      if (n % mouseEvery == 0) {
        const float a = static_cast<float>(n) * 0.05f;
        f.events.push_back(Mouse(InputEventType::MouseMove, {640.f + 300.f * std::cos(a), 360.f + 250.f * std::sin(a)}));
      }
      if (within == 30) f.events.push_back(Mouse(InputEventType::MouseDown, {640.f, 600.f}, 0));
      if (within == 55) f.events.push_back(Mouse(InputEventType::MouseUp, {640.f, 600.f}, 0));
      if (second % 7 == 3 && within == 40) f.events.push_back(Mouse(InputEventType::MouseDown, {900.5f, 360.25f}, 1));
      if (second % 7 == 3 && within == 42) f.events.push_back(Mouse(InputEventType::MouseUp, {900.5f, 360.25f}, 1));
      if (second % 5 == 2 && within == 45) f.events.push_back(Key(InputEventType::KeyDown, KeyCode::Space));
      if (second % 5 == 2 && within == 47) f.events.push_back(Key(InputEventType::KeyUp, KeyCode::Space));
      if (n == 1500) f.events.push_back(Key(InputEventType::FocusLost, KeyCode::None));
      if (n == 1530) f.events.push_back(Key(InputEventType::FocusGained, KeyCode::None));
      if (n == 1535) f.events.push_back(Key(InputEventType::KeyDown, KeyCode::P));
      if (n == 1536) f.events.push_back(Key(InputEventType::KeyUp, KeyCode::P));
    }
    writer->Frame(f);
  }
  writer->Finish(frames, "");
  return writer->error();
}

}  // namespace rift::testing
