#include "platform/render/sprite_renderer.h"

#include <cmath>

#include "platform/transform.h"

namespace rift {

void SpriteRenderer::sprite(const Sprite* s) {
  sprite_ = s;
  if (s && !sizeSet_) size_ = s->size;
}

float SpriteRenderer::BoundsRadius() const {
  Vector2 scale = transform()->lossyScale();
  return 0.5f * Vector2{size_.x * std::fabs(scale.x), size_.y * std::fabs(scale.y)}.magnitude() * 1.5f;
}

void SpriteRenderer::Paint(Painter& painter) {
  if (!sprite_ || color_.a <= 0.f) return;
  const Transform* t = transform();
  Vector2 scale = t->lossyScale();
  Vector2 k{size_.x / sprite_->size.x * scale.x * (flipX_ ? -1.f : 1.f),
            size_.y / sprite_->size.y * scale.y * (flipY_ ? -1.f : 1.f)};
  float cs, sn;
  t->WorldTurn(cs, sn);
  painter.Mesh(*sprite_, Affine2::TRS(t->position(), cs, sn, k), color_);
}

float WorldText::BoundsRadius() const {
  Vector2 scale = transform()->lossyScale();
  float s = std::max(std::fabs(scale.x), std::fabs(scale.y));
  return fontSize_ * s * (1.f + 0.5f * static_cast<float>(text_.size()));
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
