#pragma once
// The settings view (`Seting`): sound volume, language (the four the game
// offers, switched at once), full screen, the view's shake on hits, and the
// page of controls and comfort settings (ui/access_settings.h). Every
// choice is kept in the stored user settings, so it holds at the next start.
// It opens over the home screen or the pause screen and closes with its
// button or Escape.
#include "frame/cv_controller.h"
#include "platform/event.h"
#include "platform/object.h"

namespace rift {

class AccessSetings;
class Button;
class Dropdown;
class LocalizedText;
class Slider;
class Text;
class World;

class Seting : public CVcontroller {
 public:
  // The language list's entries, in this order.
  static constexpr const char* kLanguages[4] = {"English", "Chinese", "Japanese", "Korean"};

  Handle<Slider> Slider_;      // sound volume
  Handle<Dropdown> Dropdown_;  // language
  Handle<Text> volumeText;
  Handle<Slider> musicSlider;  // music volume
  Handle<Text> musicText;
  Handle<LocalizedText> fullscreenState, shakeState;
  Handle<AccessSetings> accessView;  // controls and comfort

  // Index 0 English, 1 Chinese, 2 Japanese, 3 Korean; any other index
  // changes nothing.
  static void SetLang(int index);

  void Open();
  void Close();
  void ToggleFullscreen();
  void ToggleScreenShake();

 protected:
  void Start() override;
  void OnEnable() override;
  // Full screen may change at the window (a browser leaves it by itself):
  // the row follows while the view is open.
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowStates();
  void ShowLanguage();
  EventToken volumeWatch_, musicWatch_, languageWatch_;
  bool shownFullscreen_ = false;
};

// Builds the view on a layer of its own, hidden.
Seting* AddSetingView(World& world);

}  // namespace rift
