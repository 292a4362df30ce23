#pragma once
// ShunYi (瞬移) means teleport; JingDu (精度) accuracy. (docs/glossary.md lists every such name.)
//
// Passing a teleport hole: the target aims better by `value` (truncated)
// while it lasts.
#include "buffs/buff_base.h"
#include "characters/chara_base.h"
#include "platform/float_to_int.h"

namespace rift {

class ShunYiJingDuBuff : public BuffBase {
 public:
  ShunYiJingDuBuff(CharaBase& target, float precisionGain, float duration)
      : BuffBase(target, precisionGain, duration, 0.f) {}
  const char* TypeName() const override { return "ShunYiJingDuBuff"; }

  void Execute() override {
    if (CharaBase* t = Target()) t->shunYiBuff_jingDu = TruncToInt(value);
  }
  void RemoveBuff() override {
    if (CharaBase* t = Target()) t->shunYiBuff_jingDu = 0;
  }
};

}  // namespace rift
