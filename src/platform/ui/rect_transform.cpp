/*
 * Turns anchors, pivot, offset and size delta into a rectangle, reading the offset from the
 * object's local position on each call.
 */
#include "platform/ui/rect_transform.h"

#include "platform/transform.h"

namespace rift {

Vector2 RectTransform::anchoredPosition() const { return transform()->localPosition(); }
void RectTransform::anchoredPosition(Vector2 p) { transform()->localPosition(p); }

void RectTransform::Place(Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
  anchorMin_ = anchorMax_ = anchor;
  pivot_ = pivot;
  sizeDelta_ = size;
  anchoredPosition(position);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin_ = {0.f, 0.f};
  anchorMax_ = {1.f, 1.f};
  pivot_ = {0.5f, 0.5f};
  // Margins become a negative size delta and a shifted centre: 24 left and 64 right in a 420-wide
  // parent give -88 and -20, so the box is 332 wide and starts at 24.
  sizeDelta_ = {-(left + right), -(bottom + top)};
  anchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

Rect RectTransform::ComputeLocalRect(const Rect& parent) const {
  Vector2 aMin{parent.x + anchorMin_.x * parent.w, parent.y + anchorMin_.y * parent.h};
  Vector2 aMax{parent.x + anchorMax_.x * parent.w, parent.y + anchorMax_.y * parent.h};
  Vector2 size = aMax - aMin + sizeDelta_;
  // Where the anchors are apart, the pivot picks the reference point between them.
  Vector2 anchorRef = aMin + Vector2::Scale(aMax - aMin, pivot_);
  Vector2 pivotPos = anchorRef + anchoredPosition();
  Vector2 min = pivotPos - Vector2::Scale(size, pivot_);
  return {min.x, min.y, size.x, size.y};
}

}  // namespace rift
