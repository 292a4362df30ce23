#pragma once
// A named attack bonus for the ship whose stacking rule the caller chooses.
#include "buffs/buff_base.h"
#include "buffs/i_player_buff_target.h"

namespace rift {

class CustomATKupBuff : public BuffBase {
 public:
  CustomATKupBuff(std::optional<std::string> identity, BuffType kind, CharaBase& player, float bonus, float duration)
      : BuffBase(player, bonus, duration, 0.f) {
    id(std::move(identity));
    buffType = kind;
  }
  const char* TypeName() const override { return "CustomATKupBuff"; }

  void Execute() override {
    if (IPlayerBuffTarget* p = PlayerTarget()) p->ExtraATKPercent(p->ExtraATKPercent() + value);
  }
  void RemoveBuff() override {
    if (IPlayerBuffTarget* p = PlayerTarget()) p->ExtraATKPercent(p->ExtraATKPercent() - value);
  }
};

}  // namespace rift
