/*
 * Passes pulses, with strength capped at 1, to one program-wide device function, and counts them
 * even when none is set.
 */
#include "platform/haptics.h"

#include <algorithm>

namespace rift {
namespace {
struct Held {
  std::function<void(float, int)> device;
  long sent = 0;
};
Held& held() {
  static Held h;
  return h;
}
}  // namespace

void Haptics::Use(std::function<void(float, int)> device) { held().device = std::move(device); }

void Haptics::Pulse(float strength, int milliseconds) {
  // Negated so that a NaN strength is dropped too.
  if (!(strength > 0.f) || milliseconds <= 0) return;
  ++held().sent;
  if (held().device) held().device(std::min(strength, 1.f), milliseconds);
}

long Haptics::sent() { return held().sent; }

}  // namespace rift
