/*
 * Publishes the scene's audio manager through `instance` and hands its music and one-shot sounds
 * to the world's audio kit, doing nothing when there is no kit.
 */
#include "frame/audio_mgr.h"

#include "platform/audio/audio_kit.h"
#include "platform/world.h"

namespace rift {

void AudioMgr::Awake() {
  instance = this;
}

void AudioMgr::Start() {
  if (music != Music::None) PlayMusic(music);
}

void AudioMgr::PlayMusic(Music track) {
  if (AudioKit* kit = AudioKit::Of(world())) kit->PlayMusic(track);
}

void AudioMgr::OnDestroy() {
  // Cleared only while it still points here, so a newer manager that took the handle over stays
  // reachable.
  if (instance == this) instance.reset();
}

void AudioMgr::Play(const AudioClip* clip, Sound sound) {
  if (AudioKit* kit = AudioKit::Of(world())) kit->PlayOneShot(clip ? *clip : kit->Clip(sound));
}

}  // namespace rift
