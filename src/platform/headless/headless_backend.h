#pragma once
// No window, no sound: the back-end for tests, servers and fast simulation.
// Input comes only from what the caller pushes into the world.
#include "platform/backend.h"

namespace rift {

class SilentAudio final : public AudioOut {
 public:
  bool available() const override { return false; }
  void Play(const AudioClip& clip, float volume) override { ++played; lastClip = clip.name; }
  int played = 0;
  std::string lastClip;
};

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(Vector2 size = {1280.f, 720.f}) : size_(size) {}
  const char* name() const override { return "headless"; }
  void PumpEvents(InputState&) override {}
  void Present(const DrawList& list) override { ++presented; lastCommandCount = list.commands.size(); }
  AudioOut& audio() override { return audio_; }
  Vector2 screenSize() const override { return size_; }
  bool hasTouchScreen() const override { return false; }
  double Now() const override;

  int presented = 0;
  std::size_t lastCommandCount = 0;

 private:
  Vector2 size_;
  SilentAudio audio_;
};

}  // namespace rift
