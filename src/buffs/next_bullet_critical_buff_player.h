#pragma once
// One pending critical main-weapon shot for the ship. The ship asks the buff
// system to remove the oldest queued buff when it fires; ending, by that or
// by expiry, takes the oldest entry off the queue.
#include "buffs/buff_base.h"
#include "buffs/i_player_buff_target.h"

namespace rift {

class NextBulletCriticalBuff_Player : public BuffBase {
 public:
  NextBulletCriticalBuff_Player(CharaBase& target, float count, float duration, float tickInterval)
      : BuffBase(target, count, duration, tickInterval) {
    buffType = BuffType::同类单独处理;
  }
  const char* TypeName() const override { return "NextBulletCriticalBuff_Player"; }

  void Execute() override {
    IPlayerBuffTarget* p = PlayerTarget();
    if (!p) return;
    p->MW_NextBulletCriticalNumber().push_back(shared_from_this());
    p->MW_NextBulletCriticalNumberDebug(p->MW_NextBulletCriticalNumberDebug() + 1);
  }
  void RemoveBuff() override {
    IPlayerBuffTarget* p = PlayerTarget();
    if (!p || p->MW_NextBulletCriticalNumber().empty()) return;  // nothing left to take back
    p->MW_NextBulletCriticalNumber().pop_front();
    p->MW_NextBulletCriticalNumberDebug(p->MW_NextBulletCriticalNumberDebug() - 1);
  }
};

}  // namespace rift
