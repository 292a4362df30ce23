/*
 * Raises a widget's size or a label's font size to a floor converted from points, never below the
 * value stored at wake-up.
 */
#include "platform/ui/minimum_size.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace rift {

void PointFloor::Awake() {
  // Must come before Apply, which overwrites the size read here.
  Remember();
  Apply();
}

void PointFloor::Apply() {
  if (const Canvas* canvas = canvas_.get()) Enforce(UiMetrics::For(*canvas, world()));
}

void MinimumSize::Remember() {
  if (auto* rect = gameObject()->GetComponent<RectTransform>()) built_ = rect->sizeDelta();
}

void MinimumSize::Enforce(const UiMetrics& m) {
  // Compares with built_, not the current size, so when the floor drops from 60 to 40 units a
  // width built at 50 returns to 50.
  if (auto* rect = gameObject()->GetComponent<RectTransform>())
    rect->sizeDelta({std::max(built_.x, m.Points(points_.x)), std::max(built_.y, m.Points(points_.y))});
}

void MinimumTextSize::Remember() {
  if (auto* text = gameObject()->GetComponent<Text>()) built_ = text->fontSize();
}

void MinimumTextSize::Enforce(const UiMetrics& m) {
  if (auto* text = gameObject()->GetComponent<Text>()) text->fontSize(std::max(built_, m.Points(points_)));
}

}  // namespace rift
