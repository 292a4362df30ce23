#pragma once
// A coin or a heart dropped in the arena. Once the ship comes within 3
// units it flies to the ship at 8 units per second, whatever the distance
// afterwards, and on arrival pays its gold or heals its value, with the coin
// sound, then goes back to its pool. Without a ship it waits where it is.
#include "frame/cv_controller.h"
#include "weapons/i_use_pool.h"

namespace rift {

class GoldCoinOrHeart : public CVcontroller, public IUsePool {
 public:
  static constexpr float movespeed = 8.f;
  static constexpr float kPickDistance = 3.f;    // starts to fly below this
  static constexpr float kArriveDistance = 0.5f;  // pays below this

  bool isHeart = false;  // heals rather than pays
  int value = 1;         // gold paid or hit points healed
  bool isPicked = false;  // flying to the ship; cleared at activation

  ObjectPool* Pool() const override { return pool_; }
  void Pool(ObjectPool* pool) override { pool_ = pool; }

 protected:
  void OnEnable() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void PayOut();

  ObjectPool* pool_ = nullptr;
};

}  // namespace rift
