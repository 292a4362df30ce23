#pragma once
// Easing curves: t in [0, 1] to progress in [0, 1] (OutBack overshoots).

namespace rift {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, OutCubic, OutBack };

float Evaluate(Ease ease, float t);

}  // namespace rift
