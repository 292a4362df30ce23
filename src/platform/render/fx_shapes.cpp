/*
 * Every shape here is computed in layer units, carried to pixels by the view and appended to the
 * draw list as indexed triangles. The free functions each open a shape, add their vertices, index
 * them from 0 and close it, and they reject invisible input before opening, so an early return
 * leaves no shape open. QuadBatch instead keeps one shape open from construction to destruction
 * and counts its own vertices to number the indices. Round shapes take their directions from one
 * shared table, stepping through it more coarsely when fewer segments are wanted.
 */
#include "platform/render/fx_shapes.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace rift::fx {
namespace {
const std::array<Vector2, kCircleTable>& CircleTable() {
  static const std::array<Vector2, kCircleTable> table = [] {
    std::array<Vector2, kCircleTable> t{};
    for (int i = 0; i < kCircleTable; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / kCircleTable;
      t[static_cast<std::size_t>(i)] = {std::cos(a), std::sin(a)};
    }
    return t;
  }();
  return table;
}

// The table step for a wanted segment count.
int Step(int segments) {
  // Counts round down to what the table can give: 20 gives step 2 and so 16 segments, and anything
  // under 8 gives 4.
  if (segments >= 32) return 1;
  if (segments >= 16) return 2;
  if (segments >= 8) return 4;
  return 8;
}

void Vertex(DrawList& list, const Affine2& view, Vector2 p, Color c) {
  const Vector2 q = view.Apply(p);
  list.AddVertex(q.x, q.y, c);
}

// The glows at `p` laid over `base` in order, each as `Glow` blends it.
Color Composite(std::span<const FieldGlow> glows, Vector2 p, Color base) {
  // Order matters, as each glow pulls the colour left by the ones before it. With alpha 0.5 and
  // radius 4, a point 2 away has reach 0.5, so the colour moves a quarter of the way to the
  // glow's. The alpha of `base` passes through untouched.
  Color c = base;
  for (const FieldGlow& glow : glows) {
    const Vector2 d = p - glow.center;
    const float reach = 1.f - std::sqrt(d.x * d.x + d.y * d.y) / glow.radius;
    if (reach <= 0.f) continue;
    const float a = glow.color.a * reach;
    c.r += (glow.color.r - c.r) * a;
    c.g += (glow.color.g - c.g) * a;
    c.b += (glow.color.b - c.b) * a;
  }
  return c;
}
}  // namespace

// The number of quads is not known yet, so the vertex count is given as 0. Nothing else may add
// vertices to the list while the batch lives: `next_` counts only the batch's own, and its indices
// would point at the wrong ones.
QuadBatch::QuadBatch(DrawList& list, const Affine2& view) : list_(list), view_(view) { list_.BeginShape(0, 0); }

QuadBatch::~QuadBatch() { list_.EndShape(); }

void QuadBatch::Add(Vector2 center, Vector2 axis, float halfWidth, Color c) {
  if (c.a <= 0.f) return;
  const float len2 = axis.x * axis.x + axis.y * axis.y;
  // Scales the axis turned by 90 degrees to length halfWidth: axis (3, 4) with halfWidth 1 gives k
  // = 0.2 and n = (-0.8, 0.6). An axis too short to have a direction gets a vertical n instead of
  // a division by zero.
  const float k = len2 > 1e-12f ? halfWidth / std::sqrt(len2) : 0.f;
  const Vector2 n = len2 > 1e-12f ? Vector2{-axis.y * k, axis.x * k} : Vector2{0.f, halfWidth};
  // Place the centre once and move by the view's linear part.
  const Vector2 o = view_.Apply(center);
  // These are offsets, so the view's translation is left out; `o` already contains it.
  const Vector2 a{view_.a * axis.x + view_.c * axis.y, view_.b * axis.x + view_.d * axis.y};
  const Vector2 m{view_.a * n.x + view_.c * n.y, view_.b * n.x + view_.d * n.y};
  auto byte = [](float v) { return static_cast<std::uint8_t>((v < 0.f ? 0.f : v > 1.f ? 1.f : v) * 255.f + 0.5f); };
  const std::uint8_t r = byte(c.r), g = byte(c.g), b = byte(c.b), al = byte(c.a);
  auto& v = list_.vertices;
  // The corners lie at the ends of the axis and of its normal, which makes the quad a diamond. The
  // indices below split it along the axis.
  v.push_back({o.x + a.x, o.y + a.y, r, g, b, al, 0.f, 0.f});
  v.push_back({o.x + m.x, o.y + m.y, r, g, b, al, 0.f, 0.f});
  v.push_back({o.x - a.x, o.y - a.y, r, g, b, al, 0.f, 0.f});
  v.push_back({o.x - m.x, o.y - m.y, r, g, b, al, 0.f, 0.f});
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list_.AddIndex(next_ + i);
  next_ += 4;
}

