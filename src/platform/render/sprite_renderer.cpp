/*
 * Turns a sprite or a text into one call on the painter, placed by its object's transform, and
 * makes no call when there is nothing to draw.
 */
#include "platform/render/sprite_renderer.h"

#include <cmath>

#include "platform/transform.h"

namespace rift {

void SpriteRenderer::sprite(const Sprite* s) {
  sprite_ = s;
  // A size set by hand outlives a change of sprite; until then each new sprite brings its own.
  if (s && !sizeSet_) {
    size_ = s->size;
    KeepBounds();
  }
}

void SpriteRenderer::Paint(Painter& painter) { Paint(painter, transform()->WorldPose()); }

void SpriteRenderer::Paint(Painter& painter, const Transform::Pose& pose) const {
  if (!sprite_ || color_.a <= 0.f) return;
  // Size 2 on a sprite 4 wide at scale 3 gives 1.5; a flip negates that, which mirrors the mesh.
  Vector2 k{size_.x / sprite_->size.x * pose.scale.x * (flipX_ ? -1.f : 1.f),
            size_.y / sprite_->size.y * pose.scale.y * (flipY_ ? -1.f : 1.f)};
  painter.Mesh(*sprite_, Affine2::TRS(pose.position, pose.cosine, pose.sine, k), color_);
}

void WorldText::Paint(Painter& painter) {
  Vector2 scale = transform()->lossyScale();
  float size = fontSize_ * std::fabs(scale.y);
  if (text_.empty() || size <= 0.f) return;
  Vector2 p = transform()->position();
  float w = size * (1.f + static_cast<float>(text_.size()));
  TextStyle style;
  style.size = size;
  style.color = color_;
  style.align = TextAlign::Center;
  style.valign = TextVAlign::Middle;
  painter.Text(text_, Rect{p.x - w * 0.5f, p.y - size, w, 2 * size}, style);
}

}  // namespace rift
