#pragma once
// Attack bonus, as a fraction, earned by a wormhole's first effect.
#include "buffs/buff_base.h"
#include "characters/chara_base.h"

namespace rift {

class WormholeEffectATKUPBuff : public BuffBase {
 public:
  WormholeEffectATKUPBuff(CharaBase& target, float bonus, float duration) : BuffBase(target, bonus, duration, 0.f) {}
  const char* TypeName() const override { return "WormholeEffectATKUPBuff"; }

  void Execute() override {
    if (CharaBase* t = Target()) t->WormholeEffectATKUPBuffvalue += value;
  }
  void RemoveBuff() override {
    if (CharaBase* t = Target()) t->WormholeEffectATKUPBuffvalue -= value;
  }
};

}  // namespace rift
