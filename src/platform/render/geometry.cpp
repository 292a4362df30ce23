/*
 * Builds affine maps, clips convex polygons and cuts simple polygons into triangles. Clipping
 * passes the polygon through one half-plane after another, interpolating colours at the cuts.
 * Triangulation first orders the outline counter-clockwise, because its corner and containment
 * tests read signs that hold only for that winding.
 */
#include "platform/render/geometry.h"

#include <cmath>

namespace rift {

Affine2 Affine2::TRS(Vector2 t, float degrees, Vector2 s) {
  float r = degrees * Mathf::Deg2Rad;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

float Affine2::LengthScale() const {
  // The square root of the area scale, so stretching by 2 and 8 gives 4; the absolute value lets a
  // view that flips y work too.
  return std::sqrt(std::fabs(a * d - b * c));
}

int ClipConvex(const ClipVertex* in, int n, const ClipRegion& region, ClipVertex* out, int outCapacity) {
  // Ping-pong between two small buffers; polygons here start as triangles.
  constexpr int kMax = 16;
  // A half-plane adds at most one vertex to a convex polygon, so a triangle cut by three planes
  // has six at most.
  ClipVertex bufA[kMax], bufB[kMax];
  int count = n < kMax ? n : kMax;
  for (int i = 0; i < count; ++i) bufA[i] = in[i];
  ClipVertex* src = bufA;
  ClipVertex* dst = bufB;
  for (int pi = 0; pi < region.count && count > 0; ++pi) {
    const HalfPlane& hp = region.planes[pi];
    int outCount = 0;
    for (int i = 0; i < count; ++i) {
      const ClipVertex& a = src[i];
      const ClipVertex& b = src[(i + 1) % count];
      float da = Vector2::Dot(hp.n, a.p) - hp.offset;
      float db = Vector2::Dot(hp.n, b.p) - hp.offset;
      if (da >= 0 && outCount < kMax) dst[outCount++] = a;
      if ((da >= 0) != (db >= 0) && outCount < kMax) {
        // The ends lie on different sides, so the divisor cannot be zero: da = 3 and db = -1 cut
        // at t = 0.75.
        float t = da / (da - db);
        dst[outCount++] = {a.p + (b.p - a.p) * t, Color::Lerp(a.c, b.c, t)};
      }
    }
    count = outCount;
    // After the swap src holds the newest polygon, also when no plane was applied.
    std::swap(src, dst);
  }
  if (count > outCapacity) count = outCapacity;
  for (int i = 0; i < count; ++i) out[i] = src[i];
  return count;
}

namespace {
float SignedArea(const std::vector<Vector2>& p) {
  float a = 0;
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += Vector2::Cross(p[j], p[i]);
  return a * 0.5f;
}

bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  float d1 = Vector2::Cross(b - a, p - a);
  float d2 = Vector2::Cross(c - b, p - b);
  float d3 = Vector2::Cross(a - c, p - c);
  // Points on an edge count as inside, so a vertex touching a candidate ear blocks it.
  return d1 >= 0 && d2 >= 0 && d3 >= 0;
}
}  // namespace

bool Triangulate(const std::vector<Vector2>& points, std::vector<std::uint32_t>& out) {
  const std::size_t n = points.size();
  if (n < 3) return false;
  float area = SignedArea(points);
  if (std::fabs(area) < 1e-12f) return false;
  // Work counter-clockwise.
  std::vector<std::uint32_t> ring(n);
  for (std::size_t i = 0; i < n; ++i) ring[i] = static_cast<std::uint32_t>(area > 0 ? i : n - 1 - i);
  std::size_t guard = 0;
  while (ring.size() > 3 && guard++ < n * n) {
    bool clipped = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      std::uint32_t ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i], ic = ring[(i + 1) % ring.size()];
      Vector2 a = points[ia], b = points[ib], c = points[ic];
      // Zero is skipped as well, since three points in a line make an empty triangle.
      if (Vector2::Cross(b - a, c - b) <= 0) continue;  // reflex corner
      bool blocked = false;
      for (std::uint32_t k : ring)
        if (k != ia && k != ib && k != ic && InsideTriangle(points[k], a, b, c)) {
          blocked = true;
          break;
        }
      if (blocked) continue;
      out.insert(out.end(), {ia, ib, ic});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    // Triangles from ears cut before this point stay in `out`.
    if (!clipped) return false;  // self-intersecting outline
  }
  if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
  return true;
}

}  // namespace rift
