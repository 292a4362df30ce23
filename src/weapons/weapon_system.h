#pragma once
// Setting weapons up from their table rows, and the accuracy scatter.
#include "frame/tables/weapon_table.h"
#include "weapons/jing_du.h"

namespace rift {

class WeaponBase;

class WeaponSystem {
 public:
  static constexpr float MaxJingDu = rift::MaxJingDu;
  // Widest scatter, degrees either way, at accuracy 0.
  static constexpr float MaxAngle = rift::MaxAngle;

  // Copies a row into `weapon` and returns it; a null row leaves it as it
  // was. The cool-down is the row's player cool-down on an object tagged
  // "player" and its enemy cool-down anywhere else. Attack extras, scales,
  // name and description are the weapon's own and stay.
  static WeaponBase& InitWeapon(WeaponBase& weapon, const WeaponConfigInfo* info);

  // A random scatter angle, uniform in ±MaxAngle × (100 − jingDu) / 100, with
  // jingDu clamped to [0, MaxJingDu]: 100 aims true, 80 strays up to 6°.
  static float GetJingduAngle(int jingDu) { return rift::GetJingduAngle(jingDu); }

  // The accuracy of a table level (低 80, 中 90, 高 100), or -1 for a value
  // outside the three.
  static int JingDuOf(WeaponConfigInfo::精度 level);
};

}  // namespace rift
