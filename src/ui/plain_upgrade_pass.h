#pragma once
// Stands in for the in-level upgrade screen until it exists: shown when a
// level is cleared, it says so for a moment and then closes itself, so the
// next level starts.
#include "platform/component.h"

namespace rift {

class GameObject;
class World;

class PlainUpgradePass : public Component {
 public:
  // Seconds the banner stays before play goes on.
  static constexpr float kShowSeconds = 1.2f;

 protected:
  void OnEnable() override { shown_ = 0.f; }
  void Update() override;

 private:
  float shown_ = 0.f;
};

// Builds the stand-in, hidden; returns its object for the level manager.
GameObject* AddPlainUpgradePass(World& world);

}  // namespace rift
