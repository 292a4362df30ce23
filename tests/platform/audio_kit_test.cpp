// The audio kit: distinct clips, playing at the stored volume, and the
// volume kept in the settings between runs.
#include <filesystem>
#include <set>

#include "platform/audio/audio_kit.h"
#include "platform/headless/headless_backend.h"
#include "platform/random.h"
#include "platform/settings/user_settings.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace rift::testing {
namespace {

// Runs the audio kit against two fake outputs that record what they are sent, so volumes, pitches
// and track changes can be compared without any sound. One fake reports no device and the other
// reports one, which decides whether the kit makes music at all. The storage tests build a kit and
// its settings in one scope, let both go, then build new ones over the same store, so a value can
// only survive through what was written.
class RecordingAudio final : public AudioOut {
 public:
  // Effects are still sent to an output without a device, and the tests rely on that; music is
  // held back.
  bool available() const override { return false; }
  void Play(const AudioClip& clip, float volume) override { played.emplace_back(clip.name, volume); }
  std::vector<std::pair<std::string, float>> played;
};

TEST(AudioKitTest, ClipsAreShortDistinctAndPlayAtTheVolume) {
  RecordingAudio out;
  AudioKit kit(out);
  std::set<std::string> names;
  for (Sound s : {Sound::ButtonClick, Sound::FireCommon, Sound::FireHeavy, Sound::FireBomb, Sound::FireWormhole,
                  Sound::Hurt, Sound::Coin, Sound::WormholeEffected, Sound::Upgrade, Sound::Explosion,
                  Sound::Refused}) {
    const AudioClip& c = kit.Clip(s);
    names.insert(c.name);
    EXPECT_GT(c.samples.size(), 1000u) << c.name;
    EXPECT_LT(c.samples.size(), static_cast<std::size_t>(c.sampleRate)) << c.name;  // under a second
  }
  // The set drops repeats, so 11 names for 11 sounds means no two clips share one.
  EXPECT_EQ(names.size(), 11u);
  kit.soundVolume().Value(0.5f);
  kit.Play(Sound::Coin);
  kit.soundVolume().Value(0.f);
  kit.Play(Sound::Coin);  // silent: not even sent
  kit.soundVolume().Value(7.f);
  kit.Play(Sound::Hurt);  // kept in range
  // Three plays leave two entries: 0.5 goes through, 0 is dropped, and 7 is clamped to 1.
  ASSERT_EQ(out.played.size(), 2u);
  EXPECT_EQ(out.played[0], (std::pair<std::string, float>{"coin", 0.5f}));
  EXPECT_EQ(out.played[1].second, 1.f);
}

TEST(AudioKitTest, VolumeIsStoredAndReadBack) {
  auto dir = MakeUniqueTempFolder("rift-audio-settings");
  SaveStore store(dir);
  RecordingAudio out;
  {
    // Declared before the kit so that it is destroyed after it: the kit still needs the settings
    // when its destructor writes them.
    UserSettings settings(&store);
    AudioKit kit(out, &settings);
    EXPECT_FLOAT_EQ(kit.soundVolume().Value(), 0.8f);  // the default
    kit.soundVolume().Value(0.35f);
  }  // the kit writes pending settings when it goes
  {
    UserSettings settings(&store);
    AudioKit kit(out, &settings);
    EXPECT_FLOAT_EQ(kit.soundVolume().Value(), 0.35f);
  }
  std::filesystem::remove_all(dir);
}

// An output with a device, recording what the kit asks of it.
class DeviceAudio final : public AudioOut {
 public:
  bool available() const override { return true; }
  void Play(const AudioClip& clip, float) override { played.push_back(clip.name); }
  void Play(const AudioClip& clip, float volume, float pitch) override {
    pitches.push_back(pitch);
    // Goes through the two-argument Play, so the name is noted once whichever form the kit calls.
    Play(clip, volume);
  }
  void PlayMusic(const AudioClip* clip, float volume, float fade) override {
    // A null clip means stop the music.
    music.push_back(clip ? clip->name : "none");
    musicClips.push_back(clip);
    lastVolume = volume;
    lastFade = fade;
  }
  void SetMusicVolume(float v) override { lastVolume = v; }
  std::vector<std::string> played, music;
  std::vector<const AudioClip*> musicClips;
  std::vector<float> pitches;
  float lastVolume = -1.f, lastFade = -1.f;
};

TEST(AudioKitTest, RapidFireWobblesInPitchWithoutTouchingTheGamesRandom) {
  DeviceAudio out;
  AudioKit kit(out);
  Random::InitState(5);
  const std::uint32_t untouched = Random::NextBits();
  // Seeding again rewinds the game's generator, so the draw after 40 shots matches the first one
  // as long as the kit took nothing from it.
  Random::InitState(5);
  for (int i = 0; i < 40; ++i) kit.Play(Sound::FireCommon);
  EXPECT_EQ(Random::NextBits(), untouched);
  std::set<float> distinct(out.pitches.begin(), out.pitches.end());
  EXPECT_GE(distinct.size(), 3u);
  for (float p : out.pitches) {
    EXPECT_GE(p, 1.f - AudioKit::kPitchSpread - 1e-4f);
    EXPECT_LE(p, 1.f + AudioKit::kPitchSpread + 1e-4f);
  }
}

TEST(AudioKitTest, MusicCrossfadesBetweenLoopsAtItsOwnVolume) {
  DeviceAudio out;
  AudioKit kit(out);
  kit.musicVolume().Value(0.4f);
  kit.PlayMusic(Music::Home);
  kit.PlayMusic(Music::Home);  // already playing: nothing new
  kit.PlayMusic(Music::Fight);
  kit.PlayMusic(Music::Boss);
  kit.PlayMusic(Music::None);
  EXPECT_EQ(out.music, (std::vector<std::string>{"music_home", "music_fight", "music_boss", "none"}));
  EXPECT_FLOAT_EQ(out.lastVolume, 0.4f);
  // The last call was the one for None, so stopping fades just as a change of track does.
  EXPECT_FLOAT_EQ(out.lastFade, AudioKit::kMusicFade);
  // Loops of a few seconds, each its own.
  for (std::size_t i = 0; i < 3; ++i) {
    // The loop ends at three because the fourth entry, from None, is a null pointer.
    const AudioClip& c = *out.musicClips[i];
    const float seconds = static_cast<float>(c.samples.size()) / static_cast<float>(c.sampleRate);
    EXPECT_GT(seconds, 4.f) << c.name;
    EXPECT_LT(seconds, 20.f) << c.name;
  }
  kit.musicVolume().Value(0.1f);
  EXPECT_FLOAT_EQ(out.lastVolume, 0.1f);
}

TEST(AudioKitTest, WithoutADeviceMusicIsNeitherMadeNorSent) {
  RecordingAudio out;
  AudioKit kit(out);
  kit.PlayMusic(Music::Fight);
  EXPECT_EQ(kit.music(), Music::Fight);
  EXPECT_TRUE(out.played.empty());
}

TEST(AudioKitTest, MusicVolumeIsStoredApartFromTheSoundVolume) {
  auto dir = std::filesystem::temp_directory_path() / "rift_music_settings";
  // The folder name is fixed, so files left by an earlier run must go before the store is used, or
  // an old volume could be read back.
  std::filesystem::remove_all(dir);
  SaveStore store(dir);
  RecordingAudio out;
  {
    UserSettings settings(&store);
    AudioKit kit(out, &settings);
    kit.musicVolume().Value(0.25f);
  }
  {
    UserSettings settings(&store);
    AudioKit kit(out, &settings);
    EXPECT_FLOAT_EQ(kit.musicVolume().Value(), 0.25f);
    // Still the default, so storing the music volume did not touch the sound's setting.
    EXPECT_FLOAT_EQ(kit.soundVolume().Value(), 0.8f);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rift::testing
