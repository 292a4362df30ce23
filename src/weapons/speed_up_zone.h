#pragma once
// An area that changes the move speed of characters of one tag while they
// are inside. This is the pooled shell: its size and its way back to the
// pool. The speed rules arrive with the zone kinds.
#include "platform/component.h"
#include "platform/math.h"
#include "weapons/i_use_pool.h"

namespace rift {

class SpeedUpZone : public Component, public IUsePool {
 public:
  // Diameter in world units: sprite size (size, size), circle radius size / 2.
  float Size() const { return size_; }
  void Size(float size);

  ObjectPool* Pool() const override { return pool_; }
  void Pool(ObjectPool* pool) override { pool_ = pool; }

 protected:
  void OnDisable() override;

 private:
  ObjectPool* pool_ = nullptr;
  float size_ = 1.f;
};

}  // namespace rift
