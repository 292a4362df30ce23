#pragma once
// The UI module. At the start of each frame it lays out every canvas and
// routes this frame's pointer events: each pointer (the mouse, every finger)
// goes to the topmost widget under it, and that widget keeps the pointer
// until it is released, so one thumb can hold the stick while the other
// holds a fire button. Keyboard and typed text go to the selected widget.
// As a render layer it draws the canvases over the scene.
#include <cstdint>
#include <vector>

#include "platform/object.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_navigator.h"
#include "platform/world_module.h"

namespace rift {

class UiSystem final : public WorldModule, public RenderLayer {
 public:
  // Draws through `render` when given (tests may run without drawing).
  explicit UiSystem(RenderSystem* render = nullptr);
  ~UiSystem() override;
  static UiSystem* Of(World& world);

  void OnFrameBegin(World& world) override;
  int layerOrder() const override { return 100; }
  void PaintLayer(Painter& painter, World& world) override;

  void RegisterCanvas(Canvas* canvas);
  void UnregisterCanvas(Canvas* canvas);

  // Places every widget (rectangles, group alpha) for the current window.
  void Layout(World& world);

  // Whether the pointer (kMousePointer or a finger id) is over a widget or
  // holding one: game code leaves such pointers alone.
  bool IsPointerOverUi(std::int64_t pointerId) const;
  // Whether a window point (pixels, bottom-left origin) is over a widget.
  bool IsOverUi(Vector2 screen) const;
  // The widget that handles a press at a window point, or nullptr.
  UiBehaviour* HandlerAt(Vector2 screen) const;

  UiBehaviour* selected() const { return selected_.get(); }
  void Select(UiBehaviour* widget);

  // Screens and the keyboard focus among their widgets.
  void RegisterScreen(UiScreen* screen) { navigator_.RegisterScreen(screen); }
  void UnregisterScreen(UiScreen* screen) { navigator_.UnregisterScreen(screen); }
  UiNavigator& navigator() { return navigator_; }
  const UiNavigator& navigator() const { return navigator_; }
  // Whether typed keys belong to an input field being edited.
  bool IsEditingText() const;

 private:
  struct Node {
    RectTransform* rect;
    float scale;      // pixels per canvas unit
    bool blocks;      // receives raycasts
  };
  struct Hit {
    bool overUi = false;
    UiBehaviour* handler = nullptr;
    float scale = 1.f;
  };
  struct Pointer {
    std::int64_t id = 0;
    Vector2 screen;
    Handle<UiBehaviour> pressed, hovered;
    float scale = 1.f;
    Vector2 pressPosition, lastPosition;  // canvas units
    bool overUi = false;
  };

  void Visit(RectTransform* rt, const Rect& parentLocal, Vector2 s, Vector2 o, float alpha, bool interactable,
             bool blocks, float scale, bool root);
  Hit Raycast(Vector2 screen) const;
  Pointer& PointerFor(std::int64_t id);
  void Hover(Pointer& p, UiBehaviour* target, const PointerEvent& e);
  PointerEvent MakeEvent(const Pointer& p, Vector2 screen, float scale) const;
  void PointerDown(std::int64_t id, Vector2 screen);
  void PointerMove(std::int64_t id, Vector2 screen);
  void PointerUp(std::int64_t id, Vector2 screen, bool cancelled);
  void ReleaseAll();

  RenderSystem* render_;
  Vector2 screen_{1280.f, 720.f};
  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> sorted_;  // reused every frame
  std::vector<Node> nodes_;      // painter's order; reused every frame
  std::vector<Pointer> pointers_;
  Handle<UiBehaviour> selected_;
  double now_ = 0.0;  // real time of this frame's events
  UiNavigator navigator_;
};

}  // namespace rift
