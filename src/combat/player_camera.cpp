/*
 * Moves a camera after a target, fits its view size to the screen and lays a fading wobble on top.
 * OfMainCamera finds or adds the rig; Follow, Shake and ViewReach only set state for later frames,
 * apart from the view size, which is also applied at once. LateUpdate then refreshes the size,
 * advances the follow point, runs down the shake and writes the position.
 */
#include "combat/player_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace rift {
namespace {
// Two unrelated frequencies give a jitter that does not read as a circle.
constexpr float kShakeFrequencyX = 47.f;
constexpr float kShakeFrequencyY = 61.f;
}  // namespace

PlayerCamera* PlayerCamera::OfMainCamera() {
  Camera* camera = Camera::main();
  if (!camera) return nullptr;
  GameObject* go = camera->gameObject();
  if (auto* rig = go->GetComponent<PlayerCamera>()) return rig;
  return go->AddComponent<PlayerCamera>();
}

void PlayerCamera::Follow(Transform* target) {
  target_ = target ? target->gameObject() : nullptr;
  // Makes the next LateUpdate jump straight to the new target instead of gliding across the level.
  placed_ = false;
}

void PlayerCamera::Shake(float amplitude, float seconds) {
  if (amplitude <= 0.f || seconds <= 0.f) return;
  // Strength left in the running shake, fading linearly: 0.4 with half its time left counts as
  // 0.2, so a new 0.3 takes over and a new 0.1 is dropped.
  const float current = shaking() ? shakeAmplitude_ * (shakeLeft_ / shakeSeconds_) : 0.f;
  if (amplitude < current) return;
  shakeAmplitude_ = amplitude;
  shakeSeconds_ = shakeLeft_ = seconds;
}

Vector2 PlayerCamera::ShakeOffset() const {
  if (!shaking()) return {};
  const float fade = shakeLeft_ / shakeSeconds_;
  const float a = shakeAmplitude_ * fade * fade;
  return {a * std::sin(shakeClock_ * kShakeFrequencyX), a * std::cos(shakeClock_ * kShakeFrequencyY)};
}

void PlayerCamera::ViewReach(float halfSize, float phoneHalfSize) {
  halfSize_ = halfSize;
  phoneHalfSize_ = phoneHalfSize;
  Reach();
}

void PlayerCamera::Reach() {
  Camera* camera = gameObject()->GetComponent<Camera>();
  if (!camera || halfSize_ <= 0.f) return;
  const Vector2 screen = world().screenSize();
  // 1080 pixels at 3 per point make 360 points, which counts as a phone. The 0.01 floor prevents
  // division by zero.
  const float points = std::min(screen.x, screen.y) / std::max(world().display().pixelsPerPoint, 0.01f);
  camera->orthographicSize(points < kPhonePoints ? phoneHalfSize_ : halfSize_);
}

void PlayerCamera::LateUpdate() {
  Reach();
  if (GameObject* target = target_.get()) {
    const Vector2 goal = target->transform()->position();
    if (!placed_) {
      follow_ = goal;
      placed_ = true;
    } else {
      // The exponential makes easing independent of frame rate: two 0.06 s frames close as much of
      // the gap to a still target as one of 0.12 s.
      follow_ = Vector2::Lerp(follow_, goal, 1.f - std::exp(-Time::deltaTime() / kSmoothTime));
    }
  } else if (!placed_) {
    follow_ = transform()->position();
    placed_ = true;
  }
  // The shake runs on real time, so a pause does not freeze the view askew.
  if (shaking()) {
    const float dt = Time::unscaledDeltaTime();
    shakeClock_ += dt;
    shakeLeft_ = std::max(0.f, shakeLeft_ - dt);
  }
  transform()->position(follow_ + ShakeOffset());
}

}  // namespace rift
