/*
 * Picks the camera to draw a world with and converts between world units, bottom-left screen
 * points and top-left window pixels. The conversions derive one scale, pixels per world unit, from
 * the window size at the time of the call, so a resize takes effect at once. Cameras of all worlds
 * share one static list of enabled cameras, which main() filters by world. A camera with a live
 * target moves its own transform in LateUpdate, so conversions made before and after that differ.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/game_object.h"
#include "platform/world.h"

namespace rift {
namespace {
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera* Camera::main() {
  if (!World::HasCurrent()) return nullptr;
  World* world = &World::Current();
  Camera* first = nullptr;
  for (Camera* c : Enabled()) {
    if (&c->world() != world) continue;
    if (c->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }

Vector2 Camera::ScreenSize() const {
  Vector2 s = world().screenSize();
  return {std::max(s.x, 1.f), std::max(s.y, 1.f)};
}

float Camera::PixelsPerUnit(Vector2 s) const {
  // One scale serves both axes: a 1920 x 1080 window with half size 5 gives 1080 / 10 = 108 pixels
  // per unit.
  return (fitShorter_ ? std::min(s.x, s.y) : s.y) / (2.f * orthographicSize_);
}

Rect Camera::ViewRect() const {
  Vector2 s = ScreenSize();
  float ppu = PixelsPerUnit(s);
  float halfH = s.y * 0.5f / ppu, halfW = s.x * 0.5f / ppu;
  Vector2 c = transform()->position();
  return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const {
  Vector2 s = ScreenSize();
  return transform()->position() + (screen - s * 0.5f) / PixelsPerUnit(s);
}

Vector2 Camera::WorldToScreenPoint(Vector2 w) const {
  Vector2 s = ScreenSize();
  return s * 0.5f + (w - transform()->position()) * PixelsPerUnit(s);
}

Affine2 Camera::WorldToPixels() const {
  Vector2 s = ScreenSize();
  float ppu = PixelsPerUnit(s);
  Vector2 c = transform()->position();
  // x' = (x - cx) ppu + w/2, y' = h/2 - (y - cy) ppu
  return {ppu, 0, 0, -ppu, s.x * 0.5f - c.x * ppu, s.y * 0.5f + c.y * ppu};
}

void Camera::Follow(Transform* target, float smoothTime) {
  target_ = target ? target->gameObject() : nullptr;
  smoothTime_ = std::max(0.f, smoothTime);
}

void Camera::LateUpdate() {
  GameObject* t = target_.get();
  if (!t) return;
  Vector2 goal = t->transform()->position();
  if (hasBounds_) {
    goal.x = std::clamp(goal.x, bounds_.x, bounds_.xMax());
    goal.y = std::clamp(goal.y, bounds_.y, bounds_.yMax());
  }
  Vector2 cur = transform()->position();
  float dt = world().time().deltaTime;
  // The exponential makes easing independent of frame rate: towards a still goal, two steps of dt
  // / 2 leave the same gap as one of dt.
  Vector2 next = smoothTime_ <= 0.f ? goal : Vector2::Lerp(cur, goal, 1.f - std::exp(-dt / smoothTime_));
  transform()->position(next);
}

}  // namespace rift
