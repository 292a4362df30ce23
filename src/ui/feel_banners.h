#pragma once
// Banners that say what is happening in a run: the level starting (with its
// number of waves), each later wave, a boss on its way, the level cleared,
// and the last few enemies. A small line under the level bar keeps count of
// what remains to kill.
//
// `BannerWatch` is the plain rule (a level's state in, at most one cue out
// per step), so it is tested without a window; `FeelBanners` reads the level
// manager each frame, feeds the watch and shows the cue on its own canvas.
#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"

namespace rift {

class LocalizedText;
class Text;
class TextTokens;
class World;

// What the banners read from a level, once a frame.
struct LevelView {
  bool playing = false;        // level play (not the upgrade state or after)
  bool cleared = false;        // the level's enemies are all gone
  int levelIndex = -1;
  float levelClock = 0.f;      // seconds on the level's wave clock
  std::vector<float> waveStarts;     // the level's waves, in table order
  std::vector<bool> waveIsBoss;
  int remaining = 0;           // still to come plus still alive
};

struct BannerCue {
  enum class Kind { LevelStart, Wave, BossIncoming, LevelCleared, FewLeft } kind;
  int number = 0;  // level number (from 1), wave number (from 1) or enemies left
  int total = 0;   // waves in the level (LevelStart, Wave)
};

class BannerWatch {
 public:
  // Enemies left at which "only N left" is said (once each per level).
  static constexpr int kFewLeft = 3;

  std::optional<BannerCue> Step(const LevelView& v);

 private:
  int level_ = -1;
  std::size_t wavesSeen_ = 0;
  bool clearedSaid_ = false;
  int fewSaid_ = 0;  // the smallest count said this level (0: none yet)
  int most_ = 0;     // the most enemies the level has had to kill at once
};

class FeelBanners : public Component {
 public:
  static constexpr float kShowSeconds = 2.2f;
  static constexpr float kFadeSeconds = 0.4f;

  // Texts built by AddFeelBanners.
  Handle<Text> title, subtitle, remaining;
  Handle<TextTokens> titleTokens, subtitleTokens, remainingTokens;
  Handle<LocalizedText> titleTerm, subtitleTerm;

  const std::optional<BannerCue>& showing() const { return showing_; }

 protected:
  void Update() override;

 private:
  void Show(const BannerCue& cue);
  void Fade();

  BannerWatch watch_;
  std::optional<BannerCue> showing_;
  float shownAt_ = -1e9f;
  LevelView view_;
};

// The banners' canvas (over the HUD, under the run's screens).
FeelBanners* AddFeelBanners(World& world);

}  // namespace rift
