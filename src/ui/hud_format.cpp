/*
 * Turns the HUD's floats into short strings. One rounding helper serves all the formats, so they
 * agree on halves and on non-finite input.
 */
#include "ui/hud_format.h"

#include <cmath>
#include <cstdio>

namespace rift::hud {
namespace {
// Rounded half away from zero; anything not finite reads 0.
long Nearest(double v) { return std::isfinite(v) ? std::lround(v) : 0L; }
}  // namespace

std::string Whole(float value) { return std::to_string(Nearest(value)); }

std::string TwoDigits(float value) {
  const long n = Nearest(value);
  char text[32];
  std::snprintf(text, sizeof text, n < 0 ? "-%02ld" : "%02ld", n < 0 ? -n : n);
  return text;
}

std::string OneDecimal(float value) {
  // Scaling before rounding lets a carry reach the whole part: 1.96 gives 20 tenths, so "2.0".
  const long tenths = Nearest(static_cast<double>(value) * 10.0);
  const long whole = std::labs(tenths) / 10, tenth = std::labs(tenths) % 10;
  char text[32];
  std::snprintf(text, sizeof text, "%s%ld.%ld", tenths < 0 ? "-" : "", whole, tenth);
  return text;
}

std::string Percent(float fraction) { return Whole(fraction * 100.f) + "%"; }

}  // namespace rift::hud
