/*
 * Paints images as a sprite mesh or a rounded rectangle, in colours multiplied by the tint and the
 * node's alpha. For a partial fill, FillClip first turns the amount into half-planes, which
 * PaintUi sets as the painter's clip before drawing and clears afterwards.
 */
#include "platform/ui/graphic.h"

#include <cmath>

#include "platform/ui/rect_transform.h"

namespace rift {

Color Graphic::DrawColor(const RectTransform& node, Color base) const {
  return {base.r * tint_.r, base.g * tint_.g, base.b * tint_.b, base.a * tint_.a * node.layoutAlpha()};
}

void Image::fillAmount(float f) { fillAmount_ = std::isnan(f) ? 0.f : Mathf::Clamp01(f); }

// Fills `out`, which must hold two regions, and returns how many are in use. A half-plane keeps
// points whose dot product with the normal is at least the offset: from the left with x 10, width
// 200 and amount 0.25, normal (-1, 0) and offset -60 keep x up to 60.
int Image::FillClip(const Rect& r, ClipRegion* out) const {
  const float f = fillAmount_;
  out[0] = {};
  out[1] = {};
  switch (fillMethod_) {
    case FillMethod::None: return 0;
    case FillMethod::Horizontal:
      if (fillOrigin_ == FillOrigin::Right) out[0].Add({1, 0}, r.xMax() - r.w * f);
      else out[0].Add({-1, 0}, -(r.x + r.w * f));
      return 1;
    case FillMethod::Vertical:
      if (fillOrigin_ == FillOrigin::Top) out[0].Add({0, 1}, r.yMax() - r.h * f);
      else out[0].Add({0, -1}, -(r.y + r.h * f));
      return 1;
    case FillMethod::Radial360: break;
  }
  // A wipe around the centre, starting at the origin's direction.
  float start = fillOrigin_ == FillOrigin::Top ? 90.f : fillOrigin_ == FillOrigin::Right ? 0.f
              : fillOrigin_ == FillOrigin::Bottom ? 270.f : 180.f;
  float sign = fillClockwise_ ? -1.f : 1.f;
  float sweep = 360.f * f;
  Vector2 c = r.center();
  // Half-plane keeping the side of direction `d` that the sweep moves into.
  auto after = [&](ClipRegion& reg, float angle) {  // points past `angle` in sweep direction
    Vector2 d = Vector2::FromAngle(angle);
    Vector2 n = fillClockwise_ ? Vector2{d.y, -d.x} : Vector2{-d.y, d.x};
    reg.Add(n, Vector2::Dot(n, c));
  };
  auto before = [&](ClipRegion& reg, float angle) {  // points not yet past `angle`
    Vector2 d = Vector2::FromAngle(angle);
    Vector2 n = fillClockwise_ ? Vector2{-d.y, d.x} : Vector2{d.y, -d.x};
    reg.Add(n, Vector2::Dot(n, c));
  };
  // Half-planes in one region intersect, so one region can hold a wedge of at most 180 degrees.
  // Beyond that a second region adds the rest: 0.75 clockwise from the top is the right half plus
  // the lower left quarter.
  if (sweep <= 180.f) {
    after(out[0], start);
    before(out[0], start + sign * sweep);
    return 1;
  }
  after(out[0], start);  // the first half turn
  after(out[1], start + sign * 180.f);
  before(out[1], start + sign * sweep);
  return 2;
}

void Image::PaintUi(Painter& painter, const RectTransform& node) {
  Rect r = node.worldRect();
  Color c = DrawColor(node);
  if (c.a <= 0.f || r.w <= 0 || r.h <= 0) return;
  if (fillMethod_ != FillMethod::None) {
    // An empty fill leaves before any clip is set, and a full one needs none.
    if (fillAmount_ <= 0.f) return;
    if (fillAmount_ < 1.f) {
      ClipRegion regions[2];
      int n = FillClip(r, regions);
      painter.SetClip(regions, n);
    }
  }
  if (sprite_) {
    Vector2 k{r.w / sprite_->size.x, r.h / sprite_->size.y};
    // The smaller scale on both axes fits the whole sprite inside the rectangle, centred.
    if (preserveAspect_) k.x = k.y = std::min(k.x, k.y);
    painter.Mesh(*sprite_, Affine2::TRS(r.center(), 0.f, k), c);
  } else {
    // The gradient colour also goes through DrawColor, so both ends tint and fade together.
    Color bottom = hasGradient_ ? DrawColor(node, gradient_) : c;
    painter.RoundedRect(r, cornerRadius_, c, bottom);
    if (outlineWidth_ > 0.f) painter.RoundedRectOutline(r, cornerRadius_, outlineWidth_, DrawColor(node, outlineColor_));
  }
  painter.ClearClip();
}

}  // namespace rift
