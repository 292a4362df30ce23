/*
 * Sizes a zone's sprite and circle together, skipping whichever is absent: a diameter of 3 gives a
 * radius of 1.5.
 */
#include "weapons/zone_shape.h"

#include "platform/game_object.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace rift {

void SetZoneDiameter(GameObject& zone, float diameter) {
  if (auto* sprite = zone.GetComponent<SpriteRenderer>()) sprite->size({diameter, diameter});
  if (auto* circle = zone.GetComponent<CircleCollider2D>()) circle->radius(diameter / 2.f);
}

}  // namespace rift
