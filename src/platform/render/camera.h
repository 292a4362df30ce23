#pragma once
// The orthographic scene camera: its transform's position is the centre of
// the view, `orthographicSize` is half the view's height in world units, and
// the width follows the window's aspect ratio. A camera may instead give that
// half size to the window's shorter side (`fitShorterSide`), so a window
// turned upright shows as much of the world across as it did up and down.
#include "platform/component.h"
#include "platform/object.h"
#include "platform/render/geometry.h"
#include "platform/transform.h"

namespace rift {

class Camera : public Component {
 public:
  // The camera tagged "MainCamera", else the first enabled one, in the
  // current world; nullptr when there is none.
  static Camera* main();

  float orthographicSize() const { return orthographicSize_; }
  void orthographicSize(float halfHeight) { orthographicSize_ = halfHeight > 0.f ? halfHeight : 0.001f; }
  bool fitShorterSide() const { return fitShorter_; }
  void fitShorterSide(bool on) { fitShorter_ = on; }
  Color backgroundColor() const { return background_; }
  void backgroundColor(Color c) { background_ = c; }

  // Screen points are window pixels with the origin at the bottom left.
  Vector2 ScreenToWorldPoint(Vector2 screen) const;
  Vector2 WorldToScreenPoint(Vector2 world) const;
  // The part of the world the camera sees.
  Rect ViewRect() const;
  // World units to window pixels with the origin at the top left (draw list).
  Affine2 WorldToPixels() const;

  // Keeps the camera on `target`; with `smoothTime` > 0 it eases there,
  // covering about 63 % of the gap every smoothTime seconds. `bounds` (when
  // set) keeps the view's centre inside a rectangle.
  void Follow(Transform* target, float smoothTime = 0.f);
  void FollowBounds(const Rect& bounds) { bounds_ = bounds; hasBounds_ = true; }
  void ClearFollowBounds() { hasBounds_ = false; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  Vector2 ScreenSize() const;
  float PixelsPerUnit(Vector2 screen) const;

  float orthographicSize_ = 5.f;
  bool fitShorter_ = false;
  Color background_{0.02f, 0.03f, 0.07f, 1.f};
  Handle<GameObject> target_;
  float smoothTime_ = 0.f;
  Rect bounds_;
  bool hasBounds_ = false;
};

}  // namespace rift
