#pragma once
// The blast a bomb turns into (and the annihilate pair's moving damage
// area). This is the pooled shell: its size and its way back to the pool.
// The damage rules arrive with the bomb kinds.
#include "frame/cv_controller.h"
#include "platform/math.h"
#include "weapons/i_use_pool.h"

namespace rift {

class BombZone : public CVcontroller, public IUsePool {
 public:
  // Sprite size (size, size); circle collider radius size / 2.
  void SetSize(float size);

  ObjectPool* Pool() const override { return pool_; }
  void Pool(ObjectPool* pool) override { pool_ = pool; }

 protected:
  void OnDisable() override;

 private:
  ObjectPool* pool_ = nullptr;
};

}  // namespace rift
