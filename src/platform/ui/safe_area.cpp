/*
 * Turns a canvas's safe-area insets into stretch margins on an object's rectangle, and creates
 * objects set up for this.
 */
#include "platform/ui/safe_area.h"

#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"

namespace rift {

void SafeArea::Apply() {
  const Canvas* canvas = canvas_.get();
  auto* rect = gameObject()->GetComponent<RectTransform>();
  // On this return metrics_ keeps its previous values.
  if (!canvas || !rect) return;
  metrics_ = UiMetrics::For(*canvas, world());
  const EdgeInsets in = metrics_.SafeInsets();
  rect->Stretch(in.left, in.bottom, in.right, in.top);
}

Transform* CreateSafeArea(Canvas* canvas, const char* name) {
  GameObject* go = World::Current().CreateGameObject(name, canvas->transform());
  // Goes in before SafeArea, whose Apply does nothing without a RectTransform.
  go->AddComponent<RectTransform>();
  go->AddComponent<SafeArea>(canvas);
  return go->transform();
}

}  // namespace rift
