#pragma once
// Builds ready-made widgets (objects, parts and children) in the engine's
// default look, so screens built by code stay short. Each returns the main
// part; place it through its rectTransform().
#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/virtual_joystick.h"

namespace rift {

class World;
class Transform;

namespace ui {

struct Theme {
  Color panel{0.07f, 0.1f, 0.19f, 1.f};  // opaque: nothing under a dialog reads through
  Color panelEdge{0.55f, 0.75f, 1.f, 0.16f};
  Color accentTop{0.33f, 0.66f, 1.f, 1.f};
  Color accentBottom{0.16f, 0.4f, 0.86f, 1.f};
  Color field{0.04f, 0.06f, 0.12f, 1.f};
  Color fieldEdge{0.4f, 0.62f, 1.f, 0.45f};
  Color track{0.12f, 0.16f, 0.28f, 1.f};
  Color text{0.94f, 0.96f, 1.f, 1.f};
  Color mutedText{0.56f, 0.62f, 0.74f, 1.f};
  float radius = 14.f;
  float fontSize = 30.f;
};
const Theme& DefaultTheme();

Canvas* CreateCanvas(World& world, const std::string& name, Vector2 referenceResolution = {1920.f, 1080.f},
                     int sortingOrder = 0);
Image* CreateImage(Transform* parent, const std::string& name, Color color = Color::white());
// A rounded panel in the theme's colours.
Image* CreatePanel(Transform* parent, const std::string& name);
Text* CreateText(Transform* parent, const std::string& name, std::string_view text, float fontSize = 30.f,
                 Color color = DefaultTheme().text, TextAlign align = TextAlign::Left);
// A button with a centred label (child "Text").
Button* CreateButton(Transform* parent, const std::string& name, std::string_view label, float fontSize = 30.f);
// Children "Background", "Fill Area/Fill", "Handle Slide Area/Handle".
Slider* CreateSlider(Transform* parent, const std::string& name, float min = 0.f, float max = 1.f, float value = 0.f);
// Children "Label" (the caption) and "Arrow".
Dropdown* CreateDropdown(Transform* parent, const std::string& name, std::vector<std::string> options);
// Children "Placeholder" and "Text".
InputField* CreateInputField(Transform* parent, const std::string& name, std::string_view placeholder);
// A round base with a knob (child "Handle").
VirtualJoystick* CreateJoystick(Transform* parent, const std::string& name, float diameter = 300.f);
CanvasGroup* AddCanvasGroup(GameObject* object, float alpha = 1.f);

}  // namespace ui
}  // namespace rift
