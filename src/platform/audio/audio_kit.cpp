#include "platform/audio/audio_kit.h"

#include <cmath>

#include "platform/audio/music.h"
#include "platform/audio/synth.h"
#include "platform/fx_random.h"
#include "platform/settings/user_settings.h"
#include "platform/world.h"

namespace rift {

AudioKit::AudioKit(AudioOut& out, UserSettings* settings) : out_(out), settings_(settings) {
  if (settings_) volume_.SetValueWithoutEvent(Mathf::Clamp01(settings_->GetFloat(kVolumeKey, volume_.Value())));
  volume_.Register([this](float v) {
    if (settings_) settings_->SetFloat(kVolumeKey, Level(v));
  });
  if (settings_) musicVolume_.SetValueWithoutEvent(Mathf::Clamp01(settings_->GetFloat(kMusicVolumeKey, musicVolume_.Value())));
  musicVolume_.Register([this](float v) {
    if (settings_) settings_->SetFloat(kMusicVolumeKey, Level(v));
    out_.SetMusicVolume(Level(v));
  });
}

AudioKit::~AudioKit() { Flush(); }

AudioKit* AudioKit::Of(World& world) { return world.GetModule<AudioKit>(); }

namespace {
AudioClip Synthesise(Sound sound) {
  switch (sound) {
    case Sound::ButtonClick: return synth::ButtonClick();
    case Sound::FireCommon: return synth::FireCommon();
    case Sound::FireHeavy: return synth::FireHeavy();
    case Sound::FireBomb: return synth::FireBomb();
    case Sound::FireWormhole: return synth::FireWormhole();
    case Sound::Hurt: return synth::Hurt();
    case Sound::Coin: return synth::Coin();
    case Sound::WormholeEffected: return synth::WormholeEffected();
    case Sound::Upgrade: return synth::Upgrade();
    case Sound::Explosion: return synth::Explosion();
    case Sound::Refused: return synth::Refused();
  }
  return synth::ButtonClick();
}
}  // namespace

// Each sound is synthesised when first asked for: a run that never plays
// one (a short headless run) skips the work, and start-up does not wait for
// all of them. Every clip has its own fixed noise seed, so when it is made
// changes nothing it sounds like.
const AudioClip& AudioKit::Clip(Sound sound) const {
  auto found = clips_.find(sound);
  if (found == clips_.end()) found = clips_.emplace(sound, Synthesise(sound)).first;
  return found->second;
}

float AudioKit::Level(float v) { return v != v ? 0.f : Mathf::Clamp01(v); }

void AudioKit::PlayOneShot(const AudioClip& clip) {
  float v = Level(volume_.Value());
  if (v <= 0.f) return;
  // Five steps either side, so a back-end can keep one converted copy of each.
  const float step = std::round(FxRandom::Range(-5.f, 5.f)) / 5.f;
  out_.Play(clip, v, 1.f + kPitchSpread * step);
}

namespace {
// Rendered once per program, on first use: a few seconds of synthesis.
const AudioClip& Track(Music track) {
  static const AudioClip home = synth::MusicHome();
  static const AudioClip fight = synth::MusicFight();
  static const AudioClip boss = synth::MusicBoss();
  switch (track) {
    case Music::Home: return home;
    case Music::Boss: return boss;
    default: return fight;
  }
}
}  // namespace

void AudioKit::PlayMusic(Music track) {
  if (track == music_) return;
  music_ = track;
  if (!out_.available()) return;
  out_.PlayMusic(track == Music::None ? nullptr : &Track(track), Level(musicVolume_.Value()), kMusicFade);
}

void AudioKit::Flush() {
  if (settings_ && settings_->dirty()) settings_->Save();
}

void AudioKit::OnFrameEnd(World& world) {
  if (!settings_ || !settings_->dirty()) return;
  const InputState& in = world.input();
  double now = world.time().unscaledTime;
  if (in.focusLostThisFrame() || in.backgroundThisFrame() || in.quitRequested() || now - lastSave_ >= 1.0) {
    lastSave_ = now;
    settings_->Save();
  }
}

}  // namespace rift
