/*
 * Builds ready-made widgets out of game objects, images, labels and behaviours, styled largely
 * from one shared theme. A builder creates the object with its RectTransform, sizes it where the
 * widget has a standard size, adds the parts, links them by pointer and returns the main component
 * for the caller to place and adjust. Widgets start from Child, which works in the current world,
 * while CreateCanvas makes a root in the world it is given. AddCanvasGroup differs in that it
 * extends an object that already exists.
 */
#include "platform/ui/ui_factory.h"

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"

namespace rift::ui {
namespace {
GameObject* Child(Transform* parent, const std::string& name) {
  GameObject* go = World::Current().CreateGameObject(name, parent);
  // Added first, so that widgets added later find this RectTransform when they wake instead of
  // creating one.
  go->AddComponent<RectTransform>();
  return go;
}

RectTransform* RectOf(GameObject* go) { return go->GetComponent<RectTransform>(); }

// The framed box that drop-downs and input fields share: an object of the
// standard field size with its background image.
Image* FieldBox(Transform* parent, const std::string& name) {
  const Theme& t = DefaultTheme();
  GameObject* go = Child(parent, name);
  RectOf(go)->sizeDelta({420.f, 80.f});
  auto* img = go->AddComponent<Image>();
  img->color(t.field);
  img->cornerRadius(t.radius);
  img->outline(t.fieldEdge, 2.f);
  return img;
}

// One line of text inside a field, inset from its sides.
Text* FieldLine(Transform* field, const std::string& name, std::string_view text, Color color, float left, float right) {
  Text* line = CreateText(field, name, text, DefaultTheme().fontSize, color);
  line->rectTransform()->Stretch(left, 0, right, 0);
  line->wrap(false);
  return line;
}

// A small downward triangle, built once, for drop-downs.
const Sprite* ArrowSprite() {
  constexpr const char* kName = "ui.arrowDown";
  // The library is asked first, so later drop-downs share the sprite that the first one
  // registered.
  if (const Sprite* known = SpriteLibrary::Instance().Find(kName)) return known;
  Sprite tri;
  tri.name = kName;
  tri.size = {1.f, 0.6f};
  // Two corners at the top and one at the bottom middle, centred on the origin to fill the 1 by
  // 0.6 size.
  tri.vertices = {{{-0.5f, 0.3f}, Color::white()}, {{0.5f, 0.3f}, Color::white()}, {{0.f, -0.3f}, Color::white()}};
  tri.indices = {0, 1, 2};
  return SpriteLibrary::Instance().Add(std::move(tri));
}
}  // namespace

const Theme& DefaultTheme() {
  // Built on the first call and kept until the program ends, so the references the builders take
  // stay valid.
  static const Theme theme;
  return theme;
}

Canvas* CreateCanvas(World& world, const std::string& name, Vector2 reference, int sortingOrder) {
  GameObject* go = world.CreateGameObject(name);
  go->AddComponent<RectTransform>();
  auto* canvas = go->AddComponent<Canvas>();
  canvas->referenceResolution(reference);
  canvas->sortingOrder(sortingOrder);
  return canvas;
}

Image* CreateImage(Transform* parent, const std::string& name, Color color) {
  auto* img = Child(parent, name)->AddComponent<Image>();
  img->color(color);
  return img;
}

Image* CreatePanel(Transform* parent, const std::string& name) {
  const Theme& t = DefaultTheme();
  Image* img = CreateImage(parent, name, t.panel);
  img->cornerRadius(t.radius * 1.5f);
  img->outline(t.panelEdge, 2.f);
  return img;
}

Text* CreateText(Transform* parent, const std::string& name, std::string_view text, float fontSize, Color color,
                 TextAlign align) {
  auto* label = Child(parent, name)->AddComponent<Text>();
  label->text(text);
  label->fontSize(fontSize);
  label->color(color);
  label->alignment(align);
  return label;
}

Button* CreateButton(Transform* parent, const std::string& name, std::string_view label, float fontSize) {
  const Theme& t = DefaultTheme();
  GameObject* go = Child(parent, name);
  RectOf(go)->sizeDelta({320.f, 88.f});
  auto* img = go->AddComponent<Image>();
  img->color(t.accentTop);
  img->gradientBottom(t.accentBottom);
  img->cornerRadius(t.radius);
  img->outline({1.f, 1.f, 1.f, 0.18f}, 2.f);
  auto* button = go->AddComponent<Button>();
  // Selectable tints this image for the normal, highlighted, pressed and disabled looks; with no
  // target it would tint nothing.
  button->targetGraphic(img);
  Text* text = CreateText(go->transform(), "Text", label, fontSize, t.text, TextAlign::Center);
  text->rectTransform()->Stretch(12, 4, 12, 4);
  text->wrap(false);
  return button;
}

Slider* CreateSlider(Transform* parent, const std::string& name, float min, float max, float value) {
  const Theme& t = DefaultTheme();
  GameObject* go = Child(parent, name);
  RectOf(go)->sizeDelta({480.f, 44.f});
  auto* slider = go->AddComponent<Slider>();

  Image* bg = CreateImage(go->transform(), "Background", t.track);
  bg->rectTransform()->Stretch(0, 10, 0, 10);
  // The track is 44 - 10 - 10 = 24 high, so a radius of 12 rounds its ends into half circles.
  bg->cornerRadius(12.f);

  GameObject* fillArea = Child(go->transform(), "Fill Area");
  RectOf(fillArea)->Stretch(0, 10, 0, 10);
  Image* fill = CreateImage(fillArea->transform(), "Fill", t.accentTop);
  fill->gradientBottom(t.accentBottom);
  fill->cornerRadius(12.f);
  // No margins, so once Slider::OnLayout moves the right anchor, the fill's width is exactly that
  // share of the area: 120 of 480 at a quarter.
  fill->rectTransform()->Stretch();
  fill->raycastTarget(false);

  GameObject* handleArea = Child(go->transform(), "Handle Slide Area");
  RectOf(handleArea)->Stretch();
  Image* handle = CreateImage(handleArea->transform(), "Handle", Color::white());
  auto* hrt = handle->rectTransform();
  // The anchors meet horizontally, so the 44 below is the whole width; vertically they span the
  // slider, so 0 adds nothing. That gives 44 by 44, a circle with a radius of 22.
  hrt->anchorMin({0.f, 0.f});
  hrt->anchorMax({0.f, 1.f});
  hrt->sizeDelta({44.f, 0.f});
  handle->cornerRadius(22.f);
  handle->outline({0.16f, 0.4f, 0.86f, 0.9f}, 3.f);

  slider->fillRect(fill->rectTransform());
  slider->handleRect(hrt);
  slider->targetGraphic(handle);
  // The range comes before the value, which Set clamps: under the default 0 to 1, a value of 7
  // would be cut to 1.
  slider->minValue(min);
  slider->maxValue(max);
  slider->SetValueWithoutNotify(value);
  return slider;
}

Dropdown* CreateDropdown(Transform* parent, const std::string& name, std::vector<std::string> options) {
  const Theme& t = DefaultTheme();
  Image* img = FieldBox(parent, name);
  GameObject* go = img->gameObject();
  auto* dd = go->AddComponent<Dropdown>();
  dd->targetGraphic(img);
  // The right margin of 64 clears the arrow, which covers 22 to 48 units from that edge.
  Text* caption = FieldLine(go->transform(), "Label", "", t.text, 24, 64);
  Image* arrow = CreateImage(go->transform(), "Arrow", t.accentTop);
  arrow->sprite(ArrowSprite());
  arrow->raycastTarget(false);
  arrow->rectTransform()->Place({1.f, 0.5f}, {1.f, 0.5f}, {-22.f, 0.f}, {26.f, 16.f});
  dd->captionText(caption);
  dd->options(std::move(options));
  return dd;
}

InputField* CreateInputField(Transform* parent, const std::string& name, std::string_view placeholder) {
  const Theme& t = DefaultTheme();
  Image* img = FieldBox(parent, name);
  GameObject* go = img->gameObject();
  auto* field = go->AddComponent<InputField>();
  field->targetGraphic(img);
  Text* hint = FieldLine(go->transform(), "Placeholder", placeholder, t.mutedText, 22, 22);
  // Same margins as the hint, so typed text starts where the hint stood; InputField::OnLayout
  // shows the hint only while the field is empty and unfocused.
  Text* text = FieldLine(go->transform(), "Text", "", t.text, 22, 22);
  field->placeholder(hint);
  field->textComponent(text);
  return field;
}

VirtualJoystick* CreateJoystick(Transform* parent, const std::string& name, float diameter) {
  GameObject* go = Child(parent, name);
  RectOf(go)->sizeDelta({diameter, diameter});
  auto* base = go->AddComponent<Image>();
  base->color({0.55f, 0.75f, 1.f, 0.14f});
  base->cornerRadius(diameter * 0.5f);
  base->outline({0.7f, 0.85f, 1.f, 0.45f}, 4.f);
  auto* stick = go->AddComponent<VirtualJoystick>();
  Image* knob = CreateImage(go->transform(), "Handle", {0.9f, 0.95f, 1.f, 0.9f});
  // With a diameter of 200 the knob is 84 wide with a corner radius of 42, a circle like the base.
  knob->rectTransform()->sizeDelta({diameter * 0.42f, diameter * 0.42f});
  knob->cornerRadius(diameter * 0.21f);
  knob->gradientBottom({0.62f, 0.78f, 1.f, 0.9f});
  knob->raycastTarget(false);
  stick->handle(knob->rectTransform());
  return stick;
}

CanvasGroup* AddCanvasGroup(GameObject* object, float alpha) {
  auto* group = object->AddComponent<CanvasGroup>();
  group->alpha(alpha);
  return group;
}

}  // namespace rift::ui
