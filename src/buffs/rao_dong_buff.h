#pragma once
// RaoDong (扰动) means deflect, the wormhole kind that bends bullets. (docs/glossary.md lists every such name.)
//
// Deflect-wormhole disturbance: the target aims worse by `value` (truncated)
// while it lasts.
#include "buffs/buff_base.h"
#include "characters/chara_base.h"
#include "platform/float_to_int.h"

namespace rift {

class RaoDongBuff : public BuffBase {
 public:
  RaoDongBuff(CharaBase& target, float precisionLoss, float duration) : BuffBase(target, precisionLoss, duration, 0.f) {}
  const char* TypeName() const override { return "RaoDongBuff"; }

  void Execute() override {
    if (CharaBase* t = Target()) t->raoDongBuff_jingDu = TruncToInt(-value);
  }
  void RemoveBuff() override {
    if (CharaBase* t = Target()) t->raoDongBuff_jingDu = 0;
  }
};

}  // namespace rift
