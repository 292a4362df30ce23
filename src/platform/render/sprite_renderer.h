#pragma once
// Draws a sprite at its object's transform: tinted by `color` (alpha
// included), stretched to a drawn `size` in world units, in `sortingOrder`.
#include <string>

#include "platform/render/render_system.h"
#include "platform/render/sprite.h"

namespace rift {

class SpriteRenderer final : public Renderable {
 public:
  // Final and hook-free: the frame loops never visit it (the render system
  // or the contact world does the work).
  std::uint8_t FrameHooks() const override { return 0; }

  SpriteRenderer() {
    drawnFromPose(true);
    KeepBounds();
  }
  explicit SpriteRenderer(const std::string& spriteName) : SpriteRenderer() { sprite(spriteName); }

  const Sprite* sprite() const { return sprite_; }
  void sprite(const Sprite* s);
  // Loads through the sprite library; a missing sprite draws nothing.
  void sprite(const std::string& name) { sprite(SpriteLibrary::Instance().Get(name)); }

  Color color() const { return color_; }
  void color(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void alpha(float a) { color_.a = a; }

  // Drawn size in world units (before the transform's scale); it starts as
  // the sprite's natural size.
  Vector2 size() const { return size_; }
  void size(Vector2 s) {
    size_ = s;
    sizeSet_ = true;
    KeepBounds();
  }

  bool flipX() const { return flipX_; }
  void flipX(bool on) { flipX_ = on; }
  bool flipY() const { return flipY_; }
  void flipY(bool on) { flipY_ = on; }

  void Paint(Painter& painter) override;
  // The same from a placement already read (the render system's cull read it).
  void Paint(Painter& painter, const Transform::Pose& pose) const;

 private:
  // Half the drawn diagonal, with room for shapes reaching past the size.
  void KeepBounds() { unitBoundsRadius(0.75f * size_.magnitude()); }

  const Sprite* sprite_ = nullptr;
  Color color_ = Color::white();
  Vector2 size_{1.f, 1.f};
  bool sizeSet_ = false;
  bool flipX_ = false, flipY_ = false;
};

// Text placed in the world (floating damage numbers): centred on its object,
// `fontSize` world units high, drawn with the sprites in sorting order.
class WorldText final : public Renderable {
 public:
  // Final and hook-free: the frame loops never visit it (the render system
  // or the contact world does the work).
  std::uint8_t FrameHooks() const override { return 0; }

  WorldText() { KeepBounds(); }

  const std::string& text() const { return text_; }
  void text(std::string_view t) {
    text_.assign(t.data(), t.size());
    KeepBounds();
  }
  float fontSize() const { return fontSize_; }
  void fontSize(float s) {
    fontSize_ = s;
    KeepBounds();
  }
  Color color() const { return color_; }
  void color(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void alpha(float a) { color_.a = a; }

  void Paint(Painter& painter) override;

 private:
  // A box as wide as its characters and two lines high.
  void KeepBounds() { unitBoundsRadius(fontSize_ * (1.f + 0.5f * static_cast<float>(text_.size()))); }

  std::string text_;
  float fontSize_ = 0.5f;
  Color color_ = Color::white();
};

}  // namespace rift
