/*
 * Draws a caption and four controls along the bottom edge, and turns a viewer's press or key into
 * a PlaybackControl value for the caller to act on. AddPlaybackBar builds the widgets, stores
 * their handles and makes a first fit. FitToViewer sizes and places the strip, and Hit tests
 * presses against the rectangles it left, so a fit has to come before a hit. The index 0 to 3 ties
 * together the terms, the images and the values Hit returns.
 */
#include "ui/playback_bar.h"

#include <algorithm>
#include <string>

#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_metrics.h"
#include "platform/world.h"

namespace rift {
namespace {

constexpr int kBarLayer = 55;  // over the run's own screens, under the console
// In the viewer's points: a control is more than a thumb's size, and
// narrows only where the picture is too narrow for four across.
constexpr float kControlWidth = 153.f, kControlHeight = 64.f, kGap = 11.f, kCaption = 28.f, kType = 18.f;
constexpr const char* kTerms[4] = {"player.pause", "player.speed", "player.restart", "player.back"};

}  // namespace

PlaybackControl PlaybackBar::Hit(Vector2 pixel, Vector2 screen) const {
  const Canvas* c = canvas.get();
  if (!c || screen.x <= 0.f || screen.y <= 0.f) return PlaybackControl::None;
  const Rect root = c->gameObject()->GetComponent<RectTransform>()->worldRect();
  // The press is scaled from window pixels into the canvas's own rectangle: pixel 585 of a
  // 1170-pixel window lands halfway along root.w, whatever the canvas scale is. The size check
  // above keeps this from dividing by zero.
  const Vector2 at{root.x + pixel.x / screen.x * root.w, root.y + pixel.y / screen.y * root.h};
  constexpr PlaybackControl kinds[4] = {PlaybackControl::PauseOrPlay, PlaybackControl::Speed,
                                        PlaybackControl::Restart, PlaybackControl::Back};
  for (int i = 0; i < 4; ++i) {
    Image* image = controls[static_cast<std::size_t>(i)].get();
    if (!image) continue;
    const Rect r = image->rectTransform()->worldRect();
    // Edges count as inside, while a press in the gap between two controls falls through to None.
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
    // The result does not tell 1, 2 and 4 apart; a caller that needs the chosen speed has to read
    // e.key itself.
    case KeyCode::Alpha4: return PlaybackControl::Speed;
    case KeyCode::R: return PlaybackControl::Restart;
    case KeyCode::Escape:
    case KeyCode::Backspace: return PlaybackControl::Back;
    default: return PlaybackControl::None;
  }
}

void PlaybackBar::ShowState(bool paused, int speed) {
  // The label names what a press will do, not the current state: a paused run shows the play term.
  if (LocalizedText* l = pauseLabel.get()) l->term(paused ? "player.play" : "player.pause");
  if (TextTokens* t = speedLabel.get()) t->Set("X", std::to_string(speed));
}

void PlaybackBar::FitToViewer(float pixelsPerPoint, float liftPixels) {
  Canvas* c = canvas.get();
  Image* s = strip.get();
  // Written as a negated comparison so that NaN is turned away along with zero and negative
  // scales, before the divisions below.
  if (!c || !s || !(pixelsPerPoint > 0.f)) return;
  const Vector2 screen = c->world().screenSize();
  // fittedPerPoint_ starts at 0 and a scale must be positive to get here, so the first fit gets
  // through; a repeat with the same three values leaves the layout untouched.
  if (screen == fitted_ && pixelsPerPoint == fittedPerPoint_ && liftPixels == fittedLift_) return;
  fitted_ = screen;
  fittedPerPoint_ = pixelsPerPoint;
  fittedLift_ = liftPixels;
  // One canvas unit is one of the viewer's points.
  c->referenceResolution({screen.x / pixelsPerPoint, screen.y / pixelsPerPoint});
  c->matchWidthOrHeight(0.f);
  const float across = screen.x / pixelsPerPoint - 2.f * kGap;
  // One gap stays free on either side of the strip and five lie inside it, around the controls. On
  // a 390-point screen, across is 368, a control gets (368 - 55) / 4 = 78.25 and the strip fills
  // 368; from 689 points up the controls keep 153 and the strip 667.
  const float controlW = std::min(kControlWidth, (across - 5.f * kGap) / 4.f);
  const float width = 4.f * controlW + 5.f * kGap;
  s->rectTransform()->Place({0.5f, 0.f}, {0.5f, 0.f}, {0.f, 6.f + std::max(liftPixels, 0.f) / pixelsPerPoint},
                            {width, kControlHeight + 2.f * kGap + kCaption});
  if (Text* t = caption.get()) t->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -4.f}, {width, kCaption});
  // Narrower controls keep their labels inside, never under body size.
  const float labelType = std::clamp(controlW * 0.145f, kMinBodyTextPoints + 1.f, 22.f);
  for (int i = 0; i < 4; ++i)
    if (Image* control = controls[static_cast<std::size_t>(i)].get()) {
      control->rectTransform()->Place({0.f, 0.f}, {0.f, 0.f},
                                      {kGap + static_cast<float>(i) * (controlW + kGap), kGap},
                                      {controlW, kControlHeight});
      // The label is found by its child name, which must stay the one AddPlaybackBar gives it.
      if (Transform* label = control->transform()->Find("Text"))
        if (Text* t = label->gameObject()->GetComponent<Text>()) t->fontSize(labelType);
    }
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
  bar->strip = strip;
  Text* caption = ui::CreateText(strip->transform(), "Watching", "", kType, theme.mutedText, TextAlign::Center);
  caption->gameObject()->AddComponent<LocalizedText>("player.watching");
  bar->caption = caption;
  for (int i = 0; i < 4; ++i) {
    Image* control = ui::CreateImage(strip->transform(), std::string("Control") + std::to_string(i), theme.accentTop);
    control->gradientBottom(theme.accentBottom);
    Text* label = ui::CreateText(control->transform(), "Text", "", kType, theme.text, TextAlign::Center);
    label->rectTransform()->Stretch();
    label->wrap(false);
    if (i == 1) bar->speedLabel = label->gameObject()->AddComponent<TextTokens>();
    auto* localized = label->gameObject()->AddComponent<LocalizedText>(kTerms[i]);
    if (i == 0) bar->pauseLabel = localized;
    bar->controls[static_cast<std::size_t>(i)] = control;
  }
  // Until the one watching is known, the window's own points.
  const float perPoint = world.display().pixelsPerPoint;
  // FitToViewer refuses a scale of zero, so an unknown display scale becomes 1; otherwise the
  // strip would stay unplaced.
  bar->FitToViewer(perPoint > 0.f ? perPoint : 1.f, world.display().safeInsets.bottom);
  bar->ShowState(false, 1);
  return bar;
}

}  // namespace rift
