#pragma once
// A short message over a screen that rises a little, fades and goes: what a
// press gained ("+10 ◆") or why it was refused. It runs on unscaled time, so
// it also plays over a paused game, and goes with its parent.
#include <string>

#include "platform/math.h"
#include "platform/ui/graphic.h"

namespace rift {

class Text;
class Transform;

// Shows `text` centred at `at` (anchored to the parent's centre).
Text* ShowToast(Transform* parent, const std::string& text, Vector2 at, float fontSize, Color color,
                float seconds = 1.6f);

}  // namespace rift
