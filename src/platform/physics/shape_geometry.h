#pragma once
// World-space trigger shapes and the exact tests between them. Touching
// counts as overlapping, so two shapes that just meet are in contact.
#include "platform/math.h"

namespace rift {

struct WorldCircle {
  Vector2 center;
  float radius = 0.f;
};

// An oriented rectangle: `axisX` is the unit direction of its local +x,
// `half` its half size along its own axes.
struct WorldBox {
  Vector2 center;
  Vector2 axisX{1.f, 0.f};
  Vector2 half;

  Vector2 axisY() const { return {-axisX.y, axisX.x}; }
  // Half size of the axis-aligned box that holds it.
  Vector2 AabbHalf() const {
    return {std::fabs(axisX.x) * half.x + std::fabs(axisX.y) * half.y,
            std::fabs(axisX.y) * half.x + std::fabs(axisX.x) * half.y};
  }
};

inline bool Overlap(const WorldCircle& a, const WorldCircle& b) {
  const float dx = b.center.x - a.center.x, dy = b.center.y - a.center.y, r = a.radius + b.radius;
  return dx * dx + dy * dy <= r * r;
}

// The point of the box nearest to `p`; `p` itself when inside.
inline Vector2 ClosestPoint(const WorldBox& box, Vector2 p) {
  const Vector2 d = p - box.center;
  const Vector2 ay = box.axisY();
  const float lx = Mathf::Clamp(Vector2::Dot(d, box.axisX), -box.half.x, box.half.x);
  const float ly = Mathf::Clamp(Vector2::Dot(d, ay), -box.half.y, box.half.y);
  return box.center + box.axisX * lx + ay * ly;
}

inline Vector2 ClosestPoint(const WorldCircle& circle, Vector2 p) {
  const Vector2 d = p - circle.center;
  const float sq = d.sqrMagnitude();
  if (sq <= circle.radius * circle.radius) return p;
  return circle.center + d * (circle.radius / std::sqrt(sq));
}

inline bool Overlap(const WorldCircle& c, const WorldBox& b) {
  const Vector2 d = c.center - b.center;
  const float lx = Vector2::Dot(d, b.axisX), ly = Vector2::Dot(d, b.axisY());
  const float ox = std::fabs(lx) - b.half.x, oy = std::fabs(ly) - b.half.y;
  const float ex = ox > 0.f ? ox : 0.f, ey = oy > 0.f ? oy : 0.f;
  return ex * ex + ey * ey <= c.radius * c.radius;
}
inline bool Overlap(const WorldBox& b, const WorldCircle& c) { return Overlap(c, b); }

// Separating axis test on the four edge normals.
bool Overlap(const WorldBox& a, const WorldBox& b);

}  // namespace rift
