#pragma once
// A headless world with the drawing and UI modules, a 1920x1080 screen (so
// canvas units are pixels) and helpers that feed pointer events.
#include <gtest/gtest.h>

#include <string>

#include "platform/draw_list.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"
#include "support/world_fixture.h"

namespace rift::testing {

class UiTest : public WorldTest {
 protected:
  UiTest() {
    world.screenSize({1920.f, 1080.f});
    render = &world.AddModule<RenderSystem>(list);
    ui = &world.AddModule<UiSystem>(render);
    canvas = ui::CreateCanvas(world, "Canvas");
  }

  // Places a widget by its centre, in canvas units from the bottom left.
  template <class W>
  W* Put(W* widget, Vector2 center, Vector2 size) {
    widget->rectTransform()->Place({0.f, 0.f}, {0.5f, 0.5f}, center, size);
    return widget;
  }

  static InputEvent Event(InputEventType type, Vector2 at = {}, std::int64_t pointer = 0) {
    InputEvent e{};
    e.type = type;
    e.position = at;
    e.pointerId = pointer;
    return e;
  }
  void Push(InputEvent e) { world.input().Push(std::move(e)); }
  // Mouse actions, each applied in a frame of its own.
  void MouseDown(Vector2 at) { Push(Event(InputEventType::MouseDown, at)); Frames(1); }
  void MouseMove(Vector2 at) { Push(Event(InputEventType::MouseMove, at)); Frames(1); }
  void MouseUp(Vector2 at) { Push(Event(InputEventType::MouseUp, at)); Frames(1); }
  void ClickAt(Vector2 at) {
    MouseDown(at);
    MouseUp(at);
  }
  void Touch(InputEventType type, std::int64_t finger, Vector2 at) {
    Push(Event(type, at, finger));
    Frames(1);
  }
  void Type(const std::string& text) {
    InputEvent e = Event(InputEventType::TextInput);
    e.text = text;
    Push(e);
    Frames(1);
  }
  void Key(KeyCode key) {
    InputEvent e = Event(InputEventType::KeyDown);
    e.key = key;
    Push(e);
    InputEvent up = Event(InputEventType::KeyUp);
    up.key = key;
    Push(up);
    Frames(1);
  }

  DrawList list;
  RenderSystem* render = nullptr;
  UiSystem* ui = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace rift::testing
