#include "platform/sdl/sdl_audio.h"

#include <cstring>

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
    if (open_) Mix_AllocateChannels(24);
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
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::ChunkFor(const AudioClip& clip) {
  if (auto it = chunks_.find(clip.name); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  SDL_AudioCVT cvt;
  int len = static_cast<int>(clip.samples.size() * sizeof(std::int16_t));
  if (len > 0 && SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, format_, static_cast<Uint8>(channels_), freq_) >= 0) {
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
  chunks_[clip.name] = chunk;
  return chunk;
}

void SdlAudio::Play(const AudioClip& clip, float volume) {
  if (!open_ || volume <= 0.f) return;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return;
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel >= 0) Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

}  // namespace rift
