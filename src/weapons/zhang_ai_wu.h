#pragma once
// ZhangAiWu (障碍物) means obstacle. (docs/glossary.md lists every such name.)
//
// A rotating obstacle: a slab of scenery that stops every bullet touching
// it, whoever fired it, with a hit flash where the bullet met it.
#include "platform/component.h"

namespace rift {

class Collider2D;

class ZhangAiWu : public Component {
 public:
  // Turn rate in degrees per second.
  static constexpr float speed = 10.f;

 protected:
  // First frame: a random size in [0.3, 1]; its own collider.
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  Collider2D* collider2D1 = nullptr;
};

}  // namespace rift
