/*
 * Draws a label through the painter, scaled by one text size that all labels share.
 */
#include "platform/ui/text.h"

#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace rift {
namespace {
float g_scale = 1.f;
}  // namespace

float Text::scale() { return g_scale; }
// Clamping alone would let not-a-number through, so a non-finite factor resets to 1; a factor of 3
// becomes 2.
void Text::scale(float factor) { g_scale = std::isfinite(factor) ? std::clamp(factor, 1.f, 2.f) : 1.f; }

void Text::PaintUi(Painter& painter, const RectTransform& node) {
  Color c = DrawColor(node);
  if (c.a <= 0.f || (text_.empty() && !caret_)) return;
  TextStyle style;
  style.size = fontSize_ * node.layoutScale().y;
  if (g_scale != 1.f) {
    style.fitSize = style.size;
    style.size *= g_scale;
  }
  style.align = align_;
  style.valign = valign_;
  style.wrap = wrap_;
  Rect box = node.worldRect();
  // The shadow goes first to lie behind the glyphs, and before the caret is set, so the caret
  // isn't drawn twice.
  if (shadow_.a > 0.f) {
    style.color = DrawColor(node, shadow_);
    Vector2 o = Vector2::Scale(shadowOffset_, node.layoutScale());
    painter.Text(text_, Rect{box.x + o.x, box.y + o.y, box.w, box.h}, style);
  }
  style.color = c;
  style.caret = caret_;
  painter.Text(text_, box, style);
}

}  // namespace rift
