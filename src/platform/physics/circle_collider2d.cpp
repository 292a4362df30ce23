/*
 * Checks and stores a circle's local radius, and works out its world circle from the current
 * transform on each call.
 */
#include "platform/physics/circle_collider2d.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/transform.h"

namespace rift {

void CircleCollider2D::radius(float r) {
  if (!std::isfinite(r) || r < 0.f)
    throw std::invalid_argument("circle collider radius must be finite and >= 0, got " + std::to_string(r));
  ColliderDesc d = desc();
  d.radius = r;
  Reshape(d);
}

WorldCircle CircleCollider2D::worldShape() const {
  const Vector2 scale = transform()->lossyScale();
  // Radius 0.5 at scale (-4, 2) gives 2, since the larger absolute scale wins and mirroring has no
  // effect.
  return {worldCenter(), radius() * std::max(std::fabs(scale.x), std::fabs(scale.y))};
}

Vector2 CircleCollider2D::ClosestPoint(Vector2 point) const { return rift::ClosestPoint(worldShape(), point); }

}  // namespace rift
