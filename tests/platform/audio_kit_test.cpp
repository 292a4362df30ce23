// The audio kit: distinct clips, playing at the stored volume, and the
// volume kept in the settings between runs.
#include <filesystem>
#include <set>

#include "platform/audio/audio_kit.h"
#include "platform/headless/headless_backend.h"
#include "platform/settings/user_settings.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace rift::testing {
namespace {

class RecordingAudio final : public AudioOut {
 public:
  bool available() const override { return false; }
  void Play(const AudioClip& clip, float volume) override { played.emplace_back(clip.name, volume); }
  std::vector<std::pair<std::string, float>> played;
};

TEST(AudioKitTest, ClipsAreShortDistinctAndPlayAtTheVolume) {
  RecordingAudio out;
  AudioKit kit(out);
  std::set<std::string> names;
  for (Sound s : {Sound::ButtonClick, Sound::FireCommon, Sound::FireHeavy, Sound::FireBomb, Sound::FireWormhole,
                  Sound::Hurt, Sound::Coin, Sound::WormholeEffected, Sound::Upgrade, Sound::Explosion}) {
    const AudioClip& c = kit.Clip(s);
    names.insert(c.name);
    EXPECT_GT(c.samples.size(), 1000u) << c.name;
    EXPECT_LT(c.samples.size(), static_cast<std::size_t>(c.sampleRate)) << c.name;  // under a second
  }
  EXPECT_EQ(names.size(), 10u);
  kit.soundVolume().Value(0.5f);
  kit.Play(Sound::Coin);
  kit.soundVolume().Value(0.f);
  kit.Play(Sound::Coin);  // silent: not even sent
  kit.soundVolume().Value(7.f);
  kit.Play(Sound::Hurt);  // kept in range
  ASSERT_EQ(out.played.size(), 2u);
  EXPECT_EQ(out.played[0], (std::pair<std::string, float>{"coin", 0.5f}));
  EXPECT_EQ(out.played[1].second, 1.f);
}

TEST(AudioKitTest, VolumeIsStoredAndReadBack) {
  auto dir = MakeUniqueTempFolder("rift-audio-settings");
  SaveStore store(dir);
  RecordingAudio out;
  {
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

}  // namespace
}  // namespace rift::testing
