#pragma once
// A timed effect on a character, as the buff system runs it: applied (or one
// tick applied) by Execute, undone by RemoveBuff, ended once game time passes
// DeadTime.
#include <optional>
#include <string>

#include "buffs/tick_queue.h"

namespace rift {

class IBuff {
 public:
  using TickQueue = rift::TickQueue;  // tick times, earliest first

  virtual ~IBuff() = default;
  // Optional identity; two absent ids are equal.
  virtual const std::optional<std::string>& id() const = 0;
  virtual void RemoveBuff() = 0;
  virtual void Execute() = 0;
  // Game time in seconds after which the buff ends.
  virtual float DeadTime() const = 0;
  virtual void DeadTime(float time) = 0;
  virtual TickQueue& allIntervals() = 0;
  virtual void allIntervals(TickQueue ticks) = 0;
};

}  // namespace rift
