#include "platform/ui/selectable.h"

#include "platform/ui/rect_transform.h"

namespace rift {

void Selectable::OnLayout(const RectTransform& node) {
  Graphic* g = target_.get();
  if (!g) return;
  if (!interactable_ || !node.layoutInteractable()) g->tint(colors_.disabled);
  else if (pressedPointers_ > 0) g->tint(colors_.pressed);
  else if (hoverPointers_ > 0 || navFocused_) g->tint(colors_.highlighted);
  else g->tint(colors_.normal);
}

void Selectable::OnDisable() {
  // A hidden widget forgets the pointers over it; it shows its normal look
  // when it comes back.
  pressedPointers_ = hoverPointers_ = 0;
  if (Graphic* g = target_.get()) g->tint(colors_.normal);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (Usable()) onClick.Raise();
  else onRefusedClick.Raise();
}

void Button::OnSubmit() {
  if (Usable()) onClick.Raise();
}

}  // namespace rift
