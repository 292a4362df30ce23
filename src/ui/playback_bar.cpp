#include "ui/playback_bar.h"

#include <string>

#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace rift {
namespace {

constexpr int kBarLayer = 55;  // over the run's own screens, under the console
constexpr float kControlWidth = 230.f, kControlHeight = 96.f, kGap = 16.f;
constexpr const char* kTerms[4] = {"player.pause", "player.speed", "player.restart", "player.back"};

}  // namespace

PlaybackControl PlaybackBar::Hit(Vector2 pixel, Vector2 screen) const {
  const Canvas* c = canvas.get();
  if (!c || screen.x <= 0.f || screen.y <= 0.f) return PlaybackControl::None;
  const Rect root = c->gameObject()->GetComponent<RectTransform>()->worldRect();
  const Vector2 at{root.x + pixel.x / screen.x * root.w, root.y + pixel.y / screen.y * root.h};
  constexpr PlaybackControl kinds[4] = {PlaybackControl::PauseOrPlay, PlaybackControl::Speed,
                                        PlaybackControl::Restart, PlaybackControl::Back};
  for (int i = 0; i < 4; ++i) {
    Image* image = controls[static_cast<std::size_t>(i)].get();
    if (!image) continue;
    const Rect r = image->rectTransform()->worldRect();
    if (at.x >= r.x && at.x <= r.xMax() && at.y >= r.y && at.y <= r.yMax()) return kinds[i];
  }
  return PlaybackControl::None;
}

PlaybackControl PlaybackBar::KeyOf(const InputEvent& e) {
  if (e.type == InputEventType::PadButtonDown) {
    if (e.padButton == PadButton::B) return PlaybackControl::Back;
    if (e.padButton == PadButton::A) return PlaybackControl::PauseOrPlay;
    return PlaybackControl::None;
  }
  if (e.type != InputEventType::KeyDown) return PlaybackControl::None;
  switch (e.key) {
    case KeyCode::Space:
    case KeyCode::P: return PlaybackControl::PauseOrPlay;
    case KeyCode::Alpha1:
    case KeyCode::Alpha2:
    case KeyCode::Alpha4: return PlaybackControl::Speed;
    case KeyCode::R: return PlaybackControl::Restart;
    case KeyCode::Escape:
    case KeyCode::Backspace: return PlaybackControl::Back;
    default: return PlaybackControl::None;
  }
}

void PlaybackBar::ShowState(bool paused, int speed) {
  if (LocalizedText* l = pauseLabel.get()) l->term(paused ? "player.play" : "player.pause");
  if (TextTokens* t = speedLabel.get()) t->Set("X", std::to_string(speed));
}

PlaybackBar* AddPlaybackBar(World& world) {
  // Not a screen of the UI and never hit by it: the run's recorded presses
  // and keys must reach what they reached when it was recorded.
  Canvas* canvas = ui::CreateCanvas(world, "PlaybackBar", {1920.f, 1080.f}, kBarLayer);
  CanvasGroup* group = ui::AddCanvasGroup(canvas->gameObject());
  group->blocksRaycasts(false);
  group->interactable(false);
  Transform* root = canvas->transform();
  auto* bar = canvas->gameObject()->AddComponent<PlaybackBar>();
  bar->canvas = canvas;
  const ui::Theme& theme = ui::DefaultTheme();

  // A strip along the bottom edge, clear of the HUD's corners.
  Image* strip = ui::CreatePanel(root, "Strip");
  const float width = 4.f * kControlWidth + 5.f * kGap;
  strip->rectTransform()->Place({0.5f, 0.f}, {0.5f, 0.f}, {0.f, 12.f}, {width, kControlHeight + 2.f * kGap + 44.f});
  Text* caption = ui::CreateText(strip->transform(), "Watching", "", 28.f, theme.mutedText, TextAlign::Center);
  caption->gameObject()->AddComponent<LocalizedText>("player.watching");
  caption->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -6.f}, {width, 40.f});
  for (int i = 0; i < 4; ++i) {
    Image* control = ui::CreateImage(strip->transform(), std::string("Control") + std::to_string(i), theme.accentTop);
    control->gradientBottom(theme.accentBottom);
    control->rectTransform()->Place({0.f, 0.f}, {0.f, 0.f},
                                    {kGap + static_cast<float>(i) * (kControlWidth + kGap), kGap},
                                    {kControlWidth, kControlHeight});
    Text* label = ui::CreateText(control->transform(), "Text", "", 34.f, theme.text, TextAlign::Center);
    label->rectTransform()->Stretch();
    label->wrap(false);
    if (i == 1) bar->speedLabel = label->gameObject()->AddComponent<TextTokens>();
    auto* localized = label->gameObject()->AddComponent<LocalizedText>(kTerms[i]);
    if (i == 0) bar->pauseLabel = localized;
    bar->controls[static_cast<std::size_t>(i)] = control;
  }
  bar->ShowState(false, 1);
  return bar;
}

}  // namespace rift
