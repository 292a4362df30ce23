#pragma once
// The ship's attack bonus for staying unhurt; endless until the ship ends it.
#include <string>

#include "buffs/buff_base.h"
#include "buffs/i_player_buff_target.h"
#include "platform/log.h"

namespace rift {

class NoHurtedATKupBuff : public BuffBase {
 public:
  NoHurtedATKupBuff(CharaBase& target, float bonus, float duration) : BuffBase(target, bonus, duration, 0.f) {}
  const char* TypeName() const override { return "NoHurtedATKupBuff"; }

  void Execute() override {
    IPlayerBuffTarget* p = PlayerTarget();
    Log::Info(std::string("NoHurtedATKupBuff 目标是玩家:") + (p ? "True" : "False"));
    if (p) p->ExtraATKPercent(p->ExtraATKPercent() + value);
  }
  void RemoveBuff() override {
    if (IPlayerBuffTarget* p = PlayerTarget()) p->ExtraATKPercent(p->ExtraATKPercent() - value);
  }
};

}  // namespace rift
