#pragma once
// FanHuan (返还) means give back, refund. (docs/glossary.md lists every such name.)
//
// Gives back part of the wormhole weapon's cool-down: `value` of the full
// cool-down comes off what remains. A result below 0 becomes 0.01 rather
// than 0, because the count-down only runs while time remains and must
// still reach 0 itself to report the slot ready.
#include "platform/architecture.h"

namespace rift {

class FanHuanWormHoleCD : public AbstractCommand {
 public:
  explicit FanHuanWormHoleCD(float fraction) : value(fraction) {}
  float value;

 protected:
  void OnExecute() override;
};

}  // namespace rift
