#pragma once
// An engine trail: while its object moves, it leaves a puff behind it every
// frame in the effects pool. The ship and the faster enemies carry one; the
// puffs follow the motion, not the facing, so a ship strafing while it aims
// still trails behind where it goes.
#include "platform/component.h"
#include "platform/math.h"

namespace rift {

class EngineTrail : public Component {
 public:
  EngineTrail(Color color, float size) : color_(color), size_(size) {}

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  Color color_;
  float size_;
  Vector2 last_{};
  bool known_ = false;
};

}  // namespace rift
