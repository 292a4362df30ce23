#pragma once
// Zones are round: a size is the sprite's width and height and the
// collider's diameter.
namespace rift {

class GameObject;

void SetZoneDiameter(GameObject& zone, float diameter);

}  // namespace rift
