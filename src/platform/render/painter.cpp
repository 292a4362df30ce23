/*
 * Turns rectangles, circles, lines, sprites and text into draw list entries, mapping the caller's
 * units to pixels with the view. The outline shapes build triangles in scratch vectors held by the
 * painter and pass them to Emit, which either writes them as one shape or cuts every triangle
 * against the clip regions first. Emit applies the view itself, so its input must still be in the
 * caller's units. Sprites without a clip take a direct route that skips both the scratch vectors
 * and Emit, and text becomes a run of its own that the clip regions do not touch here.
 */
#include "platform/render/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rift {
namespace {
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

// The regions act as a union: Emit draws a triangle once for each region it reaches, so where two
// regions overlap, translucent colour would be laid down twice. They are copied, so the caller's
// array need not outlive the call. A count of 0 or less turns clipping off, and regions past the
// second are ignored.
void Painter::SetClip(const ClipRegion* regions, int count) {
  clipCount_ = count < 0 ? 0 : (count > 2 ? 2 : count);
  for (int i = 0; i < clipCount_; ++i) clip_[i] = regions[i];
}

// `indices` count from 0 within `verts`, three to a triangle.
void Painter::Emit(const ClipVertex* verts, std::size_t count, const std::uint32_t* indices, std::size_t indexCount) {
  if (count == 0 || indexCount == 0) return;
  if (clipCount_ == 0) {
    list_.BeginShape(0, static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
      Vector2 p = view_.Apply(verts[i].p);
      list_.AddVertex(p.x, p.y, verts[i].c);
    }
    for (std::size_t i = 0; i < indexCount; ++i) list_.AddIndex(indices[i]);
    list_.EndShape();
    return;
  }
  // Clipped: each triangle becomes a small convex polygon per region.
  for (std::size_t t = 0; t + 2 < indexCount; t += 3) {
    ClipVertex tri[3] = {verts[indices[t]], verts[indices[t + 1]], verts[indices[t + 2]]};
    for (int r = 0; r < clipCount_; ++r) {
      // Each half-plane can add one vertex to a convex polygon, so a triangle cut by three planes
      // has at most 6 and fits easily.
      ClipVertex poly[16];
      int n = ClipConvex(tri, 3, clip_[r], poly, 16);
      // Nothing with an area is left of the triangle in this region.
      if (n < 3) continue;
      list_.BeginShape(0, static_cast<std::uint32_t>(n));
      for (int i = 0; i < n; ++i) {
        // The view comes after the cut because the clip planes are in the same units as the
        // incoming vertices.
        Vector2 p = view_.Apply(poly[i].p);
        list_.AddVertex(p.x, p.y, poly[i].c);
      }
      // The clipped polygon is convex, so a fan from its first vertex covers it: 5 vertices give 0
      // 1 2, 0 2 3 and 0 3 4.
      for (int i = 1; i + 1 < n; ++i) {
        list_.AddIndex(0);
        list_.AddIndex(static_cast<std::uint32_t>(i));
        list_.AddIndex(static_cast<std::uint32_t>(i + 1));
      }
      list_.EndShape();
    }
  }
}

void Painter::Mesh(const Sprite& sprite, const Affine2& model, Color tint) {
  if (tint.a <= 0.f) return;
  if (clipCount_ == 0) return MeshUnclipped(sprite, model, tint);
  // Only the model transform is applied here, which brings the sprite into the units of the clip
  // planes; Emit adds the view.
  verts_.resize(sprite.vertices.size());
  for (std::size_t i = 0; i < sprite.vertices.size(); ++i)
    verts_[i] = {model.Apply(sprite.vertices[i].p), Mul(sprite.vertices[i].c, tint)};
  Emit(verts_.data(), verts_.size(), sprite.indices.data(), sprite.indices.size());
}

namespace {
using ColourBytes = std::array<std::uint8_t, 4>;

// Exact comparison is intended: only a tint of exactly 1 in every channel lets the stored bytes be
// copied unchanged.
bool IsWhite(Color tint) { return tint.r == 1.f && tint.g == 1.f && tint.b == 1.f && tint.a == 1.f; }

// A packed colour scaled by the tint in bytes (clamped, as the float path
// clamps).
ColourBytes Tinted(const ColourBytes& bytes, const float (&k)[4]) {
  // Adding 0.5 rounds to the nearest byte: 101 at 0.5 becomes 51, and 200 at 2 stops at 255. Only
  // the top is clamped, so factors must not be negative, as converting a negative float to an
  // unsigned byte is undefined.
  auto scaled = [](std::uint8_t b, float f) {
    return static_cast<std::uint8_t>(std::min(static_cast<float>(b) * f + 0.5f, 255.f));
  };
  return {scaled(bytes[0], k[0]), scaled(bytes[1], k[1]), scaled(bytes[2], k[2]), scaled(bytes[3], k[3])};
}

void PutColour(DrawVertex& out, const ColourBytes& c) { out.r = c[0], out.g = c[1], out.b = c[2], out.a = c[3]; }
}  // namespace

// The hot path of a frame: from the sprite's vertices straight into the
// list, world and view transforms composed once, and a tint applied once to
// each of the sprite's few distinct colours rather than to every vertex.
void Painter::MeshUnclipped(const Sprite& sprite, const Affine2& model, Color tint) {
  const std::size_t count = sprite.vertices.size();
  const std::size_t indexCount = sprite.indices.size();
  if (count == 0 || indexCount == 0) return;
  // The product applies the model first and the view second.
  const Affine2 m = view_ * model;
  const std::uint32_t base = list_.BeginShape(0, static_cast<std::uint32_t>(count));
  // The vertices are filled in two passes, positions and texture coordinates first and then
  // colours by one of the branches below, which together set all their fields.
  DrawVertex* out = list_.AppendVertices(count);
  const SpriteVertex* in = sprite.vertices.data();
  for (std::size_t i = 0; i < count; ++i) {
    const Vector2 p = m.Apply(in[i].p);
    out[i].x = p.x;
    out[i].y = p.y;
    out[i].u = 0.f;
    out[i].v = 0.f;
  }
  // Packed colours are usable only when there is one per vertex; otherwise the float colours are
  // multiplied and converted one by one.
  const bool packed = sprite.colorBytes.size() == count;
  if (packed && IsWhite(tint)) {
    for (std::size_t i = 0; i < count; ++i) PutColour(out[i], sprite.colorBytes[i]);
  } else if (packed) {
    // Removes negative factors, which Tinted relies on.
    const float k[4] = {std::max(tint.r, 0.f), std::max(tint.g, 0.f), std::max(tint.b, 0.f), std::max(tint.a, 0.f)};
    if (sprite.paletteIndex.size() == count) {
      // A sprite with 200 vertices and 5 palette colours needs 5 tint calculations here instead of
      // 200. Each palette index must be below the palette's size.
      tinted_.resize(sprite.palette.size());
      for (std::size_t c = 0; c < tinted_.size(); ++c) tinted_[c] = Tinted(sprite.palette[c], k);
      const std::uint8_t* which = sprite.paletteIndex.data();
      for (std::size_t i = 0; i < count; ++i) PutColour(out[i], tinted_[which[i]]);
    } else {
      for (std::size_t i = 0; i < count; ++i) PutColour(out[i], Tinted(sprite.colorBytes[i], k));
    }
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      const Color c = Mul(in[i].c, tint);
      PutColour(out[i], {DrawList::ColorByte(c.r), DrawList::ColorByte(c.g), DrawList::ColorByte(c.b),
                         DrawList::ColorByte(c.a)});
    }
  }
  std::uint32_t* idx = list_.AppendIndices(indexCount);
  // Indices appended in bulk are written as they are, so the shape's first vertex is added by
  // hand, unlike with AddIndex, which takes numbers relative to the shape.
  for (std::size_t i = 0; i < indexCount; ++i) idx[i] = base + sprite.indices[i];
  list_.EndShape();
}

