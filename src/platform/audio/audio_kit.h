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
  ButtonClick, FireCommon, FireHeavy, FireBomb, FireWormhole, Hurt, Coin, WormholeEffected, Upgrade, Explosion,
  Refused
};

// The loops that play under a scene.
enum class Music { None, Home, Fight, Boss };

class AudioKit final : public WorldModule {
 public:
  explicit AudioKit(AudioOut& out, UserSettings* settings = nullptr);
  ~AudioKit() override;
  static AudioKit* Of(World& world);

  const AudioClip& Clip(Sound sound) const;
  // Plays a clip once at the current volume, a little higher or lower each
  // time (within ±kPitchSpread), so rapid fire does not drone. The wobble
  // comes from FxRandom, never from the game's Random.
  void PlayOneShot(const AudioClip& clip);
  static constexpr float kPitchSpread = 0.06f;

  // Crossfades to `track` (kMusicFade seconds); asking for the one playing
  // changes nothing. Tracks are synthesised the first time they are asked
  // for, and only when there is a sound device.
  void PlayMusic(Music track);
  Music music() const { return music_; }
  static constexpr float kMusicFade = 1.2f;
  // The music's own volume in [0, 1], stored like the sound volume.
  BindableProperty<float>& musicVolume() { return musicVolume_; }
  static constexpr const char* kMusicVolumeKey = "musicVolume";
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
  BindableProperty<float> musicVolume_{0.6f};
  Music music_ = Music::None;
  mutable std::map<Sound, AudioClip> clips_;  // synthesised on first request
  double lastSave_ = -1e9;
};

}  // namespace rift
