#pragma once
// Cheap shapes for effects and backdrops, written straight into the draw
// list through a view (layer units to window pixels): no scratch buffers, no
// clipping, no trigonometry per vertex (circles read one shared table), so
// thousands of them a frame stay in one batch and allocate nothing once the
// list's storage has grown.
#include <span>

#include "platform/draw_list.h"
#include "platform/render/geometry.h"

namespace rift::fx {

// Segments of the shared circle table; `segments` below is rounded to a
// divisor of it (4, 8, 16 or 32).
inline constexpr int kCircleTable = 32;

// A quad centred on `center`, `axis` from the centre to one end, `halfWidth`
// across it. A streak when `axis` is long, a dot when it is short.
void Quad(DrawList& list, const Affine2& view, Vector2 center, Vector2 axis, float halfWidth, Color c);
// Many quads as one shape: vertices go straight into the list with their
// colour converted once per quad, which is what keeps thousands of
// particles cheap. The shape closes when the batch goes out of scope.
class QuadBatch {
 public:
  QuadBatch(DrawList& list, const Affine2& view);
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;
  void Add(Vector2 center, Vector2 axis, float halfWidth, Color c);

 private:
  DrawList& list_;
  Affine2 view_;
  std::uint32_t next_ = 0;  // vertices added, relative to the shape's start
};

// A disc fading from `inner` at the centre to `outer` at the rim: flashes,
// glows and nebulae.
void Glow(DrawList& list, const Affine2& view, Vector2 center, float radius, Color inner, Color outer, int segments = 16);
// A glow for `GlowField`: `color` (with its alpha) at the centre, fading
// evenly to nothing at `radius`, as `Glow` draws it with a transparent rim.
struct FieldGlow {
  Vector2 center;
  float radius = 0.f;
  Color color;
};
// Overlapping faint glows (a nebula) as one opaque mesh over `area`: a grid
// of `columns` x `rows` cells whose every vertex carries what drawing the
// glows one by one over `base` would show there, each glow laid over the
// ones before it. Big glows blended one by one read and write every pixel
// they cover, once per glow; the field writes each pixel once and reads
// none. So it belongs at the very bottom of a picture, right over a clear to
// `base`; cells that stay `base` are left to that clear. Colour is
// interpolated between vertices, so cells should be small against the
// glows' radii. Every glow is weighed at every vertex: pass only those that
// reach the area.
void GlowField(DrawList& list, const Affine2& view, const Rect& area, Color base, std::span<const FieldGlow> glows,
               int columns, int rows);
// A band between radius - width and radius.
void Ring(DrawList& list, const Affine2& view, Vector2 center, float radius, float width, Color c, int segments = 32);

}  // namespace rift::fx
