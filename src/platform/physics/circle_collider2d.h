#pragma once
// A trigger circle. Its world radius is radius() times the larger of the
// transform's absolute world scales, so a scaled object has a scaled circle.
#include "platform/physics/collider2d.h"
#include "platform/physics/shape_geometry.h"

namespace rift {

class CircleCollider2D final : public Collider2D {
 public:
  // Final and hook-free: the frame loops never visit it (the render system
  // or the contact world does the work).
  std::uint8_t FrameHooks() const override { return 0; }

  CircleCollider2D() : Collider2D(ColliderShape::Circle) {}
  explicit CircleCollider2D(float radius) : CircleCollider2D() { this->radius(radius); }

  // Radius in the object's own space. Throws std::invalid_argument when
  // negative or not finite.
  float radius() const { return desc().radius; }
  void radius(float r);

  WorldCircle worldShape() const;
  Vector2 ClosestPoint(Vector2 point) const override;
};

}  // namespace rift