int Painter::CornerSegments(float radius) const {
  // Enough segments that corners look round at their drawn size in pixels.
  return std::clamp(static_cast<int>(radius * view_.LengthScale() / 2.5f), 3, 12);
}

// Produces 4 * (seg + 1) points counter-clockwise from the bottom right corner. The straight sides
// have no points of their own; they are the gaps between one arc's end and the next one's start.
void Painter::RoundedOutline(const Rect& r, float radius, int seg, std::vector<Vector2>& out) const {
  out.clear();
  // Arcs may not pass the middle of the shorter side: a 100 x 20 box asked for radius 30 gets 10,
  // which makes its ends half circles.
  radius = std::max(0.f, std::min(radius, std::min(r.w, r.h) * 0.5f));
  const Vector2 centers[4] = {{r.xMax() - radius, r.y + radius},
                              {r.xMax() - radius, r.yMax() - radius},
                              {r.x + radius, r.yMax() - radius},
                              {r.x + radius, r.y + radius}};
  for (int c = 0; c < 4; ++c) {
    // Each corner starts where the previous one stopped, a quarter turn on. With seg 0 only this
    // starting direction is used, giving a single point per corner.
    float start = -90.f + 90.f * c;
    for (int i = 0; i <= seg; ++i)
      out.push_back(centers[c] + Vector2::FromAngle(seg > 0 ? start + 90.f * i / seg : start) * radius);
  }
}

