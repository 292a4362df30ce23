/*
 * Makes the common pieces of the screens: a canvas layer with its safe area, the shade, panels,
 * translated texts and buttons, and a confirmation question assembled from those same pieces.
 * Texts and buttons are placed from the top centre of their parent, with `y` given as a positive
 * distance downwards. Wording is passed as translation terms; the widgets start with empty text
 * and a LocalizedText carries the term.
 */
#include "ui/screen_kit.h"

#include <vector>

#include "frame/audio_mgr.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/phone_flow.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/safe_area.h"
#include "platform/ui/ui_screen.h"
#include "platform/world.h"

namespace rift::screens {

// The canvas itself, not the safe area, so what is put here can cover the whole screen.
Transform* Layer::root() const { return canvas->transform(); }

Layer CreateLayer(World& world, const std::string& name, int sortingOrder) {
  Layer layer;
  layer.canvas = ui::CreateCanvas(world, name, {1920.f, 1080.f}, sortingOrder);
  layer.canvas->guardsOpening(true);
  layer.screen = layer.canvas->gameObject()->AddComponent<UiScreen>();
  layer.safe = CreateSafeArea(layer.canvas);
  return layer;
}

// Only direct children of `parent` that carry a SafeArea are raised; other siblings stay under the
// shade. The loop runs over a copy of the child list because SetAsLastSibling reorders the list
// itself.
Image* AddShade(Transform* parent, float alpha) {
  Image* shade = ui::CreateImage(parent, "Shade", {0.01f, 0.02f, 0.06f, alpha});
  shade->rectTransform()->Stretch();
  // The controls stay over it: their safe area moves up to the last place.
  for (Transform* child : std::vector<Transform*>(parent->children()))
    if (child->gameObject()->GetComponent<SafeArea>()) child->SetAsLastSibling();
  return shade;
}

Image* AddPanel(Transform* parent, const std::string& name, Vector2 size, Vector2 offset) {
  Image* panel = ui::CreatePanel(parent, name);
  panel->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, offset, size);
  return panel;
}

void FlowOnPhones(const Layer& layer, Transform* panel, float footerPoints, std::function<void(const UiMetrics&)> reshape) {
  PhoneFlow::Options options;
  options.footerPoints = footerPoints;
  options.reshape = std::move(reshape);
  panel->gameObject()->AddComponent<PhoneFlow>(layer.canvas, options);
}

Text* AddTerm(Transform* parent, const std::string& name, const std::string& term, float y, Vector2 size, float fontSize,
              Color color, TextAlign align) {
  Text* text = ui::CreateText(parent, name, "", fontSize, color, align);
  text->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -y}, size);
  text->gameObject()->AddComponent<LocalizedText>(term);
  return text;
}

TextTokens* AddTokenTerm(Transform* parent, const std::string& name, const std::string& term, float y, Vector2 size,
                         float fontSize, Color color, TextAlign align) {
  Text* text = ui::CreateText(parent, name, "", fontSize, color, align);
  text->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -y}, size);
  auto* tokens = text->gameObject()->AddComponent<TextTokens>();
  text->gameObject()->AddComponent<LocalizedText>(term);
  return tokens;
}

Button* AddButton(Transform* parent, const std::string& name, const std::string& term, float y,
                  std::function<void()> onClick, bool clickSound, Vector2 size) {
  Button* button = ui::CreateButton(parent, name, "", kButtonFont);
  button->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -y}, size);
  // Relies on CreateButton having made a child named "Text", which is how ButtonLabel finds the
  // label.
  ButtonLabel(button)->gameObject()->AddComponent<LocalizedText>(term);
  button->onClick.Add([clickSound, onClick = std::move(onClick)] {
    if (clickSound) PlayClick();
    if (onClick) onClick();
  });
  return button;
}

void MakeSecondary(Button* button) {
  // A button whose target graphic is not an Image keeps its look.
  if (auto* img = dynamic_cast<Image*>(button->targetGraphic())) {
    const ui::Theme& t = ui::DefaultTheme();
    img->color(t.track);
    img->gradientBottom({t.track.r * 0.8f, t.track.g * 0.8f, t.track.b * 0.8f, 1.f});
    img->outline(t.fieldEdge, 2.f);
  }
}

Text* ButtonLabel(Button* button) {
  Transform* label = button->transform()->Find("Text");
  return label ? label->gameObject()->GetComponent<Text>() : nullptr;
}

namespace {
// A question goes when it is hidden, also with its owner: it is never found
// again, still open, the next time the owner shows.
class GoneWhenHidden : public Component {
 protected:
  // Hiding is therefore the way to close a question: the handlers below only deactivate it, and
  // this does the removal.
  void OnDisable() override { world().Destroy(gameObject()); }
};
}  // namespace

// The shade doubles as the dialog's root object, so hiding that one object takes the panel and
// both buttons with it. The returned object goes away once the question closes, so hold it through
// a Handle if it is kept.
GameObject* AskToConfirm(Transform* owner, const Confirmation& terms, std::function<void()> onConfirm) {
  Image* shade = AddShade(owner, 0.7f);
  shade->gameObject()->name("Confirm");
  GameObject* dialog = shade->gameObject();
  // Over the screen that asks, its safe area and panel included.
  dialog->transform()->SetAsLastSibling();
  auto* screen = dialog->AddComponent<UiScreen>();
  dialog->AddComponent<GoneWhenHidden>();
  Transform* panel = AddPanel(shade->transform(), "Panel", {kPanelWidth, 440.f})->transform();
  Text* question = AddTerm(panel, "Question", terms.question, 40.f, {820.f, 220.f}, 44.f);
  question->wrap(true);
  // A handle rather than a pointer, since the dialog may already be destroyed when a handler runs;
  // closing then does nothing.
  Handle<GameObject> self(dialog);
  auto close = [self] {
    if (GameObject* d = self.get()) d->SetActive(false);
  };
  const Vector2 size{400.f, kButtonHeight};
  Button* cancel = AddButton(panel, "Cancel", terms.cancel, 300.f, close, true, size);
  // AddButton centres both buttons, so they are moved apart here. At 400 wide and 215 off centre,
  // this one spans -415 to -15 and the other 15 to 415, leaving a gap of 30.
  cancel->rectTransform()->anchoredPosition({-215.f, -300.f});
  MakeSecondary(cancel);
  // The question is hidden before onConfirm runs; with an empty onConfirm, the button just closes
  // it.
  Button* yes = AddButton(panel, "Confirm", terms.confirm, 300.f, [close, onConfirm = std::move(onConfirm)] {
    close();
    if (onConfirm) onConfirm();
  }, true, size);
  yes->rectTransform()->anchoredPosition({215.f, -300.f});
  // Going back counts as cancelling: onConfirm is not called.
  screen->onBack.Add(close);
  // Thumb-sized on a phone, and deaf for a moment to the taps that asked.
  if (Canvas* canvas = owner->gameObject()->GetComponentInParent<Canvas>()) {
    panel->gameObject()->AddComponent<PhoneFlow>(canvas);
    canvas->RestartOpeningGuard();
  }
  return dialog;
}

// Silent when there is no AudioMgr instance.
void PlayClick() {
  if (AudioMgr* audio = AudioMgr::instance.get()) audio->PlayBtnClickedSound();
}

// Asks for the end through a Quit input event; this function tears nothing down itself.
void QuitApplication(World& world) {
  InputEvent quit;
  quit.type = InputEventType::Quit;
  world.input().Push(std::move(quit));
}

}  // namespace rift::screens
