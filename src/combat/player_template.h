#pragma once
// The ship's template kind and how the play scene gets its ship.
//
//   kind  components                                  fields (besides name, kind, active)
//   ship  SpriteRenderer, CircleCollider2D or box,    sprite, collider; basicSpeed, jingDu,
//         Player, PlayerHitFeedback                   size, color, sortingOrder, tag, layer
//
// The ship is tagged "player" and sits on the player collision layer unless
// the template says otherwise; a misspelt field is an error.
#include <string>

namespace rift {

class GameObject;
class TemplateLibrary;
class World;

namespace PlayerTemplates {
inline constexpr const char* kKind = "ship";
inline constexpr const char* kShipTemplate = "ship";

// Registers the builder of the ship kind.
void Register(TemplateLibrary& library);
// Checks every ship template; the first fault is a DataError naming the
// file, the entry and the field.
void Validate(const TemplateLibrary& library);
}  // namespace PlayerTemplates

// Puts the ship into the play scene: the ship from its template at the
// arena's centre, the arena's edge, and the main camera following the ship
// (a camera is made when the scene has none).
GameObject* SpawnPlayerShip(World& world, const TemplateLibrary& library,
                            const std::string& templateName = PlayerTemplates::kShipTemplate);

}  // namespace rift
