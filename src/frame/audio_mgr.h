#pragma once
// The play scene's sound effects. Every part of the game plays its sounds
// through `AudioMgr::instance`, checking first that one exists: a scene
// without an audio manager is simply silent.
//
// Clips left unassigned by the scene take the audio kit's synthesised ones,
// asked for when first played (the kit synthesises each on first request).
#include "platform/audio/audio_kit.h"
#include "platform/component.h"
#include "platform/object.h"

namespace rift {

struct AudioClip;

class AudioMgr : public Component {
 public:
  static inline Handle<AudioMgr> instance;

  const AudioClip* clipBtnClickedOk = nullptr;
  const AudioClip* clipCommonBullet = nullptr;
  const AudioClip* clipFireQiangLIbullet = nullptr;
  const AudioClip* clipFireBombBullet = nullptr;
  const AudioClip* clipWormhole = nullptr;
  const AudioClip* clipHurt = nullptr;
  const AudioClip* clipCoin = nullptr;
  const AudioClip* clipWormholeWorked = nullptr;
  const AudioClip* clipEnterUpgrade = nullptr;
  const AudioClip* clipExplosion = nullptr;
  const AudioClip* clipRefused = nullptr;

  void PlayBtnClickedSound() { Play(clipBtnClickedOk, Sound::ButtonClick); }
  void PlayFireCommonBullet() { Play(clipCommonBullet, Sound::FireCommon); }     // ordinary bullets
  void PlayFireQiangLiBullet() { Play(clipFireQiangLIbullet, Sound::FireHeavy); }  // missiles and reinforced bullets
  void PlayFireBombBullet() { Play(clipFireBombBullet, Sound::FireBomb); }
  void PlayFireWormhole() { Play(clipWormhole, Sound::FireWormhole); }
  void PlayHurt() { Play(clipHurt, Sound::Hurt); }
  void PlayCoin() { Play(clipCoin, Sound::Coin); }
  void PlayWormholeEffected() { Play(clipWormholeWorked, Sound::WormholeEffected); }
  void PlayUpgrade() { Play(clipEnterUpgrade, Sound::Upgrade); }
  void PlayExplosion8() { Play(clipExplosion, Sound::Explosion); }
  void PlayRefused() { Play(clipRefused, Sound::Refused); }  // a shot the energy could not pay for

  // The loop this scene plays from its first frame (set by the scene's
  // assembly; None leaves the music as it is).
  Music music = Music::None;
  // Crossfades to another loop (the boss's, and back).
  void PlayMusic(Music track);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Once, through the audio kit at the stored volume: `clip` when the scene
  // set one, else the kit's `sound`; silent without a kit.
  void Play(const AudioClip* clip, Sound sound);
};

}  // namespace rift
