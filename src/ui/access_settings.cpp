/*
 * Builds the accessibility page and carries its choices between the widgets, the live game values
 * and the stored user settings. A slider or button calls a setter, which changes the live value,
 * writes it to the active UserSettings if there is one, and ends in Show to redraw the page from
 * the live values. ApplyAccessSettings goes the other way, from stored settings to live values.
 * The page is built hidden; Open activates it, and Close saves the settings before hiding it.
 */
#include "ui/access_settings.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "combat/player_controls.h"
#include "combat/player_settings.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/input.h"
#include "platform/settings/user_settings.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_screen.h"
#include "platform/world.h"
#include "ui/bindings_page.h"
#include "ui/screen_kit.h"
#include "weapons/colour_palettes.h"

namespace rift {
namespace {

// Eight rows and the two buttons under them fit the 1080 units of a
// landscape window; a phone lays them out again in points.
constexpr float kRowsTop = 140.f;
constexpr float kRowStep = 94.f;
constexpr Vector2 kControlSize{400.f, 82.f};
constexpr float kDefaultDeadZone = 0.2f;
// Indexed by the slider rows of AccessSetings::Row, so the order here must follow that enum; a
// swap would store one slider's value under another's key.
constexpr const char* kSliderKeys[AccessSetings::kSliders] = {kPadDeadZoneKey, PlayerSettings::kShakeStrengthKey,
                                                              PlayerSettings::kFlashStrengthKey,
                                                              PlayerSettings::kHapticsStrengthKey};
constexpr const char* kCaptions[AccessSetings::kRows] = {"access.deadzone", "access.shake",    "access.flash",
                                                         "access.haptics",  "access.hitbox",   "access.textsize",
                                                         "access.palette",  "access.holdfire"};

// Distance down from the panel's top: row 0 is at 140 and row 7, the last, at 140 + 94 x 7 = 798.
// Callers negate it because y grows upwards.
float RowY(int row) { return kRowsTop + kRowStep * static_cast<float>(row); }

void RowCaption(Transform* panel, const std::string& term, int row) {
  Text* t = screens::AddTerm(panel, "Caption", term, RowY(row), {400.f, kControlSize.y}, 38.f, ui::DefaultTheme().text,
                             TextAlign::Left);
  t->rectTransform()->anchoredPosition({-210.f, -RowY(row)});
}

void InRow(RectTransform* rt, int row) { rt->Place({0.5f, 1.f}, {0.5f, 1.f}, {200.f, -RowY(row)}, kControlSize); }

// Rounds to the nearest percent, so 0.456 shows as "46%", and a product that lands just under a
// whole number does not show one less.
std::string Percent(float fraction) { return std::to_string(static_cast<int>(std::lround(fraction * 100.f))) + "%"; }

// Builds a translation key from the scale, 1.25 giving "access.text.125", so a size added to
// kTextScales needs a term of that form.
std::string TextSizeTerm(float scale) { return "access.text." + std::to_string(static_cast<int>(std::lround(scale * 100.f))); }

std::string PaletteTerm(PaletteKind kind) { return "access.palette." + std::string(Palette(kind).name); }

// Reads a slider's stored fraction and clamps it to 0 to 1. An absent dead zone reads as 0.2,
// while the three strengths default to full.
float Stored(const UserSettings& s, int row) {
  return std::clamp(s.GetFloat(kSliderKeys[row], row == AccessSetings::DeadZone ? kDefaultDeadZone : 1.f), 0.f, 1.f);
}

// The nearest offered size to a stored one, so a hand-edited file still
// lands on a choice of the list.
float OfferedTextScale(float stored) {
  // Starting from the first size and replacing it just for a strictly smaller distance means a tie
  // keeps the earlier size in the list.
  float best = kTextScales[0];
  for (float s : kTextScales)
    if (std::fabs(s - stored) < std::fabs(best - stored)) best = s;
  return best;
}

}  // namespace

// Overwrites the live values with the stored ones, using defaults for missing entries. A setter
// that changes a live value without storing it would therefore lose the change at the next call.
void ApplyAccessSettings(const UserSettings& settings, InputState& input) {
  input.padDeadZone(Stored(settings, AccessSetings::DeadZone));
  PlayerSettings& ship = PlayerSettings::Current();
  ship.shakeStrength = Stored(settings, AccessSetings::Shake);
  ship.flashStrength = Stored(settings, AccessSetings::Flash);
  ship.hapticsStrength = Stored(settings, AccessSetings::Haptics);
  // Flags are stored as numbers: a missing entry is off, and a value other than 0 is on.
  ship.showHitbox = settings.GetFloat(PlayerSettings::kShowHitboxKey, 0.f) != 0.f;
  ship.holdToFire = settings.GetFloat(PlayerSettings::kHoldToFireKey, 0.f) != 0.f;
  Text::scale(OfferedTextScale(settings.GetFloat(kTextScaleKey, 1.f)));
  // The palette is stored by name, so reordering the PaletteKind enum does not change what a saved
  // file selects.
  ActivePalette(PaletteByName(settings.GetString(kPaletteKey, "standard")));
}

void AccessSetings::Open() { gameObject()->SetActive(true); }

// The setters update the settings object but do not call Save; that happens here, once per visit
// to the page.
void AccessSetings::Close() {
  if (UserSettings* s = UserSettings::Active()) s->Save();
  gameObject()->SetActive(false);
}

// Runs when the page is shown, so it picks up values changed elsewhere since the last visit. The
// bindings button is hidden under touch controls unless a pad is connected, and that is decided
// here, not while the page stays open.
void AccessSetings::OnEnable() {
  if (GameObject* b = bindingsButton.get())
    b->SetActive(!TouchControlsInForce(world().input()) || world().input().padConnected());
  Show();
}

void AccessSetings::SetPercent(Row row, float fraction) {
  // Rows past the sliders have no entry in kSliderKeys, so they must be turned away before the
  // indexing below.
  if (row < DeadZone || row > Haptics) return;
  // The dead zone stops short of the whole stick, so a pad can still move.
  const float top = row == DeadZone ? 0.9f : 1.f;
  // NaN and infinity become 0, since clamp cannot bring a NaN into range. A dead zone of 1 ends as
  // 0.9.
  fraction = std::clamp(std::isfinite(fraction) ? fraction : 0.f, 0.f, top);
  if (UserSettings* s = UserSettings::Active()) {
    // Stored first, because ApplyAccessSettings reads the value back from the settings to make it
    // live.
    s->SetFloat(kSliderKeys[row], fraction);
    ApplyAccessSettings(*s, world().input());
  } else if (row == DeadZone) {
    world().input().padDeadZone(fraction);
  } else {
    // With no active settings the choice still takes effect, but just in memory.
    PlayerSettings& ship = PlayerSettings::Current();
    (row == Shake ? ship.shakeStrength : row == Flash ? ship.flashStrength : ship.hapticsStrength) = fraction;
  }
  Show();
}

// Flips the live flag through a reference, then stores the result, so it also works without active
// settings.
void AccessSetings::ToggleHitbox() {
  bool& on = PlayerSettings::Current().showHitbox;
  on = !on;
  if (UserSettings* s = UserSettings::Active()) s->SetFloat(PlayerSettings::kShowHitboxKey, on ? 1.f : 0.f);
  Show();
}

void AccessSetings::ToggleHoldToFire() {
  bool& on = PlayerSettings::Current().holdToFire;
  on = !on;
  if (UserSettings* s = UserSettings::Active()) s->SetFloat(PlayerSettings::kHoldToFireKey, on ? 1.f : 0.f);
  Show();
}

void AccessSetings::NextTextSize() {
  // Snapped to the list first, so the exact float comparison in the search below finds its entry.
  const float now = OfferedTextScale(Text::scale());
  std::size_t i = 0;
  while (i < kTextScales.size() && kTextScales[i] != now) ++i;
  // Wraps round: with three sizes, index 2 leads to (2 + 1) % 3 = 0.
  const float next = kTextScales[(i + 1) % kTextScales.size()];
  Text::scale(next);
  if (UserSettings* s = UserSettings::Active()) s->SetFloat(kTextScaleKey, next);
  Show();
}

void AccessSetings::NextPalette() {
  // Count serves as the number of palettes, so it has to stay last in the enum; the remainder
  // takes the final palette back to the first.
  const int count = static_cast<int>(PaletteKind::Count);
  const auto next = static_cast<PaletteKind>((static_cast<int>(ActivePalette()) + 1) % count);
  ActivePalette(next);
  if (UserSettings* s = UserSettings::Active()) s->SetString(kPaletteKey, Palette(next).name);
  Show();
}

// Reads live values and not stored ones, so the page shows what is in force even without active
// settings. Widgets that are unset or gone are skipped.
void AccessSetings::Show() {
  const PlayerSettings& ship = PlayerSettings::Current();
  // Same order as the slider rows, because the loop uses one index for values, sliders and
  // percents.
  const float values[kSliders] = {world().input().padDeadZone(), ship.shakeStrength, ship.flashStrength,
                                  ship.hapticsStrength};
  for (int i = 0; i < kSliders; ++i) {
    // Set without notifying, since onValueChanged calls SetPercent, which calls Show again. This
    // also pulls a dead zone slider dragged to the end back to 0.9.
    if (Slider* s = sliders[static_cast<std::size_t>(i)].get()) s->SetValueWithoutNotify(values[i]);
    if (Text* t = percents[static_cast<std::size_t>(i)].get()) t->text(Percent(values[i]));
  }
  if (LocalizedText* t = hitboxState.get()) t->term(ship.showHitbox ? "settings.on" : "settings.off");
  if (LocalizedText* t = holdToFireState.get()) t->term(ship.holdToFire ? "settings.on" : "settings.off");
  if (LocalizedText* t = textSizeState.get()) t->term(TextSizeTerm(OfferedTextScale(Text::scale())));
  if (LocalizedText* t = paletteState.get()) t->term(PaletteTerm(ActivePalette()));
}

AccessSetings* AddAccessSetingView(World& world) {
  screens::Layer layer = screens::CreateLayer(world, "AccessSetings", screens::kSettingsLayer + 1);
  GameObject* root = layer.canvas->gameObject();
  screens::AddShade(layer.root(), 0.92f);
  Transform* panel = screens::AddPanel(layer.safe, "Panel", {screens::kPanelWidth, 1040.f})->transform();
  screens::AddTerm(panel, "Title", "access.title", 36.f, {820.f, 90.f}, 56.f, screens::kTitleColor);

  auto* view = root->AddComponent<AccessSetings>();
  // The callbacks capture this handle and check it when they run, so one that fires after the view
  // is gone does nothing.
  Handle<AccessSetings> self(view);
  for (int row = 0; row < AccessSetings::kRows; ++row) RowCaption(panel, kCaptions[row], row);

  for (int row = AccessSetings::DeadZone; row <= AccessSetings::Haptics; ++row) {
    Slider* slider = ui::CreateSlider(panel, "Slider", 0.f, 1.f, 0.f);
    slider->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {135.f, -RowY(row) - 24.f}, {270.f, 44.f});
    const auto which = static_cast<AccessSetings::Row>(row);
    slider->onValueChanged.Add([self, which](float v) {
      if (AccessSetings* a = self.get()) a->SetPercent(which, v);
    }).UnRegisterWhenGameObjectDestroyed(root);
    Text* percent = ui::CreateText(panel, "Percent", "", 38.f, ui::DefaultTheme().text, TextAlign::Right);
    percent->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {372.f, -RowY(row)}, {126.f, kControlSize.y});
    percent->wrap(false);
    view->sliders[static_cast<std::size_t>(row)] = slider;
    view->percents[static_cast<std::size_t>(row)] = percent;
  }
  // Makes a button for a choice row and returns its label's LocalizedText for Show to update. The
  // "settings.off" term and the height of 0 are placeholders, replaced by Show and InRow.
  auto choice = [&](const char* name, int row, void (AccessSetings::*action)()) {
    Button* b = screens::AddButton(panel, name, "settings.off", 0.f, [self, action] {
      if (AccessSetings* a = self.get()) (a->*action)();
    });
    InRow(b->rectTransform(), row);
    return screens::ButtonLabel(b)->gameObject()->GetComponent<LocalizedText>();
  };
  view->hitboxState = choice("Hitbox", AccessSetings::Hitbox, &AccessSetings::ToggleHitbox);
  view->textSizeState = choice("TextSize", AccessSetings::TextSize, &AccessSetings::NextTextSize);
  view->paletteState = choice("Palette", AccessSetings::Colours, &AccessSetings::NextPalette);
  view->holdToFireState = choice("HoldToFire", AccessSetings::HoldToFire, &AccessSetings::ToggleHoldToFire);

  // Keys and pad buttons have a page of their own, beside the way out.
  const float buttonsY = RowY(AccessSetings::kRows) + 10.f;
  Handle<BindingsPage> bindings(AddBindingsPage(world));
  Button* open = screens::AddButton(panel, "Bindings", "bindings.open", buttonsY, [bindings] {
    if (BindingsPage* p = bindings.get()) p->Open();
  });
  Button* close = screens::AddButton(panel, "Close", "settings.close", buttonsY, [self] {
    if (AccessSetings* a = self.get()) a->Close();
  });
  view->bindingsButton = open->gameObject();
  // Puts the two buttons side by side: centres 410 apart and widths of 390 leave a gap of 20.
  for (auto [button, x] : {std::pair{open, -205.f}, std::pair{close, 205.f}}) {
    button->rectTransform()->anchoredPosition({x, -buttonsY});
    button->rectTransform()->sizeDelta({390.f, button->rectTransform()->sizeDelta().y});
  }
  // Going back takes the same path as the close button, so it saves too.
  layer.screen->onBack.Add([self] {
    if (AccessSetings* a = self.get()) a->Close();
  });
  screens::FlowOnPhones(layer, panel);
  // Hidden last, once the widgets and handles are in place; Open makes it active again.
  root->SetActive(false);
  return view;
}

}  // namespace rift
