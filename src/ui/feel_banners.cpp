#include "ui/feel_banners.h"

#include <algorithm>
#include <string>

#include "frame/audio_mgr.h"
#include "frame/game_state.h"
#include "levels/level_mgr.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/safe_area.h"
#include "platform/ui/ui_factory.h"
#include "ui/hud_orientation.h"

namespace rift {
namespace {
// Over the HUD (5), under the upgrade screen (25) and the pause and
// game-over screens (30).
constexpr int kBannerLayer = 20;
// A cue waits at least this long behind the one before it.
constexpr float kMinShowSeconds = 1.2f;
constexpr Color kTitle{1.f, 0.93f, 0.7f, 1.f};
constexpr Color kBossTitle{1.f, 0.42f, 0.5f, 1.f};
constexpr Color kClearTitle{0.55f, 1.f, 0.7f, 1.f};
constexpr Color kSubtitle{0.8f, 0.88f, 1.f, 1.f};

const char* TitleTerm(BannerCue::Kind k) {
  switch (k) {
    case BannerCue::Kind::LevelStart: return "feel.level";
    case BannerCue::Kind::Wave: return "feel.wave";
    case BannerCue::Kind::BossIncoming: return "feel.boss";
    case BannerCue::Kind::LevelCleared: return "feel.cleared";
    case BannerCue::Kind::FewLeft: return "feel.few_left";
  }
  // The switch has no default, so a compiler can warn when a new kind is left out; this return
  // only covers a value outside the enum.
  return "feel.level";
}

// Empty: the cue has no second line.
const char* SubtitleTerm(BannerCue::Kind k) {
  switch (k) {
    case BannerCue::Kind::LevelStart: return "feel.level_waves";
    case BannerCue::Kind::BossIncoming: return "feel.boss_sub";
    case BannerCue::Kind::LevelCleared: return "feel.cleared_sub";
    default: return "";
  }
}

Color TitleColor(BannerCue::Kind k) {
  if (k == BannerCue::Kind::BossIncoming) return kBossTitle;
  if (k == BannerCue::Kind::LevelCleared) return kClearTitle;
  return kTitle;
}
}  // namespace

// ---- The rule ----

std::optional<BannerCue> BannerWatch::Step(const LevelView& v) {
  const int waves = static_cast<int>(v.waveStarts.size());
  // level_ starts at -1, so level index 0 counts as new too. With starts {0, 20} and no boss,
  // wavesSeen_ becomes 1 and the next wave cue is wave 2 at 20 seconds; had wave 1 been a boss,
  // its warning would follow this banner.
  if (v.playing && v.levelIndex != level_) {
    level_ = v.levelIndex;
    wavesSeen_ = 0;
    clearedSaid_ = false;
    fewSaid_ = 0;
    most_ = 0;
    // The level's own banner stands for a first wave that starts with it,
    // unless that wave brings a boss, which gets its own warning next.
    if (waves > 0 && v.waveStarts[0] <= 0.5f && !v.waveIsBoss[0]) wavesSeen_ = 1;
    return BannerCue{BannerCue::Kind::LevelStart, v.levelIndex + 1, waves};
  }
  // This must come before the return for a level not in play, because the view reports a cleared
  // level only while it is not playing. The level check keeps a level that was never announced
  // from being called cleared.
  if (v.cleared && !clearedSaid_ && level_ == v.levelIndex) {
    clearedSaid_ = true;
    return BannerCue{BannerCue::Kind::LevelCleared, v.levelIndex + 1, waves};
  }
  if (!v.playing) return std::nullopt;
  most_ = std::max(most_, v.remaining);
  // Waves are announced in table order as the clock reaches them.
  if (wavesSeen_ < v.waveStarts.size() && v.levelClock >= v.waveStarts[wavesSeen_]) {
    // One wave is taken per step, even if the clock has passed several. With starts {0, 20, 40}
    // and a clock of 45, waves 2 and 3 come out of two separate steps.
    const std::size_t i = wavesSeen_++;
    if (v.waveIsBoss[i]) return BannerCue{BannerCue::Kind::BossIncoming, static_cast<int>(i) + 1, waves};
    return BannerCue{BannerCue::Kind::Wave, static_cast<int>(i) + 1, waves};
  }
  // The last few, once every wave is out: at three and at one; not in a
  // level that never held more (a lone boss is no countdown).
  const bool allOut = wavesSeen_ >= v.waveStarts.size();
  // Counts falling 5, 3, 2, 1 give cues at 3 and 1. A drop from 4 straight to 2 says 2, then 1; a
  // drop from 5 to 1 says 1 alone. After 1 has been said, fewSaid_ blocks further cues until the
  // next level resets it.
  if (allOut && most_ > kFewLeft && v.remaining > 0 && v.remaining <= kFewLeft && (fewSaid_ == 0 || (v.remaining == 1 && fewSaid_ > 1))) {
    fewSaid_ = v.remaining;
    return BannerCue{BannerCue::Kind::FewLeft, v.remaining, waves};
  }
  return std::nullopt;
}

// ---- The view ----

void FeelBanners::Update() {
  const LevelMgr* levels = LevelMgr::Instance();
  if (!levels) return;
  view_.playing = levels->gameState == GameState::LevelPlaying;
  view_.cleared = levels->gameState == GameState::InUpgrade;
  view_.levelIndex = levels->LevelIndex();
  view_.levelClock = levels->timeLevelStarted;
  view_.remaining = levels->levelEnemyLeftToCrate + static_cast<int>(levels->livedEnemy.size());
  view_.waveStarts.clear();
  view_.waveIsBoss.clear();
  const auto& table = levels->m_LevelConfigInfos->allLevels;
  // Level numbers run on past the table, so the index wraps: with 10 rows, index 12 reads row 2,
  // though its banner says level 13. An empty table or a negative index leaves both lists empty,
  // which Step takes as a level without waves.
  if (!table.empty() && view_.levelIndex >= 0) {
    const int n = static_cast<int>(table.size());
    for (const WaveInfo& w : table[static_cast<std::size_t>(view_.levelIndex % n)].allWaveInfos) {
      view_.waveStarts.push_back(w.开始时间);
      view_.waveIsBoss.push_back(w.敌人难度 == Difficute::boss);
    }
  }

  if (TextTokens* left = remainingTokens.get()) {
    left->gameObject()->SetActive(view_.playing && view_.remaining > 0);
    if (view_.playing) left->Set("COUNT", std::to_string(view_.remaining));
  }
  const float now = Time::unscaledTime();
  // While a banner is younger than the minimum, the watch is not stepped at all, so a cue is
  // delayed rather than lost. After that a new cue may replace the banner before its full show
  // time is over.
  if (!showing_ || now - shownAt_ >= kMinShowSeconds) {
    if (std::optional<BannerCue> cue = watch_.Step(view_)) Show(*cue);
  }
  Fade();
}

void FeelBanners::Show(const BannerCue& cue) {
  showing_ = cue;
  // The boss brings its own music; a new level or a cleared one brings the fight's back.
  if (AudioMgr* audio = AudioMgr::instance.get())
    audio->PlayMusic(cue.kind == BannerCue::Kind::BossIncoming ? Music::Boss : Music::Fight);
  // Unscaled time lets a banner age and fade even when the game clock is slowed or stopped.
  shownAt_ = Time::unscaledTime();
  const std::string number = std::to_string(cue.number), total = std::to_string(cue.total);
  if (TextTokens* t = titleTokens.get()) {
    // What the number means depends on the kind of cue, so it is set under each name a title may
    // use.
    t->Set("LEVEL", number);
    t->Set("WAVE", number);
    t->Set("WAVES", total);
    t->Set("COUNT", number);
  }
  if (TextTokens* t = subtitleTokens.get()) t->Set("WAVES", total);
  if (LocalizedText* term = titleTerm.get()) term->term(TitleTerm(cue.kind));
  const std::string sub = SubtitleTerm(cue.kind);
  if (LocalizedText* term = subtitleTerm.get()) {
    term->gameObject()->SetActive(!sub.empty());
    if (!sub.empty()) term->term(sub);
  }
  if (Text* t = title.get()) t->color(TitleColor(cue.kind));
}

void FeelBanners::Fade() {
  // Opacity is the lowest of rise, hold and fade: 0.5 at 0.075 s, 1 from 0.15 s to 1.8 s, 0.5
  // again at 2.0 s. From 2.2 s it is 0 and the cue is dropped, which frees the next one from
  // waiting.
  const float age = Time::unscaledTime() - shownAt_;
  float alpha = 0.f;
  if (showing_ && age < kShowSeconds) {
    // A quick rise, a hold, a fade.
    alpha = std::min({1.f, age / 0.15f, (kShowSeconds - age) / kFadeSeconds});
  } else {
    showing_.reset();
  }
  // The title starts 12 percent too large and settles: 1.12 at age 0, 1.06 at 0.125 s, 1 from 0.25
  // s on.
  const float grow = 1.f + 0.12f * std::max(0.f, 1.f - age / 0.25f);
  if (Text* t = title.get()) {
    t->gameObject()->SetActive(alpha > 0.f);
    t->color(t->color().WithAlpha(alpha));
    t->transform()->localScale({grow, grow});
  }
  // Only the opacity changes here. Show decides whether the second line is active, and switching
  // it on here would bring back the old words under a cue that has none.
  if (Text* t = subtitle.get()) t->color(t->color().WithAlpha(alpha));
}

FeelBanners* AddFeelBanners(World& world) {
  Canvas* canvas = ui::CreateCanvas(world, "FeelBanners", {1920.f, 1080.f}, kBannerLayer);
  // Placed against the HUD, inside the same safe area.
  Transform* root = CreateSafeArea(canvas);
  auto* banners = canvas->gameObject()->AddComponent<FeelBanners>();
  auto* place = canvas->gameObject()->AddComponent<OrientationPlacement>();

  auto makeText = [root](const char* name, float size, Color color, const char* term) {
    Text* text = ui::CreateText(root, name, "", size, color, TextAlign::Center);
    text->raycastTarget(false);
    text->gameObject()->AddComponent<TextTokens>();
    text->gameObject()->AddComponent<LocalizedText>(term);
    return text;
  };
  Text* title = makeText("BannerTitle", 96.f, kTitle, "feel.level");
  title->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 250.f}, {1000.f, 120.f});
  Text* subtitle = makeText("BannerSubtitle", 46.f, kSubtitle, "feel.level_waves");
  subtitle->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 165.f}, {1000.f, 60.f});
  Text* left = makeText("EnemiesLeft", 40.f, kSubtitle.WithAlpha(0.85f), "feel.remaining");
  // Just under the level bar: at the top in a wide window, lower in an upright one.
  place->Add(left->rectTransform(), {{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -288.f}, {560.f, 46.f}},
             {{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -112.f}, {560.f, 46.f}});

  banners->title = title;
  banners->subtitle = subtitle;
  banners->remaining = left;
  banners->titleTokens = title->gameObject()->GetComponent<TextTokens>();
  banners->subtitleTokens = subtitle->gameObject()->GetComponent<TextTokens>();
  banners->remainingTokens = left->gameObject()->GetComponent<TextTokens>();
  banners->titleTerm = title->gameObject()->GetComponent<LocalizedText>();
  banners->subtitleTerm = subtitle->gameObject()->GetComponent<LocalizedText>();
  title->gameObject()->SetActive(false);
  subtitle->gameObject()->SetActive(false);
  left->gameObject()->SetActive(false);
  return banners;
}

}  // namespace rift
