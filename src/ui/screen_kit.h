#pragma once
// The building blocks the shell's screens share, so the home, pause,
// game-over, settings and consent screens look like one game: a dimmed
// modal layer with a centred panel, titles and labels that follow the
// language, and wide buttons with the click sound.
//
// Sizes are canvas units of the 1920x1080 reference layout, built for a
// desktop window; a phone held upright (390x844) sees 1080 units across, so
// panels stay within 920 units, and PhoneFlow then fits them to the phone
// in points.
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_metrics.h"

namespace rift {

class GameObject;
class TextTokens;
class UiScreen;
class World;

namespace screens {

// Canvas sorting orders of the shell's layers, bottom to top.
inline constexpr int kHomeLayer = 10;
inline constexpr int kRunScreenLayer = 30;   // pause and game over
inline constexpr int kSettingsLayer = 40;
inline constexpr int kConsentLayer = 50;
inline constexpr int kConsoleLayer = 60;

inline constexpr float kPanelWidth = 900.f;
inline constexpr float kButtonWidth = 620.f;
inline constexpr float kButtonHeight = 104.f;
inline constexpr float kButtonFont = 44.f;

const Color kTitleColor{0.55f, 0.82f, 1.f, 1.f};

// A canvas of its own for a screen, with the screen marker on its root.
// Shades cover the whole window from the root; controls go under `safe`,
// which keeps to the device's safe area.
struct Layer {
  Canvas* canvas = nullptr;
  UiScreen* screen = nullptr;
  Transform* safe = nullptr;
  Transform* root() const;
};
Layer CreateLayer(World& world, const std::string& name, int sortingOrder);

// A full-window shade over what lies below (it also swallows presses).
Image* AddShade(Transform* parent, float alpha = 0.6f);
// The centred panel of a dialog.
Image* AddPanel(Transform* parent, const std::string& name, Vector2 size, Vector2 offset = {});
// Lets a panel (or a column) of the layer fill a phone's screen with
// thumb-sized targets, upright or sideways (see PhoneFlow); `footerPoints`
// stay free below it for a footer of the screen; `reshape` (see
// PhoneFlow::Options) fits its composed blocks to the screen.
void FlowOnPhones(const Layer& layer, Transform* panel, float footerPoints = 0.f,
                  std::function<void(const UiMetrics&)> reshape = {});

// A text showing a term in the current language; its box's top centre sits
// at `y` below the parent's top edge.
Text* AddTerm(Transform* parent, const std::string& name, const std::string& term, float y, Vector2 size, float fontSize,
              Color color = ui::DefaultTheme().text, TextAlign align = TextAlign::Center);
// The same with {NAME} tokens, filled through the returned tokens.
TextTokens* AddTokenTerm(Transform* parent, const std::string& name, const std::string& term, float y, Vector2 size,
                         float fontSize, Color color = ui::DefaultTheme().text, TextAlign align = TextAlign::Center);

// A button with a translated label, its top centre `y` below the parent's
// top edge. `onClick` runs on click, touch or Enter; `clickSound` adds the
// shell's click sound first.
Button* AddButton(Transform* parent, const std::string& name, const std::string& term, float y,
                  std::function<void()> onClick, bool clickSound = true, Vector2 size = {kButtonWidth, kButtonHeight});
// The quieter look of a second choice beside a main one.
void MakeSecondary(Button* button);
// The label object of a button made by AddButton (to change its term).
Text* ButtonLabel(Button* button);

// A question over a screen before something that cannot be undone (quitting,
// abandoning a run): a dialog inside `owner` (a screen's root), so it closes
// with the screen that asked. It has the focus, on "cancel" first, so a
// second Enter never confirms by mistake; Escape and "cancel" close it, and
// `confirm` closes it and runs `onConfirm`. Returns the dialog's object.
struct Confirmation {
  std::string question;  // terms
  std::string confirm;
  std::string cancel = "confirm.cancel";
};
GameObject* AskToConfirm(Transform* owner, const Confirmation& terms, std::function<void()> onConfirm);

// The click sound of the shell's buttons (silent without an audio manager).
void PlayClick();
// Ends the program at the end of this frame, as closing the window does.
void QuitApplication(World& world);

}  // namespace screens
}  // namespace rift