// The outline must be convex, or at least wholly visible from `center`, for the fan to fill it
// properly.
void Painter::EmitFan(const std::vector<Vector2>& outline, Vector2 center, Color top, Color bottom, const Rect& g) {
  // Colour depends on height within `g` alone: for y = 10 and h = 20, a point at 15 is a quarter
  // of the way from `bottom` to `top`. A `g` without height gives plain `top`, which Circle uses
  // for a single colour.
  auto colorAt = [&](Vector2 p) { return g.h > 0 ? Color::Lerp(bottom, top, (p.y - g.y) / g.h) : top; };
  verts_.clear();
  idx_.clear();
  verts_.push_back({center, colorAt(center)});
  for (Vector2 p : outline) verts_.push_back({p, colorAt(p)});
  auto n = static_cast<std::uint32_t>(outline.size());
  for (std::uint32_t i = 0; i < n; ++i) idx_.insert(idx_.end(), {0u, 1 + i, 1 + (i + 1) % n});
  Emit(verts_.data(), verts_.size(), idx_.data(), idx_.size());
}

void Painter::RoundedRect(const Rect& r, float radius, Color top, Color bottom) {
  if (r.w <= 0 || r.h <= 0 || (top.a <= 0 && bottom.a <= 0)) return;
  RoundedOutline(r, radius, radius > 0 ? CornerSegments(radius) : 0, outline_);
  EmitFan(outline_, r.center(), top, bottom, r);
}

void Painter::RoundedRectOutline(const Rect& r, float radius, float width, Color c) {
  if (r.w <= 0 || r.h <= 0 || c.a <= 0 || width <= 0) return;
  // Beyond half the shorter side the inner rectangle would turn inside out; at that limit it
  // collapses and the outline fills the whole box.
  width = std::min(width, std::min(r.w, r.h) * 0.5f);
  int seg = radius > 0 ? CornerSegments(radius) : 0;
  RoundedOutline(r, radius, seg, outline_);
  Rect in{r.x + width, r.y + width, r.w - 2 * width, r.h - 2 * width};
  // Taking the width off the radius keeps both arcs around the same centre: radius 8 and width 3
  // leave 5. The same `seg` must be used for both outlines, since the loop below pairs their
  // points by index.
  RoundedOutline(in, std::max(0.f, radius - width), seg, inner_);
  verts_.clear();
  idx_.clear();
  for (std::size_t i = 0; i < outline_.size(); ++i) {
    verts_.push_back({outline_[i], c});
    verts_.push_back({inner_[i], c});
  }
  auto n = static_cast<std::uint32_t>(outline_.size());
  for (std::uint32_t i = 0; i < n; ++i) {
    std::uint32_t a = 2 * i, b = 2 * ((i + 1) % n);
    idx_.insert(idx_.end(), {a, b, a + 1, a + 1, b, b + 1});
  }
  Emit(verts_.data(), verts_.size(), idx_.data(), idx_.size());
}

