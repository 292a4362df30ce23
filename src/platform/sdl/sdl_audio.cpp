#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/log.h"

namespace rift {
namespace {
// ALSA writes its own error lines to standard error when it finds no card
// (eight of them on a machine without sound) while SDL probes it. The
// library is opened here, before SDL opens the same copy, and told to send
// its errors nowhere: SDL's own message says the device is missing. Found at
// run time, so the build needs no ALSA headers and a machine without ALSA
// loses nothing; SDL's loader finds nothing where shared libraries do not
// exist (the browser).
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsaErrors() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = SDL_LoadObject("libasound.so.2");
  if (!alsa) return;
  auto setHandler = reinterpret_cast<int (*)(Handler)>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(&IgnoreAlsaError);
  // The library stays loaded, so the handler holds for SDL's use of it.
}
}  // namespace

SdlAudio::SdlAudio() {
  SilenceAlsaErrors();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reason_ = SDL_GetError();
  } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    reason_ = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    open_ = Mix_QuerySpec(&freq_, &format_, &channels_) != 0;
    if (open_) {
      Mix_AllocateChannels(26);
      Mix_ReserveChannels(2);  // the music's two channels
    }
    else reason_ = Mix_GetError();
  }
  if (!open_) {
    Log::Warning("no sound device found; playing without sound");
    Log::Info("audio: " + reason_);
  }
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, pitches] : chunks_)
    for (PitchedChunk& p : pitches)
      if (p.chunk) Mix_FreeChunk(p.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::ChunkFor(const AudioClip& clip, float pitch) {
  // Pitch comes in a few fixed steps, so the cache stays small.
  const int cents = std::clamp(static_cast<int>(std::lround((pitch - 1.f) * 100.f)), -kMaxCents, kMaxCents);
  auto it = chunks_.find(std::string_view(clip.name));
  if (it == chunks_.end()) it = chunks_.emplace(clip.name, decltype(it->second){}).first;
  PitchedChunk& slot = it->second[static_cast<std::size_t>(cents + kMaxCents)];
  if (slot.tried) return slot.chunk;
  slot.tried = true;
  // Read as if recorded faster, the converter resamples it higher.
  const int sourceRate = static_cast<int>(std::lround(clip.sampleRate * (1.f + cents / 100.f)));
  Mix_Chunk* chunk = nullptr;
  SDL_AudioCVT cvt;
  int len = static_cast<int>(clip.samples.size() * sizeof(std::int16_t));
  if (len > 0 && SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, sourceRate, format_, static_cast<Uint8>(channels_), freq_) >= 0) {
    cvt.len = len;
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(len) * static_cast<std::size_t>(cvt.len_mult)));
    if (cvt.buf) {
      std::memcpy(cvt.buf, clip.samples.data(), static_cast<std::size_t>(len));
      if (SDL_ConvertAudio(&cvt) == 0 && (chunk = Mix_QuickLoad_RAW(cvt.buf, static_cast<Uint32>(cvt.len_cvt)))) {
        chunk->allocated = 1;  // the chunk owns the buffer from here on
      } else {
        SDL_free(cvt.buf);
      }
    }
  }
  slot.chunk = chunk;
  return chunk;
}

void SdlAudio::Play(const AudioClip& clip, float volume) { Play(clip, volume, 1.f); }

void SdlAudio::PlayMusic(const AudioClip* clip, float volume, float fadeSeconds) {
  if (!open_) return;
  const int ms = static_cast<int>(fadeSeconds * 1000.f);
  if (musicSide_ >= 0) Mix_FadeOutChannel(kMusicChannels[musicSide_], ms);
  if (!clip) {
    musicSide_ = -1;
    return;
  }
  Mix_Chunk* chunk = ChunkFor(*clip);
  if (!chunk) return;
  musicSide_ = musicSide_ == 0 ? 1 : 0;
  const int channel = kMusicChannels[musicSide_];
  Mix_HaltChannel(channel);  // the tail of an older fade on this side
  Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f));
  Mix_FadeInChannel(channel, chunk, -1, ms);
}

void SdlAudio::SetMusicVolume(float volume) {
  if (!open_ || musicSide_ < 0) return;
  Mix_Volume(kMusicChannels[musicSide_], static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f));
}

void SdlAudio::Play(const AudioClip& clip, float volume, float pitch) {
  if (!open_ || volume <= 0.f) return;
  Mix_Chunk* chunk = ChunkFor(clip, pitch);
  if (!chunk) return;
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel >= 0) Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

}  // namespace rift
