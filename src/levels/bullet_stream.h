#pragma once
// A steady stream of ordinary bullets from a fixed point along a fixed
// heading, for the wormhole showcase: every `interval` seconds one bullet
// from the pool, hostile and friendly in turn, each side in its own colour.
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace rift {

class BulletBase;

class BulletStream : public Component {
 public:
  static constexpr Color kHostileColor{1.f, 0.55f, 0.25f, 1.f};
  static constexpr Color kFriendlyColor{0.55f, 0.85f, 1.f, 1.f};

  float interval = 0.25f;  // seconds between bullets
  float heading = 180.f;   // z rotation of the bullets (180: straight down)
  float speed = 3.f;       // world units per second
  float life = 4.f;        // seconds
  float phase = 0.f;       // seconds before the first bullet

 protected:
  void Update() override;

 private:
  void FireOne();

  std::vector<BulletBase*> scratch_;  // the pool's answer, reused
  float untilNext_ = -1.f;
  bool hostileNext_ = true;
};

}  // namespace rift
