#pragma once
// An enemy whose hit points are mirrored in the run model for the HUD's boss
// bar. Every hit lowers both its own hit points and the bar's.
#include <string>

#include "combat/enemy_base.h"

namespace rift {

class BossBase : public EnemyBase {
 public:
  std::string bossname;

  bool IsBoss() const override { return true; }
  // Hears every change of the bar's hit points.
  virtual void HPcheck(int bossHP) = 0;

  void ChangeHP(IBullet& ibullet) override;
  void ChangeHP(float value) override;

 protected:
  // First frame: the base set-up, then the bar's handler.
  void Start() override;
};

}  // namespace rift
