#include "platform/ui/minimum_size.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_metrics.h"
#include "platform/world.h"

namespace rift {

void MinimumSize::Awake() {
  if (auto* rect = gameObject()->GetComponent<RectTransform>()) built_ = rect->sizeDelta();
  Apply();
}

void MinimumSize::Apply() {
  const Canvas* canvas = canvas_.get();
  auto* rect = gameObject()->GetComponent<RectTransform>();
  if (!canvas || !rect) return;
  const UiMetrics m = UiMetrics::For(*canvas, world());
  rect->sizeDelta({std::max(built_.x, m.Points(points_.x)), std::max(built_.y, m.Points(points_.y))});
}

void MinimumTextSize::Awake() {
  if (auto* text = gameObject()->GetComponent<Text>()) built_ = text->fontSize();
  Apply();
}

void MinimumTextSize::Apply() {
  const Canvas* canvas = canvas_.get();
  auto* text = gameObject()->GetComponent<Text>();
  if (!canvas || !text) return;
  text->fontSize(std::max(built_, UiMetrics::For(*canvas, world()).Points(points_)));
}

}  // namespace rift
