#pragma once
// Sound output through SDL2_mixer. Without a usable device (a server, a
// container, a broken driver) it stays silent and every call is a no-op.
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <string>

#include "platform/backend.h"

namespace rift {

class SdlAudio final : public AudioOut {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool available() const override { return open_; }
  void Play(const AudioClip& clip, float volume) override;
  void Play(const AudioClip& clip, float volume, float pitch) override;
  // Music plays on two reserved channels, so a crossfade is one fading out
  // while the other fades in; effects never take them.
  void PlayMusic(const AudioClip* clip, float volume, float fadeSeconds) override;
  void SetMusicVolume(float volume) override;
  const std::string& unavailableReason() const { return reason_; }

 private:
  // The clip converted to the device's format, played `pitch` times as
  // fast (one copy per clip and pitch).
  Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch = 1.f);
  static constexpr int kMusicChannels[2] = {0, 1};
  int musicSide_ = -1;  // index into kMusicChannels of the channel playing, -1 none

  bool open_ = false;
  std::string reason_;
  int freq_ = 0, channels_ = 0;
  Uint16 format_ = 0;
  // Converted once per clip and pitch step (whole percents, -kMaxCents to
  // +kMaxCents); looked up by the clip's name without building a string.
  static constexpr int kMaxCents = 12;
  struct PitchedChunk {
    Mix_Chunk* chunk = nullptr;
    bool tried = false;
  };
  std::map<std::string, std::array<PitchedChunk, 2 * kMaxCents + 1>, std::less<>> chunks_;
};

}  // namespace rift
