#pragma once
// The controls and comfort settings (`AccessSetings`), a page of the
// settings screen: the gamepad's dead zone, how strong the view's shake, the
// hit flash and the vibrations are, the ship's true hitbox, the UI text size,
// the colour palette and whether a held fire button keeps firing. Every
// choice is kept in the stored user settings and takes effect
// at once (the hitbox and palette from the next run's ship on).
#include <array>

#include "frame/cv_controller.h"
#include "platform/object.h"

namespace rift {

class InputState;
class LocalizedText;
class Slider;
class Text;
class UserSettings;
class World;

// Stored keys beside the ship's (PlayerSettings).
inline constexpr const char* kPadDeadZoneKey = "padDeadZone";
inline constexpr const char* kTextScaleKey = "textScale";
inline constexpr const char* kPaletteKey = "palette";
inline constexpr std::array<float, 3> kTextScales = {1.f, 1.25f, 1.5f};

// Puts the stored choices in force: at start-up, and after a change.
void ApplyAccessSettings(const UserSettings& settings, InputState& input);

class AccessSetings : public CVcontroller {
 public:
  enum Row { DeadZone, Shake, Flash, Haptics, Hitbox, TextSize, Colours, HoldToFire, kRows };

  void Open();
  void Close();
  void SetPercent(Row row, float fraction);
  void ToggleHitbox();
  void ToggleHoldToFire();
  void NextTextSize();
  void NextPalette();

  static constexpr int kSliders = 4;  // dead zone, shake, flash, vibration
  std::array<Handle<Slider>, kSliders> sliders;
  std::array<Handle<Text>, kSliders> percents;
  Handle<LocalizedText> hitboxState, textSizeState, paletteState, holdToFireState;
  // Leads to the keys and buttons; on a touch-only game only while a pad is plugged in.
  Handle<GameObject> bindingsButton;

 protected:
  void OnEnable() override;

 private:
  void Show();
};

// Builds the page on a layer of its own, hidden.
AccessSetings* AddAccessSetingView(World& world);

}  // namespace rift
