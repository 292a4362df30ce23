/*
 * Derives velocity from successive positions and leaves puffs through FxPool.
 */
#include "combat/engine_trail.h"

#include "platform/time.h"
#include "platform/transform.h"
#include "weapons/fx_pool.h"

namespace rift {

// Makes the next frame just record a position, so re-enabling elsewhere isn't taken for movement.
void EngineTrail::OnEnable() { known_ = false; }

void EngineTrail::LateUpdate() {
  const Vector2 here = transform()->position();
  const float dt = Time::deltaTime();
  if (!known_ || dt <= 0.f) {
    last_ = here;
    known_ = true;
    return;
  }
  const Vector2 velocity = (here - last_) * (1.f / dt);
  last_ = here;
  // Standing still (or a teleport's jump) leaves no puff.
  const float speed = velocity.magnitude();
  if (speed < 0.3f || speed > 60.f) return;
  FxPool* fx = FxPool::Instance();
  if (!fx) return;
  // Dividing by speed leaves a pure direction: size 0.22 puts the puff 0.352 units behind.
  fx->Trail(here - velocity * (size_ * 1.6f / speed), velocity, color_, size_ * 0.55f);
}

}  // namespace rift
