#pragma once
// Where the play scene's obstacles stand: a fixed ring of slabs around the
// arena's middle, clear of the ship's starting point, so spawn points and
// bullets meet them in the same places every run (each slab still picks its
// own size and turns on its own).
#include <array>
#include <string>
#include <vector>

#include "platform/math.h"

namespace rift {

class TemplateLibrary;
class World;
class ZhangAiWu;

struct ObstaclePlace {
  Vector2 position;
  float angle;  // starting turn, degrees
};

inline constexpr std::array<ObstaclePlace, 8> kArenaObstacles{{
    {{-8.f, 7.f}, 30.f},
    {{8.5f, 8.f}, -40.f},
    {{-9.f, -6.5f}, 75.f},
    {{7.5f, -8.f}, 10.f},
    {{0.5f, 12.f}, 90.f},
    {{12.f, 0.5f}, 0.f},
    {{-12.5f, 1.f}, -60.f},
    {{1.5f, -12.f}, 45.f},
}};

// Places one obstacle from template `templateName` at each arena place.
std::vector<ZhangAiWu*> PlaceObstacles(World& world, const TemplateLibrary& library,
                                       const std::string& templateName = "obstacle");

}  // namespace rift
