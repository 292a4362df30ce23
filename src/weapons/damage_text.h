#pragma once
// A floating number: pops up where the pool manager placed it, rises a
// little and goes back to its pool 0.7 s after it appeared. The pop and the
// rise are eased steps of its own clock rather than a tween sequence, so
// the hundreds of numbers a fight shows cost no allocation.
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "weapons/i_use_pool.h"

namespace rift {

class WorldText;

class DamageText : public Component, public IUsePool {
 public:
  static constexpr float kPopTime = 0.2f;   // scale 0 -> 1
  static constexpr float kRiseTime = 0.5f;  // then rise...
  static constexpr float kRise = 0.3f;      // ...this far, and vanish

  // Shows `finValue` as decimal text ("0" for 0). Writes into the text's
  // own buffer, so showing a number allocates nothing.
  void SetText(int finValue);
  // The text drawn; empty until the first SetText.
  const std::string& text() const;

  ObjectPool* Pool() const override { return pool_; }
  void Pool(ObjectPool* pool) override { pool_ = pool; }

  // The rise is still to start (set at activation, run on the next frame).
  bool startAnim = false;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  WorldText* Label();

  ObjectPool* pool_ = nullptr;
  bool animating_ = false;
  float animStart_ = 0.f;  // game time the pop began
  Vector2 from_;           // where it was placed; it rises from there
  WorldText* label_ = nullptr;  // looked up on first use
};

}  // namespace rift
