#pragma once
// The arena: a square of side 30 centred on the origin. The ship never
// leaves it; each coordinate is held inside on its own, so pushing against
// an edge still lets the ship slide along it.
#include "platform/math.h"

namespace rift {

inline constexpr float kArenaHalfSize = 15.f;

inline Vector2 ClampToArena(Vector2 p) {
  return {Mathf::Clamp(p.x, -kArenaHalfSize, kArenaHalfSize), Mathf::Clamp(p.y, -kArenaHalfSize, kArenaHalfSize)};
}

}  // namespace rift
