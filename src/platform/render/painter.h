#pragma once
// Turns shapes in a layer's own coordinates (world units for the scene,
// canvas units for the UI; both y up) into the frame's draw list (window
// pixels, y down). One painter serves every layer; only its view changes.
//
// An optional clip (a union of convex regions, in layer coordinates) cuts
// every triangle drawn while it is set: that is how fill amounts work.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/draw_list.h"
#include "platform/render/geometry.h"
#include "platform/render/sprite.h"

namespace rift {

struct TextStyle {
  float size = 24.f;  // layer units
  float fitSize = 0.f;  // layer units: the smallest it may shrink to (see TextRun)
  Color color = Color::white();
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Top;
  bool wrap = false;
  bool caret = false;
};

class Painter {
 public:
  explicit Painter(DrawList& list) : list_(list) {}

  DrawList& list() { return list_; }
  // Maps layer coordinates to window pixels.
  void SetView(const Affine2& layerToPixels) { view_ = layerToPixels; }
  const Affine2& view() const { return view_; }

  void SetClip(const ClipRegion* regions, int count);
  void ClearClip() { clipCount_ = 0; }

  // A tessellated mesh placed by `model`, every vertex colour multiplied by `tint`.
  void Mesh(const Sprite& sprite, const Affine2& model, Color tint);
  // Rounded rectangle with a vertical gradient (top colour at yMax).
  void RoundedRect(const Rect& r, float radius, Color top, Color bottom);
  void RoundedRect(const Rect& r, float radius, Color c) { RoundedRect(r, radius, c, c); }
  void RoundedRectOutline(const Rect& r, float radius, float width, Color c);
  void Circle(Vector2 center, float radius, Color c);
  void Ring(Vector2 center, float radius, float width, Color c);
  void Line(Vector2 a, Vector2 b, float width, Color c);
  // Text in a layer-space box; the back-end lays it out.
  void Text(std::string_view text, const Rect& box, const TextStyle& style);

 private:
  int CornerSegments(float radius) const;
  void RoundedOutline(const Rect& r, float radius, int segments, std::vector<Vector2>& out) const;
  void Emit(const ClipVertex* verts, std::size_t count, const std::uint32_t* indices, std::size_t indexCount);
  void EmitFan(const std::vector<Vector2>& outline, Vector2 center, Color top, Color bottom, const Rect& gradient);

  DrawList& list_;
  Affine2 view_;
  ClipRegion clip_[2];
  int clipCount_ = 0;
  // Scratch storage reused from shape to shape.
  void MeshUnclipped(const Sprite& sprite, const Affine2& model, Color tint);
  std::vector<ClipVertex> verts_;
  std::vector<std::uint32_t> idx_;
  std::vector<Vector2> outline_, inner_;
  std::vector<std::array<std::uint8_t, 4>> tinted_;  // a sprite's palette under the tint being drawn
};

}  // namespace rift
