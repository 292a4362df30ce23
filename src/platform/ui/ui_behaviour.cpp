/*
 * Lists each widget on its object's RectTransform from Awake to OnDestroy, finding or adding that
 * component on first use and caching it.
 */
#include "platform/ui/ui_behaviour.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"

namespace rift {

RectTransform* UiBehaviour::rectTransform() {
  if (!rect_) {
    rect_ = gameObject()->GetComponent<RectTransform>();
    if (!rect_) rect_ = gameObject()->AddComponent<RectTransform>();
  }
  return rect_;
}

void UiBehaviour::Awake() { rectTransform()->parts_.push_back(this); }

void UiBehaviour::OnDestroy() {
  // Uses the cached pointer, since rectTransform() could add a component to an object being
  // destroyed.
  if (rect_) std::erase(rect_->parts_, this);
}

bool UiBehaviour::InteractableInLayout() { return isActiveAndEnabled() && rectTransform()->layoutInteractable(); }

}  // namespace rift
