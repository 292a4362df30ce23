#include "platform/physics/shape_geometry.h"

namespace rift {
namespace {
// Half extent of `box` projected onto the unit axis `n`.
float ProjectedHalf(const WorldBox& box, Vector2 n) {
  return box.half.x * std::fabs(Vector2::Dot(box.axisX, n)) + box.half.y * std::fabs(Vector2::Dot(box.axisY(), n));
}
}  // namespace

bool Overlap(const WorldBox& a, const WorldBox& b) {
  const Vector2 d = b.center - a.center;
  const Vector2 axes[4] = {a.axisX, a.axisY(), b.axisX, b.axisY()};
  for (Vector2 n : axes)
    if (std::fabs(Vector2::Dot(d, n)) > ProjectedHalf(a, n) + ProjectedHalf(b, n)) return false;
  return true;
}

}  // namespace rift
