#pragma once
// How the HUD writes its numbers: whole numbers rounded half away from zero,
// as a player reads a counter (7.6 energy shows 08, not 07).
#include <string>

namespace rift::hud {

// "0": the nearest whole number.
std::string Whole(float value);
// "00": the nearest whole number, at least two digits.
std::string TwoDigits(float value);
// "0.0": one decimal.
std::string OneDecimal(float value);
// "P0": a fraction as a whole percentage (0.37 -> "37%").
std::string Percent(float fraction);

}  // namespace rift::hud
