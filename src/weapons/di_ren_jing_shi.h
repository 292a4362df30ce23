#pragma once
// DiRenJingShi (敌人警示) means enemy warning. (docs/glossary.md lists every such name.)
//
// The marker that announces an enemy: it grows from nothing to the enemy's
// size over 3 s, then fires onFinishAniOnce (the pool manager's handler
// activates the enemy) and goes back to its pool. Going back forgets every
// handler, so a reused marker never releases an earlier enemy.
#include "platform/component.h"
#include "platform/event.h"
#include "weapons/i_use_pool.h"

namespace rift {

class DiRenJingShi : public Component, public IUsePool {
 public:
  using FinishAniEvent = Event<>;

  // Seconds from appearance to the enemy's arrival.
  static constexpr float Time = 3.f;

  FinishAniEvent onFinishAniOnce;

  // Final uniform scale; the pool manager sets the enemy's larger side.
  // A marker with MaxSize <= 0 neither grows nor ends.
  float MaxSize() const { return maxSize_; }
  void MaxSize(float size) { maxSize_ = size; }

  ObjectPool* Pool() const override { return pool_; }
  void Pool(ObjectPool* pool) override { pool_ = pool; }

  // Ends the warning: fires the event once, then deactivates.
  void Finishi();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  ObjectPool* pool_ = nullptr;
  float maxSize_ = 0.f;
};

}  // namespace rift
