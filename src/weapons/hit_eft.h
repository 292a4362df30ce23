#pragma once
// The short flash left where a bullet strikes or an obstacle stops one. It
// fades as it goes and returns to its pool 0.3 s after it appeared.
#include "platform/component.h"
#include "platform/math.h"
#include "weapons/i_use_pool.h"

namespace rift {

class SpriteRenderer;

class HitEft : public Component, public IUsePool {
 public:
  static constexpr float kLife = 0.3f;

  ObjectPool* Pool() const override { return pool_; }
  void Pool(ObjectPool* pool) override { pool_ = pool; }

  // Game time at which the effect ends.
  float dead = 0.f;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  ObjectPool* pool_ = nullptr;
  SpriteRenderer* sprite_ = nullptr;
  Vector2 fullScale_{1.f, 1.f};
  bool scaleKnown_ = false;
};

}  // namespace rift
