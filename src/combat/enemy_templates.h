#pragma once
// The template kind "enemy", built by code from assets/templates/*.json:
//
//   field                  meaning
//   class                  EnemyBase, ShooterEnemy, HealerEnemy or BossFourWeapon
//   难度                   低, 中, 高 or boss (base hit points, attack and gold)
//   weaponType             the weapon-table type of the enemy's weapon, 无 for none
//   sprite, collider       look and hit shape (size, color, sortingOrder as usual)
//   atkRange               distance within which it stops and attacks
//   basicSpeed             chase speed (default 2)
//   JianGe                 spacing of the weapon's parallel bullets (default 0.5)
//   AttackStateDuration,   attack and cool-down windows in seconds (2 and 4)
//   ColddownStateDuration
//   bossname               a boss's name (bosses only)
//   spin                   degrees per second a HealerEnemy turns on its own
//   and, to tune the weapon after its table row: bulletNum, fireMode,
//   weaponCD (seconds between volleys), weaponRange, extraAtk (attack factor
//   added to the row's), bulletSpeedScale.
//
// Enemy templates are inactive: an enemy appears when its warning ends. The
// tag is "enemy" and the layer the enemy layer unless authored. Fields not
// listed are errors, so a misspelt field never goes unnoticed.
#include <filesystem>

namespace rift {

class TemplateLibrary;
struct LevelConfigInfos;
struct WeaponConfigFile;

namespace EnemyTemplates {
// Registers the builder; the weapon table must outlive the library.
void Register(TemplateLibrary& library, const WeaponConfigFile& weapons);
// Checks every enemy template, and that every difficulty the level table
// names has at least one; the first fault is a DataError naming the file,
// the entry and the field (or the level and wave).
void Validate(const TemplateLibrary& library, const WeaponConfigFile& weapons, const LevelConfigInfos& levels);
}  // namespace EnemyTemplates

}  // namespace rift
