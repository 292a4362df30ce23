/*
 * Sets up what the concrete buffs share: an end time and a list of tick times, both fixed in game
 * time at construction, so a buff starts ageing when it is made and not when it is added. The buff
 * system later reads and moves these values, and uses Equals to decide whether a new buff
 * refreshes a running one.
 */
#include "buffs/buff_base.h"

#include <cmath>
#include <typeinfo>

#include "buffs/i_player_buff_target.h"
#include "characters/chara_base.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/portable.h"
#include "platform/time.h"

namespace rift {

BuffBase::BuffBase(CharaBase& target, float strength, float duration, float tickInterval)
    : charaBase(&target), value(strength), interval(tickInterval), time(duration) {
  const float now = Time::time();
  // An infinite duration gives an infinite end time, which the clock never passes.
  deadTime_ = now + duration;
  if (interval <= 0.f) return;
  if (!std::isfinite(duration)) {
    // Endless ticking would never finish enqueueing; such a buff gets no ticks.
    Log::Error("buff: a ticking buff needs a finite duration; this one gets no ticks");
    return;
  }
  // Counts the whole intervals that fit: 2.5 seconds every 1 second gives 2 ticks, and a duration
  // shorter than the interval gives none.
  int ticks = 0;
  while (static_cast<float>(ticks + 1) <= duration / interval) ++ticks;
  allIntervals_.reserve(static_cast<std::size_t>(ticks));
  // Each time is worked out from the start rather than from the previous tick, so rounding errors
  // do not add up.
  for (int k = 1; k <= ticks; ++k) allIntervals_.push_back(now + static_cast<float>(k) * interval);
}

// Null both when the target is gone and when it is not the ship, so callers need a single check.
IPlayerBuffTarget* BuffBase::PlayerTarget() const { return dynamic_cast<IPlayerBuffTarget*>(charaBase.get()); }

bool BuffBase::Equals(const IBuff& other) const {
  const auto* buff = dynamic_cast<const BuffBase*>(&other);
  if (!buff) return this == &other;
  // The end time is left out on purpose: a buff applied again later must still equal the running
  // one. The floats are compared exactly.
  return typeid(*this) == typeid(*buff) && time == buff->time && interval == buff->interval && value == buff->value;
}

std::string BuffBase::ToString() const {
  const CharaBase* target = charaBase.get();
  const std::string targetName = target ? target->name() : "null";
  return std::string("name:") + TypeName() + ",目标:" + targetName + ",值:" + FormatBuffNumber(value) + ",时长" +
         FormatBuffNumber(time) + ",间隔" + FormatBuffNumber(interval) + " ";
}

std::string FormatBuffNumber(float v) {
  std::string text;
  AppendBuffNumber(text, v);
  return text;
}

// Appends to the caller's string, so a kept buffer can be reused; infinities and NaN get fixed
// words before the digit conversion.
void AppendBuffNumber(std::string& out, float v) {
  if (std::isinf(v)) {
    out.append(v > 0.f ? "Infinity" : "-Infinity");
  } else if (std::isnan(v)) {
    out.append("NaN");
  } else {
    char text[32];
    out.append(text, ShortestFloatChars(text, text + sizeof text, v));
  }
}

}  // namespace rift
