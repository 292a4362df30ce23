#pragma once
// Keeps the play camera on the ship, easing after it, and shakes the view on
// request. Sits on the camera's object and owns its position: the follow
// point and the shake offset are kept apart, so a shake never drags the
// follow off course. The shake is a fixed pattern, not random draws, so
// switching it off changes nothing else in a run.
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"

namespace rift {

class GameObject;
class Transform;

class PlayerCamera : public Component {
 public:
  // About 63 % of the gap to the ship is closed every this many seconds.
  static constexpr float kSmoothTime = 0.12f;

  // The camera rig of the main camera, added when it has none; null when
  // there is no camera.
  static PlayerCamera* OfMainCamera();

  void Follow(Transform* target);
  // Starts (or extends) a shake of `amplitude` world units that dies out
  // over `seconds`; a weaker shake never cuts a stronger one short.
  void Shake(float amplitude, float seconds);
  bool shaking() const { return shakeLeft_ > 0.f; }
  Vector2 followPoint() const { return follow_; }

  // How far the view reaches: `halfSize` world units from the centre to the
  // shorter side's edge, or `phoneHalfSize` on a phone (a shorter side under
  // kPhonePoints points), where the view comes closer so the ship and the
  // bullets keep a readable size under a thumb.
  static constexpr float kPhonePoints = 500.f;
  void ViewReach(float halfSize, float phoneHalfSize);

 protected:
  void LateUpdate() override;

 private:
  Vector2 ShakeOffset() const;
  void Reach();

  Handle<GameObject> target_;
  Vector2 follow_;
  bool placed_ = false;
  float shakeAmplitude_ = 0.f;
  float shakeSeconds_ = 0.f;
  float shakeLeft_ = 0.f;
  float shakeClock_ = 0.f;
  float halfSize_ = 0.f, phoneHalfSize_ = 0.f;  // 0: the camera's own
};

}  // namespace rift
