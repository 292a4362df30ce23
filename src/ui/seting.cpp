/*
 * Builds the settings panel and keeps its rows in step with the values they control. AddSetingView
 * lays out the widgets, hands their handles to the Seting component and hides the layer until Open
 * activates it. A change takes one of two paths: sliders and the language list write to AudioKit
 * or Localization and are refreshed by watches on those, while the two toggle buttons change the
 * mode or flag, store it and call ShowStates. Close is the point where the stored settings are
 * saved.
 */
#include "ui/seting.h"

#include <cmath>
#include <string>

#include "combat/player_settings.h"
#include "platform/audio/audio_kit.h"
#include "platform/game_object.h"
#include "platform/i18n/localization.h"
#include "platform/i18n/localized_text.h"
#include "platform/settings/user_settings.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_screen.h"
#include "platform/window_mode.h"
#include "platform/world.h"
#include "ui/access_settings.h"
#include "ui/screen_kit.h"

namespace rift {
namespace {

constexpr float kRowsTop = 170.f;
constexpr float kRowStep = 115.f;
constexpr Vector2 kControlSize{400.f, 96.f};

// Distance of a row's top below the panel's top edge. Row 6, the last one used, starts at 170 + 6
// * 115 = 860, so a 104-unit button ends at 964, inside the 1000-unit panel.
float RowY(int row) { return kRowsTop + kRowStep * static_cast<float>(row); }

// A row's caption at the panel's left.
void RowCaption(Transform* panel, const std::string& term, int row) {
  Text* t = screens::AddTerm(panel, "Caption", term, RowY(row), {400.f, kControlSize.y}, 42.f, ui::DefaultTheme().text,
                             TextAlign::Left);
  // Replaces the centred position AddTerm gave. With a width of 400 the caption spans -410 to -10
  // from the panel's middle, clear of the control that InRow puts at 0 to 400. The y is negated
  // because rows count downwards.
  t->rectTransform()->anchoredPosition({-210.f, -RowY(row)});
  t->wrap(false);
}

// Places a control in a row's right half.
void InRow(RectTransform* rt, int row) {
  rt->Place({0.5f, 1.f}, {0.5f, 1.f}, {200.f, -RowY(row)}, kControlSize);
}

// Flags are kept as floats, 1 for on and 0 for off. Without active user settings the choice still
// applies but is not stored.
void StoreFlag(const char* key, bool on) {
  if (UserSettings* s = UserSettings::Active()) s->SetFloat(key, on ? 1.f : 0.f);
}

const char* OnOff(bool on) { return on ? "settings.on" : "settings.off"; }

}  // namespace

void Seting::SetLang(int index) {
  // The index selects from kLanguages, so it is checked first. The 4 here and in ShowLanguage must
  // match that array's length.
  if (index < 0 || index >= 4) return;
  Localization::Instance().CurrentLanguage(kLanguages[index]);
}

// Runs once the handles are filled: the callbacks below copy them, so a handle still empty here
// would stay empty in its callback.
void Seting::Start() {
  // The slider follows the stored volume, and moving it stores the volume.
  if (AudioKit* kit = AudioKit::Of(world())) {
    Handle<Slider> slider = Slider_;
    Handle<Text> label = volumeText;
    volumeWatch_ = kit->soundVolume().RegisterWithInitValue([slider, label](float v) {
      // Setting the value without notifying keeps this update from coming back through
      // onValueChanged as another volume change.
      if (Slider* s = slider.get()) s->SetValueWithoutNotify(v);
      // Rounded rather than cut off: 0.756 shows as 76%, not 75%.
      if (Text* t = label.get()) t->text(std::to_string(static_cast<int>(std::lround(v * 100.f))) + "%");
    });
  }
  // The music's slider works the same way on the music's own volume.
  if (AudioKit* kit = AudioKit::Of(world())) {
    Handle<Slider> slider = musicSlider;
    Handle<Text> label = musicText;
    musicWatch_ = kit->musicVolume().RegisterWithInitValue([slider, label](float v) {
      if (Slider* s = slider.get()) s->SetValueWithoutNotify(v);
      if (Text* t = label.get()) t->text(std::to_string(static_cast<int>(std::lround(v * 100.f))) + "%");
    });
  }
  if (Slider* s = musicSlider.get()) {
    World* w = &world();
    s->onValueChanged.Add([w](float v) {
      // The kit is looked up at each change, so no pointer to it is held between changes.
      if (AudioKit* kit = AudioKit::Of(*w)) kit->musicVolume().Value(v);
    }).UnRegisterWhenGameObjectDestroyed(gameObject());
  }
  if (Slider* s = Slider_.get()) {
    World* w = &world();
    s->onValueChanged.Add([w](float v) {
      if (AudioKit* kit = AudioKit::Of(*w)) kit->soundVolume().Value(v);
    }).UnRegisterWhenGameObjectDestroyed(gameObject());
  }
  if (Dropdown* d = Dropdown_.get())
    d->onValueChanged.Add([](int index) { SetLang(index); }).UnRegisterWhenGameObjectDestroyed(gameObject());
  Handle<Seting> self(this);
  languageWatch_ = Localization::Instance().onLanguageChanged.Add([self] {
    if (Seting* s = self.get()) s->ShowLanguage();
  });
}

// Refreshes the rows at each opening, since language and window mode can change while the view is
// hidden. Handles that are still empty are skipped.
void Seting::OnEnable() {
  ShowLanguage();
  ShowStates();
}

void Seting::Update() {
  // Comparing with the mode last shown avoids setting the labels again every frame.
  if (WindowMode::fullscreen() != shownFullscreen_) ShowStates();
}

void Seting::ShowLanguage() {
  // The list shows the language in force, however it was chosen.
  if (Dropdown* d = Dropdown_.get()) {
    const std::string& now = Localization::Instance().CurrentLanguage();
    // A language outside the four leaves the list's selection as it was.
    for (int i = 0; i < 4; ++i)
      if (now == kLanguages[i]) d->SetValueWithoutNotify(i);
  }
}

void Seting::OnDestroy() {
  volumeWatch_.UnRegister();
  musicWatch_.UnRegister();
  languageWatch_.UnRegister();
}

void Seting::Open() { gameObject()->SetActive(true); }

void Seting::Close() {
  // The access page has a layer of its own, so hiding this view would not hide it; it is closed
  // first, and only if it is open.
  if (AccessSetings* a = accessView.get(); a && a->gameObject()->activeSelf()) a->Close();
  if (UserSettings* s = UserSettings::Active()) s->Save();
  gameObject()->SetActive(false);
}

void Seting::ToggleFullscreen() {
  WindowMode::fullscreen(!WindowMode::fullscreen());
  // Reads the mode back instead of storing the requested one, so the stored flag matches what
  // WindowMode reports after the switch.
  StoreFlag(WindowMode::kSettingKey, WindowMode::fullscreen());
  ShowStates();
}

void Seting::ToggleScreenShake() {
  // A reference, so the flip acts on the current player settings at once; the stored copy follows.
  bool& shake = PlayerSettings::Current().screenShake;
  shake = !shake;
  StoreFlag(PlayerSettings::kScreenShakeKey, shake);
  ShowStates();
}

void Seting::ShowStates() {
  // Remembered before the labels are set; Update compares against this value.
  shownFullscreen_ = WindowMode::fullscreen();
  if (LocalizedText* t = fullscreenState.get()) t->term(OnOff(shownFullscreen_));
  if (LocalizedText* t = shakeState.get()) t->term(OnOff(PlayerSettings::Current().screenShake));
}

Seting* AddSetingView(World& world) {
  screens::Layer layer = screens::CreateLayer(world, "Seting", screens::kSettingsLayer);
  GameObject* root = layer.canvas->gameObject();
  screens::AddShade(layer.root(), 0.92f);
  Transform* panel = screens::AddPanel(layer.safe, "Panel", {screens::kPanelWidth, 1000.f})->transform();
  screens::AddTerm(panel, "Title", "settings.title", 40.f, {820.f, 90.f}, 64.f, screens::kTitleColor);

  auto* view = root->AddComponent<Seting>();
  // The button callbacks hold this handle and check it on each press, so the component has to
  // exist before the buttons are made.
  Handle<Seting> self(view);

  RowCaption(panel, "settings.volume", 0);
  Slider* slider = ui::CreateSlider(panel, "Slider", 0.f, 1.f, 0.8f);
  // The slider is 44 high in a 96-high row, so (96 - 44) / 2 = 26 centres it. It spans 0 to 300
  // from the panel's middle, and the percentage takes 310 to 420.
  slider->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {150.f, -RowY(0) - 26.f}, {300.f, 44.f});
  Text* percent = ui::CreateText(panel, "Percent", "", 40.f, ui::DefaultTheme().text, TextAlign::Right);
  percent->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {365.f, -RowY(0)}, {110.f, kControlSize.y});
  percent->wrap(false);

  RowCaption(panel, "settings.language", 1);
  std::vector<std::string> names;
  // Entries follow the order of kLanguages, because the chosen index goes straight to SetLang.
  for (const char* lang : Seting::kLanguages) names.push_back(std::string(Localization::Instance().Translate(
                                                   std::string("settings.lang.") + lang)));
  Dropdown* dropdown = ui::CreateDropdown(panel, "Dropdown", names);
  InRow(dropdown->rectTransform(), 1);
  dropdown->captionText()->fontSize(40.f);
  dropdown->itemHeight = 92.f;
  dropdown->itemFontSize = 40.f;

  RowCaption(panel, "settings.fullscreen", 2);
  // The y of 0 and the default size are placeholders that InRow replaces, and ShowStates sets the
  // real on or off term.
  Button* full = screens::AddButton(panel, "Fullscreen", "settings.off", 0.f, [self] {
    if (Seting* s = self.get()) s->ToggleFullscreen();
  });
  InRow(full->rectTransform(), 2);

  RowCaption(panel, "settings.shake", 3);
  Button* shake = screens::AddButton(panel, "ScreenShake", "settings.on", 0.f, [self] {
    if (Seting* s = self.get()) s->ToggleScreenShake();
  });
  InRow(shake->rectTransform(), 3);

  RowCaption(panel, "settings.music", 4);
  Slider* music = ui::CreateSlider(panel, "MusicSlider", 0.f, 1.f, 0.6f);
  music->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {150.f, -RowY(4) - 26.f}, {300.f, 44.f});
  Text* musicPercent = ui::CreateText(panel, "MusicPercent", "", 40.f, ui::DefaultTheme().text, TextAlign::Right);
  musicPercent->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {365.f, -RowY(4)}, {110.f, kControlSize.y});
  musicPercent->wrap(false);

  // Controls and comfort have a page of their own.
  AccessSetings* access = AddAccessSetingView(world);
  Handle<AccessSetings> accessHandle(access);
  screens::AddButton(panel, "Access", "access.open", RowY(5), [accessHandle] {
    if (AccessSetings* a = accessHandle.get()) a->Open();
  });
  screens::AddButton(panel, "Close", "settings.close", RowY(6), [self] {
    if (Seting* s = self.get()) s->Close();
  });
  // Going back takes the same path as the close button, so the settings are saved either way.
  layer.screen->onBack.Add([self] {
    if (Seting* s = self.get()) s->Close();
  });

  view->accessView = access;
  view->Slider_ = slider;
  view->Dropdown_ = dropdown;
  view->volumeText = percent;
  view->musicSlider = music;
  view->musicText = musicPercent;
  // The toggles keep the label's LocalizedText, so ShowStates switches the term and the wording
  // still follows the language.
  view->fullscreenState = screens::ButtonLabel(full)->gameObject()->GetComponent<LocalizedText>();
  view->shakeState = screens::ButtonLabel(shake)->gameObject()->GetComponent<LocalizedText>();
  screens::FlowOnPhones(layer, panel);
  root->SetActive(false);
  return view;
}

}  // namespace rift
