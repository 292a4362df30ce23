#pragma once
// FanTan (反弹) means rebound. (docs/glossary.md lists every such name.)
//
// The rebound wormhole's attack value on the ship, while it lasts.
#include "buffs/buff_base.h"
#include "buffs/i_player_buff_target.h"

namespace rift {

class FanTanATKBuff : public BuffBase {
 public:
  FanTanATKBuff(CharaBase& target, float atk, float duration) : BuffBase(target, atk, duration, 0.f) {}
  const char* TypeName() const override { return "FanTanATKBuff"; }

  void Execute() override {
    if (IPlayerBuffTarget* p = PlayerTarget()) p->atkBuff_FanTan(value);
  }
  void RemoveBuff() override {
    if (IPlayerBuffTarget* p = PlayerTarget()) p->atkBuff_FanTan(0.f);
  }
};

}  // namespace rift