void Painter::Circle(Vector2 center, float radius, Color c) {
  if (radius <= 0 || c.a <= 0) return;
  outline_.clear();
  // Aims at one segment per 2 pixels of radius, so 50 pixels gives 25, within 12 to 64.
  int seg = std::clamp(static_cast<int>(radius * view_.LengthScale() / 2.f), 12, 64);
  for (int i = 0; i < seg; ++i) outline_.push_back(center + Vector2::FromAngle(360.f * i / seg) * radius);
  EmitFan(outline_, center, c, c, Rect{});
}

void Painter::Ring(Vector2 center, float radius, float width, Color c) {
  if (radius <= 0 || width <= 0 || c.a <= 0) return;
  int seg = std::clamp(static_cast<int>(radius * view_.LengthScale() / 2.f), 12, 64);
  verts_.clear();
  idx_.clear();
  for (int i = 0; i < seg; ++i) {
    Vector2 d = Vector2::FromAngle(360.f * i / seg);
    verts_.push_back({center + d * radius, c});
    // The inner radius stops at 0, so a width larger than the radius draws a disc instead of
    // crossing to the far side.
    verts_.push_back({center + d * std::max(0.f, radius - width), c});
  }
  auto n = static_cast<std::uint32_t>(seg);
  for (std::uint32_t i = 0; i < n; ++i) {
    std::uint32_t a = 2 * i, b = 2 * ((i + 1) % n);
    idx_.insert(idx_.end(), {a, b, a + 1, a + 1, b, b + 1});
  }
  Emit(verts_.data(), verts_.size(), idx_.data(), idx_.size());
}

void Painter::Line(Vector2 a, Vector2 b, float width, Color c) {
  Vector2 d = (b - a).normalized();
  // Without a direction there is nothing to set the width across, so a line between equal points
  // draws nothing.
  if (d == Vector2{} || c.a <= 0) return;
  // Half the width goes to each side, and the ends are cut flush at the two points. From (0, 0) to
  // (10, 0) with width 2 the corners lie at y = 1 and y = -1.
  Vector2 n{-d.y * width * 0.5f, d.x * width * 0.5f};
  ClipVertex v[4] = {{a + n, c}, {b + n, c}, {b - n, c}, {a - n, c}};
  const std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
  Emit(v, 4, idx, 6);
}

void Painter::Text(std::string_view text, const Rect& box, const TextStyle& style) {
  // An empty text with a caret still needs a run, so that the caret can be placed.
  if (text.empty() && !style.caret) return;
  if (style.color.a <= 0.f) return;
  // The box's top-left corner and size in pixels (the view flips y).
  Vector2 p0 = view_.Apply({box.x, box.yMax()});
  Vector2 p1 = view_.Apply({box.xMax(), box.y});
  TextRun& run = list_.AddText(text);
  // Taking the smaller coordinate and the absolute size gives a proper pixel box whichever way the
  // view flips the axes.
  run.x = std::min(p0.x, p1.x);
  run.y = std::min(p0.y, p1.y);
  run.w = std::fabs(p1.x - p0.x);
  run.h = std::fabs(p1.y - p0.y);
  // Text sizes are lengths rather than points, so they take the view's scale without its
  // translation.
  run.size = style.size * view_.LengthScale();
  run.fitSize = style.fitSize * view_.LengthScale();
  run.color = style.color;
  run.align = style.align;
  run.valign = style.valign;
  run.wrap = style.wrap;
  run.caret = style.caret;
}

}  // namespace rift
