#include "frame/audio_mgr.h"

#include "platform/audio/audio_kit.h"
#include "platform/world.h"

namespace rift {

void AudioMgr::Awake() {
  instance = this;
  AudioKit* kit = AudioKit::Of(world());
  if (!kit) return;
  auto fill = [kit](const AudioClip*& clip, Sound sound) {
    if (!clip) clip = &kit->Clip(sound);
  };
  fill(clipBtnClickedOk, Sound::ButtonClick);
  fill(clipCommonBullet, Sound::FireCommon);
  fill(clipFireQiangLIbullet, Sound::FireHeavy);
  fill(clipFireBombBullet, Sound::FireBomb);
  fill(clipWormhole, Sound::FireWormhole);
  fill(clipHurt, Sound::Hurt);
  fill(clipCoin, Sound::Coin);
  fill(clipWormholeWorked, Sound::WormholeEffected);
  fill(clipEnterUpgrade, Sound::Upgrade);
  fill(clipExplosion, Sound::Explosion);
}

void AudioMgr::Start() {
  if (music != Music::None) PlayMusic(music);
}

void AudioMgr::PlayMusic(Music track) {
  if (AudioKit* kit = AudioKit::Of(world())) kit->PlayMusic(track);
}

void AudioMgr::OnDestroy() {
  if (instance == this) instance.reset();
}

void AudioMgr::Play(const AudioClip* clip) {
  if (!clip) return;
  if (AudioKit* kit = AudioKit::Of(world())) kit->PlayOneShot(*clip);
}

}  // namespace rift
