#pragma once
// The template kinds of bullets, zones, pickups and effects, built by code
// from assets/templates/*.json:
//
//   kind         component         fields (besides name, kind, active)
//   bullet       bullet class      bulletType, basicMoveSpeed, basicMaxFlytime, size, collider,
//                                  sprite; danDaoType; the kind's own values (isJuJi, ...)
//   zone         BombZone or       zoneName (炸弹, 加速), sprite; diameter
//                SpeedUpZone
//   pickup       GoldCoinOrHeart   isHeart, value, sprite
//   hit_effect   HitEft            sprite
//   damage_text  DamageText        fontSize, color
//   warning      DiRenJingShi      sprite (drawn 1 x 1: it is scaled to the enemy's size)
//   obstacle     ZhangAiWu         sprite, collider
//
// Every kind also takes: size [w, h] (the sprite's natural size otherwise),
// color, sortingOrder, tag and layer (each kind has its own default).
// Fields not listed are errors, so a misspelt field never goes unnoticed.
#include <filesystem>

namespace rift {

class TemplateLibrary;

namespace WeaponTemplates {
// Registers the builders of the kinds above.
void Register(TemplateLibrary& library);
// Checks every template of those kinds; the first fault is a DataError
// naming the file, the entry and the field.
void Validate(const TemplateLibrary& library);
// Register, load `folder`, validate.
void Load(TemplateLibrary& library, const std::filesystem::path& folder);
}  // namespace WeaponTemplates

}  // namespace rift
