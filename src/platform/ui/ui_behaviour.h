#pragma once
// Base of every widget part: keeps itself listed on its object's
// RectTransform (creating one when missing) and receives pointer and
// keyboard events from the UI system. Positions are canvas units, y up.
#include <cstdint>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/render/painter.h"

namespace rift {

class RectTransform;
class UiSystem;

struct PointerEvent {
  std::int64_t pointerId = 0;  // kMousePointer for the mouse, else the finger id
  Vector2 position;            // canvas units of the widget's canvas
  Vector2 pressPosition;
  Vector2 delta;               // since the previous event of this pointer
  // On a release: the pointer did not let go, it was taken away (the
  // window lost focus, the app went to the background).
  bool cancelled = false;
};

inline constexpr std::int64_t kMousePointer = -1;

class UiBehaviour : public Component {
 public:
  RectTransform* rectTransform();

  // Drawing (graphics only), in canvas units; the layout pass has run.
  virtual void PaintUi(Painter& painter, const RectTransform& node) {}
  // Whether this part receives raycasts at the pointer (graphics).
  virtual bool IsRaycastTarget() const { return false; }
  // Whether pointer events stop here (buttons, sliders, sticks ...).
  virtual bool HandlesPointer() const { return false; }
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

  // Keyboard focus (input fields).
  virtual bool IsSelectable() const { return false; }
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnUpdateSelected(const std::vector<InputEvent>& events) {}

  // Called by the layout pass once this object's rectangle is known and
  // before its children are placed (a slider moves its fill here).
  virtual void OnLayout(const RectTransform& node) {}

  // What this part does to its subtree during layout.
  virtual float SubtreeAlpha() const { return 1.f; }
  virtual bool SubtreeInteractable() const { return true; }
  virtual bool SubtreeBlocksRaycasts() const { return true; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Whether the widget reacts right now (enabled, and its groups allow it).
  bool InteractableInLayout();

 private:
  RectTransform* rect_ = nullptr;
};

}  // namespace rift
