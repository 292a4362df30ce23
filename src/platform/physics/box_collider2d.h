#pragma once
// A trigger rectangle, turned with its transform's z rotation and stretched
// by its world scale along its own axes.
#include "platform/physics/collider2d.h"
#include "platform/physics/shape_geometry.h"

namespace rift {

class BoxCollider2D final : public Collider2D {
 public:
  // Final and hook-free: the frame loops never visit it (the render system
  // or the contact world does the work).
  std::uint8_t FrameHooks() const override { return 0; }

  BoxCollider2D() : Collider2D(ColliderShape::Box) {}
  explicit BoxCollider2D(Vector2 size) : BoxCollider2D() { this->size(size); }

  // Full width and height in the object's own space. Throws
  // std::invalid_argument when a side is negative or not finite.
  Vector2 size() const { return desc().size; }
  void size(Vector2 s);

  WorldBox worldShape() const;
  Vector2 ClosestPoint(Vector2 point) const override;
};

}  // namespace rift
