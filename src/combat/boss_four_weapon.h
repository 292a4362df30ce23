#pragma once
// A boss with four weapons that take turns, one per attack window, and that
// fires denser volleys more often once it is below half its hit points.
#include <array>

#include "combat/boss_base.h"
#include "frame/weapon_kinds.h"

namespace rift {

class EnemyWeapon;

class BossFourWeapon : public BossBase {
 public:
  // The four weapons, by slot, as the weapon table sets them up.
  static constexpr std::array<WeaponType, 4> kWeaponTypes{WeaponType::冷冻炮, WeaponType::速射炮, WeaponType::导弹,
                                                          WeaponType::腐蚀炮};
  static constexpr int kBulletNum = 3;
  static constexpr int kHalfHPBulletNum = 6;
  static constexpr float kRangeFactor = 1.5f;
  static constexpr float kCoolDownFactor = 0.5f;

  std::array<EnemyWeapon*, 4> allweapon{};
  int weaponId = 0;
  bool halfHPflag = false;

  void OnEnemyStateAttackCoolDown() override;
  void HPcheck(int bossHP) override;

 protected:
  void Start() override;
};

}  // namespace rift
