#pragma once
// The play scene's sound effects. Every part of the game plays its sounds
// through `AudioMgr::instance`, checking first that one exists: a scene
// without an audio manager is simply silent.
//
// Clips left unassigned by the scene take the audio kit's synthesised ones.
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

  void PlayBtnClickedSound() { Play(clipBtnClickedOk); }
  void PlayFireCommonBullet() { Play(clipCommonBullet); }     // ordinary bullets
  void PlayFireQiangLiBullet() { Play(clipFireQiangLIbullet); }  // missiles and reinforced bullets
  void PlayFireBombBullet() { Play(clipFireBombBullet); }
  void PlayFireWormhole() { Play(clipWormhole); }
  void PlayHurt() { Play(clipHurt); }
  void PlayCoin() { Play(clipCoin); }
  void PlayWormholeEffected() { Play(clipWormholeWorked); }
  void PlayUpgrade() { Play(clipEnterUpgrade); }
  void PlayExplosion8() { Play(clipExplosion); }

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
  // Once, through the audio kit at the stored volume; silent without a kit.
  void Play(const AudioClip* clip);
};

}  // namespace rift
