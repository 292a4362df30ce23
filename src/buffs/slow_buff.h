#pragma once
// A slow: a speed change of minus `slowFraction`. The damage formula counts
// a target as slowed only while it carries one of these.
#include "buffs/move_up_buff.h"

namespace rift {

class SlowBuff : public MoveUPBuff {
 public:
  SlowBuff(CharaBase& target, float slowFraction, float duration) : MoveUPBuff(target, -slowFraction, duration) {}
  const char* TypeName() const override { return "SlowBuff"; }
};

}  // namespace rift
