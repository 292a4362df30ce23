#pragma once
// Shared state of every buff: its target, strength, duration and tick times.
// Concrete buffs fix what `value` means and implement Execute and RemoveBuff
// as one change to the target and its undo.
#include <memory>
#include <string>

#include "buffs/i_buff.h"
#include "platform/object.h"

namespace rift {

class CharaBase;
class IPlayerBuffTarget;

class BuffBase : public IBuff, public std::enable_shared_from_this<BuffBase> {
 public:
  // Whether an equal buff of the same kind refreshes the running one or
  // runs beside it.
  enum class BuffType : int { 同类延长时间 = 0, 同类单独处理 = 1 };

  BuffType buffType = BuffType::同类延长时间;
  Handle<CharaBase> charaBase;  // the target
  float value;                  // strength; meaning per kind
  float interval;               // seconds between ticks; 0 = no ticks
  float time;                   // duration in seconds, as constructed

  const std::optional<std::string>& id() const override { return id_; }
  void id(std::optional<std::string> identity) { id_ = std::move(identity); }
  float DeadTime() const override { return deadTime_; }
  void DeadTime(float t) override { deadTime_ = t; }
  TickQueue& allIntervals() override { return allIntervals_; }
  void allIntervals(TickQueue ticks) override { allIntervals_ = std::move(ticks); }

  // Same concrete kind with equal duration, interval and value (target and
  // id aside); a non-buff compares by identity.
  bool Equals(const IBuff& other) const;
  // "name:{kind},目标:{target},值:{value},时长{time},间隔{interval} "
  std::string ToString() const;
  // The concrete kind's name, as logs show it.
  virtual const char* TypeName() const = 0;

 protected:
  // Ends `duration` seconds of game time from now; with an interval, ticks
  // once per whole interval within the duration (2 s every 1 s: at +1 and +2).
  BuffBase(CharaBase& target, float strength, float duration, float tickInterval);

  // The target while it exists.
  CharaBase* Target() const { return charaBase.get(); }
  // The target when it is the ship; the ship-only buffs act on nothing else.
  IPlayerBuffTarget* PlayerTarget() const;

 private:
  std::optional<std::string> id_;
  float deadTime_ = 0.f;
  TickQueue allIntervals_;
};

// Shortest text that reads back as the same float ("0.3", "5", "-0.7").
std::string FormatBuffNumber(float v);
void AppendBuffNumber(std::string& out, float v);

}  // namespace rift
