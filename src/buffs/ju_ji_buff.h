#pragma once
// JuJi (狙击) means sniper. (docs/glossary.md lists every such name.)
//
// Marked by a sniper: the target takes `value` more damage, as a fraction.
#include "buffs/buff_base.h"
#include "characters/chara_base.h"

namespace rift {

class JuJiBuff : public BuffBase {
 public:
  JuJiBuff(CharaBase& target, float extraHurt, float duration) : BuffBase(target, extraHurt, duration, 0.f) {}
  const char* TypeName() const override { return "JuJiBuff"; }

  // Added and taken away rather than set and taken away: two marks of
  // different strength then end at the target's own value instead of below it.
  void Execute() override {
    if (CharaBase* t = Target()) t->extraHurtPct += value;
  }
  void RemoveBuff() override {
    if (CharaBase* t = Target()) t->extraHurtPct -= value;
  }
};

}  // namespace rift