void Quad(DrawList& list, const Affine2& view, Vector2 center, Vector2 axis, float halfWidth, Color c) {
  if (c.a <= 0.f) return;
  const float len = std::sqrt(axis.x * axis.x + axis.y * axis.y);
  // The same diamond as QuadBatch::Add, with the length itself tested here, hence 1e-6 rather than
  // 1e-12.
  Vector2 n = len > 1e-6f ? Vector2{-axis.y / len * halfWidth, axis.x / len * halfWidth} : Vector2{0.f, halfWidth};
  list.BeginShape(0, 4);
  Vertex(list, view, center + axis, c);
  Vertex(list, view, center + n, c);
  Vertex(list, view, center - axis, c);
  Vertex(list, view, center - n, c);
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.AddIndex(i);
  list.EndShape();
}

void Glow(DrawList& list, const Affine2& view, Vector2 center, float radius, Color inner, Color outer, int segments) {
  if (radius <= 0.f || (inner.a <= 0.f && outer.a <= 0.f)) return;
  const auto& table = CircleTable();
  const int step = Step(segments);
  const auto n = static_cast<std::uint32_t>(kCircleTable / step);
  list.BeginShape(0, n + 1);
  Vertex(list, view, center, inner);
  for (int i = 0; i < kCircleTable; i += step) Vertex(list, view, center + table[static_cast<std::size_t>(i)] * radius, outer);
  // Vertex 0 is the centre and 1 to n the rim. The modulo closes the fan: with n = 16 the last
  // triangle is 0, 16, 1.
  for (std::uint32_t i = 0; i < n; ++i) {
    list.AddIndex(0);
    list.AddIndex(1 + i);
    list.AddIndex(1 + (i + 1) % n);
  }
  list.EndShape();
}

void GlowField(DrawList& list, const Affine2& view, const Rect& area, Color base, std::span<const FieldGlow> glows,
               int columns, int rows) {
  if (glows.empty() || columns < 1 || rows < 1 || area.w <= 0.f || area.h <= 0.f) return;
  // Neighbouring cells share vertices, so a row has one more vertex than it has cells.
  const auto across = static_cast<std::uint32_t>(columns) + 1;
  list.BeginShape(0, across * static_cast<std::uint32_t>(rows + 1), true);
  for (int j = 0; j <= rows; ++j) {
    const float y = area.y + area.h * static_cast<float>(j) / static_cast<float>(rows);
    for (int i = 0; i <= columns; ++i) {
      const Vector2 p{area.x + area.w * static_cast<float>(i) / static_cast<float>(columns), y};
      Vertex(list, view, p, Composite(glows, p, base).WithAlpha(1.f));
    }
  }
  // A cell that is `base` at all four corners is left to the clear colour
  // under it, which is the same picture for less fill.
  const DrawVertex* v = list.vertices.data() + list.shapeBase();
  // The comparison is made on bytes, so a glow too faint to change the rounded colour still counts
  // as `base`. ColorByte must round as AddVertex does for the match to hold.
  const std::uint8_t r = DrawList::ColorByte(base.r), g = DrawList::ColorByte(base.g), b = DrawList::ColorByte(base.b);
  const auto plain = [&](std::uint32_t k) { return v[k].r == r && v[k].g == g && v[k].b == b; };
  for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(rows); ++j)
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(columns); ++i) {
      // With 4 columns a row holds 5 vertices, so cell i = 1, j = 2 has corners 11, 12, 16 and 17.
      // Skipped cells keep their vertices, which keeps this numbering regular.
      const std::uint32_t k00 = j * across + i, k10 = k00 + 1, k01 = k00 + across, k11 = k01 + 1;
      if (plain(k00) && plain(k10) && plain(k01) && plain(k11)) continue;
      for (std::uint32_t k : {k00, k10, k11, k00, k11, k01}) list.AddIndex(k);
    }
  list.EndShape();
}

void Ring(DrawList& list, const Affine2& view, Vector2 center, float radius, float width, Color c, int segments) {
  if (radius <= 0.f || width <= 0.f || c.a <= 0.f) return;
  const auto& table = CircleTable();
  const int step = Step(segments);
  const auto n = static_cast<std::uint32_t>(kCircleTable / step);
  // A width of at least the radius puts the inner edge at the centre, and the band becomes a full
  // disc.
  const float inner = radius > width ? radius - width : 0.f;
  list.BeginShape(0, 2 * n);
  for (int i = 0; i < kCircleTable; i += step) {
    const Vector2 d = table[static_cast<std::size_t>(i)];
    Vertex(list, view, center + d * radius, c);
    Vertex(list, view, center + d * inner, c);
  }
  for (std::uint32_t i = 0; i < n; ++i) {
    // Even indices are on the outer edge, each followed by its inner partner, so a and a + 1 form
    // one spoke and b and b + 1 the next.
    const std::uint32_t a = 2 * i, b = 2 * ((i + 1) % n);
    for (std::uint32_t k : {a, b, a + 1, a + 1, b, b + 1}) list.AddIndex(k);
  }
  list.EndShape();
}

}  // namespace rift::fx
