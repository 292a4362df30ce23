#pragma once
// Widgets the player presses: the Selectable base (interactable flag and the
// normal, highlighted, pressed and disabled looks, tinting a target graphic)
// and Button (a click handler).
#include "platform/event.h"
#include "platform/ui/graphic.h"

namespace rift {

struct ColorBlock {
  Color normal = Color::white();
  Color highlighted{1.08f, 1.08f, 1.12f, 1.f};
  Color pressed{0.72f, 0.74f, 0.8f, 1.f};
  Color disabled{0.62f, 0.62f, 0.66f, 1.f};
  float disabledAlpha = 0.55f;  // the whole widget, label included, fades
};

class Selectable : public UiBehaviour {
 public:
  bool interactable() const { return interactable_; }
  void interactable(bool on) { interactable_ = on; }
  Graphic* targetGraphic() const { return target_.get(); }
  void targetGraphic(Graphic* g) { target_ = g; }
  const ColorBlock& colors() const { return colors_; }
  void colors(const ColorBlock& c) { colors_ = c; }

  bool IsPressed() const { return pressedPointers_ > 0; }
  bool IsHighlighted() const { return hoverPointers_ > 0; }

  bool HandlesPointer() const override { return true; }
  void OnPointerEnter(const PointerEvent&) override { ++hoverPointers_; }
  void OnPointerExit(const PointerEvent&) override { if (hoverPointers_ > 0) --hoverPointers_; }
  void OnPointerDown(const PointerEvent&) override { ++pressedPointers_; }
  void OnPointerUp(const PointerEvent&) override { if (pressedPointers_ > 0) --pressedPointers_; }
  void OnLayout(const RectTransform& node) override;
  float SubtreeAlpha() const override { return interactable_ ? 1.f : colors_.disabledAlpha; }

  // Keyboard use (see UiNavigator): whether Tab and the arrows stop here,
  // what Enter does, and the arrows a widget keeps for itself (true when
  // it used the key).
  virtual bool IsNavigable() const { return true; }
  virtual void OnSubmit() {}
  virtual bool OnNavigate(int dx, int dy) { return false; }
  // The keyboard focus arrived (true) or left; the widget looks highlighted
  // while it has it.
  virtual void OnNavigationFocus(bool on) { navFocused_ = on; }
  bool HasNavigationFocus() const { return navFocused_; }
  bool SubtreeInteractable() const override { return interactable_; }

 protected:
  void OnDisable() override;
  // Enabled, interactable, and not locked by a canvas group.
  bool Usable() { return interactable_ && InteractableInLayout(); }

 private:
  Handle<Graphic> target_;
  ColorBlock colors_;
  bool interactable_ = true;
  int pressedPointers_ = 0;
  int hoverPointers_ = 0;
  bool navFocused_ = false;
};

class Button : public Selectable {
 public:
  Event<> onClick;
  // A click while the button is greyed out, so the screen can say why.
  Event<> onRefusedClick;
  void OnPointerClick(const PointerEvent&) override;
  void OnSubmit() override;
};

}  // namespace rift
