#include "platform/audio/audio_kit.h"

#include <cmath>

#include "platform/audio/music.h"
#include "platform/audio/synth.h"
#include "platform/fx_random.h"
#include "platform/settings/user_settings.h"
#include "platform/world.h"

namespace rift {

AudioKit::AudioKit(AudioOut& out, UserSettings* settings) : out_(out), settings_(settings) {
  clips_[Sound::ButtonClick] = synth::ButtonClick();
  clips_[Sound::FireCommon] = synth::FireCommon();
  clips_[Sound::FireHeavy] = synth::FireHeavy();
  clips_[Sound::FireBomb] = synth::FireBomb();
  clips_[Sound::FireWormhole] = synth::FireWormhole();
  clips_[Sound::Hurt] = synth::Hurt();
  clips_[Sound::Coin] = synth::Coin();
  clips_[Sound::WormholeEffected] = synth::WormholeEffected();
  clips_[Sound::Upgrade] = synth::Upgrade();
  clips_[Sound::Explosion] = synth::Explosion();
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

const AudioClip& AudioKit::Clip(Sound sound) const { return clips_.at(sound); }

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
