#pragma once
// FuShi (腐蚀) means corrosion. (docs/glossary.md lists every such name.)
//
// Corrosion: `value` damage on every tick. Always runs beside other
// corrosion on the same target, so two riders tick twice as often.
#include "buffs/buff_base.h"
#include "characters/chara_base.h"

namespace rift {

class FuShiBuff : public BuffBase {
 public:
  FuShiBuff(CharaBase& target, float damage, float duration, float tickInterval)
      : BuffBase(target, damage, duration, tickInterval) {
    buffType = BuffType::同类单独处理;
  }
  const char* TypeName() const override { return "FuShiBuff"; }

  void Execute() override {
    if (CharaBase* t = Target()) t->ChangeHP(value);
  }
  void RemoveBuff() override {}
};

}  // namespace rift
