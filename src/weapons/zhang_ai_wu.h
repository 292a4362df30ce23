#pragma once
// ZhangAiWu (障碍物) means obstacle. (docs/glossary.md lists every such name.)
//
// A rotating obstacle: a slab of scenery that stops every bullet touching
// it, whoever fired it, with a hit flash where the bullet met it.
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace rift {

class Collider2D;

class ZhangAiWu : public Component {
 public:
  // Turn rate in degrees per second.
  static constexpr float speed = 10.f;

  // Whether any active obstacle reaches within `radius` of `point` (a
  // teleport never lands anything there).
  static bool Covers(Vector2 point, float radius);
  ~ZhangAiWu() override { Forget(); }

 protected:
  // First frame: a random size in [0.3, 1]; its own collider.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  void Forget();

  Collider2D* collider2D1 = nullptr;
  static inline std::vector<ZhangAiWu*> live_;  // active obstacles, any world
};

}  // namespace rift
