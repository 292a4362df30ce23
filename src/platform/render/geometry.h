#pragma once
// Plane geometry for drawing: rectangles, 2D affine maps, polygon
// triangulation and clipping of triangles against convex regions (used for
// fill amounts: a bar that is 40 % full, a radial cool-down wipe).
#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace rift {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // min corner and size
  float xMax() const { return x + w; }
  float yMax() const { return y + h; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + w, y + h}; }
  Vector2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  Vector2 size() const { return {w, h}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  bool operator==(const Rect&) const = default;
};

// p' = (a x + c y + tx, b x + d y + ty)
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // (this * o)(p) = this(o(p))
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  static Affine2 Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2 Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // Translation, rotation (degrees, counter-clockwise) and scale, applied
  // scale first: the usual model matrix of a 2D transform.
  static Affine2 TRS(Vector2 t, float degrees, Vector2 s);
  // The same from the rotation's cosine and sine.
  static Affine2 TRS(Vector2 t, float cs, float sn, Vector2 s) { return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y}; }
  // Uniform-ish length scale, for line widths and text sizes.
  float LengthScale() const;
};

// Keeps the side where dot(n, p) >= offset.
struct HalfPlane {
  Vector2 n;
  float offset = 0;
};

// The intersection of up to three half-planes (a convex region).
struct ClipRegion {
  HalfPlane planes[3];
  int count = 0;
  void Add(Vector2 n, float offset) { planes[count++] = {n, offset}; }
};

struct ClipVertex {
  Vector2 p;
  Color c;
};

// Sutherland-Hodgman clip of a convex polygon; writes at most in.count + count
// vertices to `out` and returns how many.
int ClipConvex(const ClipVertex* in, int n, const ClipRegion& region, ClipVertex* out, int outCapacity);

// Ear-clipping triangulation of a simple polygon (either winding). Appends
// indices into `points` to `out`; returns false for a degenerate polygon.
bool Triangulate(const std::vector<Vector2>& points, std::vector<std::uint32_t>& out);

}  // namespace rift
