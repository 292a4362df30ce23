#pragma once
// Cheaper main-weapon shots for the ship while it stands still; endless
// until the ship ends it.
#include "buffs/buff_base.h"
#include "buffs/i_player_buff_target.h"

namespace rift {

class NoMoveEPdownBuff : public BuffBase {
 public:
  NoMoveEPdownBuff(CharaBase& target, float reduction, float duration) : BuffBase(target, reduction, duration, 0.f) {}
  const char* TypeName() const override { return "NoMoveEPdownBuff"; }

  void Execute() override {
    if (IPlayerBuffTarget* p = PlayerTarget()) p->PlayerEpDownPercent(p->PlayerEpDownPercent() + value);
  }
  void RemoveBuff() override {
    if (IPlayerBuffTarget* p = PlayerTarget()) p->PlayerEpDownPercent(p->PlayerEpDownPercent() - value);
  }
};

}  // namespace rift
