#include "platform/audio/audio_kit.h"

#include "platform/audio/synth.h"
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
}

AudioKit::~AudioKit() { Flush(); }

AudioKit* AudioKit::Of(World& world) { return world.GetModule<AudioKit>(); }

const AudioClip& AudioKit::Clip(Sound sound) const { return clips_.at(sound); }

float AudioKit::Level(float v) { return v != v ? 0.f : Mathf::Clamp01(v); }

void AudioKit::PlayOneShot(const AudioClip& clip) {
  float v = Level(volume_.Value());
  if (v > 0.f) out_.Play(clip, v);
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
