#pragma once
// Widgets that draw: the Graphic base (colour, raycast target, a tint that
// selectables set for their pressed and disabled looks) and Image.
#include <string>

#include "platform/render/sprite.h"
#include "platform/ui/ui_behaviour.h"

namespace rift {

class Graphic : public UiBehaviour {
 public:
  Color color() const { return color_; }
  void color(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void alpha(float a) { color_.a = a; }
  bool raycastTarget() const { return raycastTarget_; }
  void raycastTarget(bool on) { raycastTarget_ = on; }
  Color tint() const { return tint_; }
  void tint(Color c) { tint_ = c; }

  bool IsRaycastTarget() const override { return raycastTarget_; }

 protected:
  // color x tint x the layout's group alpha
  Color DrawColor(const RectTransform& node, Color base) const;
  Color DrawColor(const RectTransform& node) const { return DrawColor(node, color_); }

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Horizontal: Left or Right; Vertical: Bottom or Top; Radial360: where the
// wipe starts (Top, Right, Bottom or Left).
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public Graphic {
 public:
  const Sprite* sprite() const { return sprite_; }
  void sprite(const Sprite* s) { sprite_ = s; }
  void sprite(const std::string& name) { sprite_ = SpriteLibrary::Instance().Get(name); }
  bool preserveAspect() const { return preserveAspect_; }
  void preserveAspect(bool on) { preserveAspect_ = on; }

  FillMethod fillMethod() const { return fillMethod_; }
  void fillMethod(FillMethod m) { fillMethod_ = m; }
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void fillOrigin(FillOrigin o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void fillClockwise(bool on) { fillClockwise_ = on; }
  // Kept in [0, 1]; not-a-number counts as 0 (a bar over a zero maximum).
  float fillAmount() const { return fillAmount_; }
  void fillAmount(float f);

  // Looks of a plain (sprite-less) image.
  float cornerRadius() const { return cornerRadius_; }
  void cornerRadius(float r) { cornerRadius_ = r; }
  // A vertical gradient: `color` at the top, this at the bottom.
  void gradientBottom(Color bottom) { gradient_ = bottom; hasGradient_ = true; }
  void outline(Color c, float width) { outlineColor_ = c; outlineWidth_ = width; }
  Color outlineColor() const { return outlineColor_; }
  float outlineWidth() const { return outlineWidth_; }

  void PaintUi(Painter& painter, const RectTransform& node) override;

 private:
  int FillClip(const Rect& r, ClipRegion* out) const;

  const Sprite* sprite_ = nullptr;
  bool preserveAspect_ = true;
  FillMethod fillMethod_ = FillMethod::None;
  FillOrigin fillOrigin_ = FillOrigin::Left;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.f;
  float cornerRadius_ = 0.f;
  Color gradient_;
  bool hasGradient_ = false;
  Color outlineColor_;
  float outlineWidth_ = 0.f;
};

}  // namespace rift
