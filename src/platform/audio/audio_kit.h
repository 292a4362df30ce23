#pragma once
// The audio kit: the game's sound effects, synthesised at start-up, played
// once through the back-end's audio output at the stored sound volume. With
// no audio device the output is silent and nothing fails.
//
// The volume is a bindable in [0, 1]; changing it stores it in the user's
// settings (written at most once a second, and at once when the game loses
// focus or goes to the background, when a phone may end it).
#include <map>
#include <string>

#include "platform/backend.h"
#include "platform/bindable.h"
#include "platform/world_module.h"

namespace rift {

class UserSettings;

enum class Sound {
  ButtonClick, FireCommon, FireHeavy, FireBomb, FireWormhole, Hurt, Coin, WormholeEffected, Upgrade, Explosion
};

class AudioKit final : public WorldModule {
 public:
  explicit AudioKit(AudioOut& out, UserSettings* settings = nullptr);
  ~AudioKit() override;
  static AudioKit* Of(World& world);

  const AudioClip& Clip(Sound sound) const;
  // Plays a clip once at the current volume.
  void PlayOneShot(const AudioClip& clip);
  void Play(Sound sound) { PlayOneShot(Clip(sound)); }

  BindableProperty<float>& soundVolume() { return volume_; }
  bool deviceAvailable() const { return out_.available(); }

  void OnFrameEnd(World& world) override;
  // Writes a pending volume change now.
  void Flush();

  static constexpr const char* kVolumeKey = "soundVolume";

 private:
  // The volume as played and stored: in [0, 1], not-a-number as silence.
  static float Level(float v);

  AudioOut& out_;
  UserSettings* settings_;
  BindableProperty<float> volume_{0.8f};
  std::map<Sound, AudioClip> clips_;
  double lastSave_ = -1e9;
};

}  // namespace rift
