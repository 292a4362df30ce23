/*
 * Checks and stores a box's local size, and derives its world rectangle from the transform on each
 * call, so nothing here goes stale when the object moves.
 */
#include "platform/physics/box_collider2d.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/transform.h"

namespace rift {

void BoxCollider2D::size(Vector2 s) {
  auto bad = [](float v) { return !std::isfinite(v) || v < 0.f; };
  if (bad(s.x) || bad(s.y))
    throw std::invalid_argument("box collider size must be finite and >= 0, got (" + std::to_string(s.x) + ", " +
                                std::to_string(s.y) + ")");
  ColliderDesc d = desc();
  d.size = s;
  Reshape(d);
}

WorldBox BoxCollider2D::worldShape() const {
  const Transform* t = transform();
  const Vector2 scale = t->lossyScale();
  // WorldBox takes half extents: size (2, 4) at scale (-3, 1) gives (3, 2), the absolute value
  // keeping a mirrored box positive.
  return {worldCenter(), t->right(), {size().x * 0.5f * std::fabs(scale.x), size().y * 0.5f * std::fabs(scale.y)}};
}

Vector2 BoxCollider2D::ClosestPoint(Vector2 point) const { return rift::ClosestPoint(worldShape(), point); }

}  // namespace rift
