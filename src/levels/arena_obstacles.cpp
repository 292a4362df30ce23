/*
 * Spawns the obstacle template once for each fixed place, all under one parent object, and hands
 * back the obstacle components found.
 */
#include "levels/arena_obstacles.h"

#include "platform/game_object.h"
#include "platform/template.h"
#include "platform/world.h"
#include "weapons/zhang_ai_wu.h"

namespace rift {

std::vector<ZhangAiWu*> PlaceObstacles(World& world, const TemplateLibrary& library, const std::string& templateName) {
  const Template& t = library.Get(templateName);
  std::vector<ZhangAiWu*> placed;
  GameObject* parent = world.CreateGameObject("Obstacles");
  for (const ObstaclePlace& place : kArenaObstacles) {
    GameObject* go = Instantiate(world, t, parent->transform());
    go->transform()->position(place.position);
    go->transform()->eulerZ(place.angle);
    // A copy without the component still stands in the scene, so the result can be shorter than
    // the place table.
    if (auto* obstacle = go->GetComponent<ZhangAiWu>()) placed.push_back(obstacle);
  }
  return placed;
}

}  // namespace rift
