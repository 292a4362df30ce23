#pragma once
// A weapon on a character's object (the ship or an enemy). It is set up once
// from a weapon-table row (WeaponSystem::InitWeapon) and then turns each
// trigger into a volley: bullets from the pool of its bullet type, placed
// and aimed by its fire mode, activated, given speed and life, marked with
// its weapon type's extras, with the firing sound.
//
// Accuracy: each bullet's heading strays by WeaponSystem::GetJingduAngle of
// the weapon's own accuracy plus the shooter's accuracy (which is a
// modifier around 0: buffs raise or lower it). A sum of 100 or more aims
// every fire mode exactly.
#include <string>
#include <vector>

#include "frame/cv_controller.h"
#include "frame/weapon_kinds.h"
#include "weapons/fire_layout.h"
#include "weapons/i_weapon.h"

namespace rift {

class BulletBase;
class CommonBullet;

class WeaponBase : public CVcontroller, public IWeapon {
 public:
  using FireMode = rift::FireMode;

  // Bonuses the extras write into the bullets of these weapon types.
  static constexpr float extra2FarEnemy = 0.3f;    // 远程炮, at 4 units or more
  static constexpr float extra2CloseEnemy = 0.3f;  // 散射炮, within 2 units
  static constexpr float lianXuAtkUpPct = 0.3f;    // 速射炮, consecutive hits
  // Size of the rapid-fire cannon's numbering cycle.
  static constexpr int kOrderIdCycle = 100;

  // Never checks the cool-down: the shooter does. A weapon whose cool-down
  // is still 0 takes its default one, or 1 s when that is 0 too.
  const std::vector<BulletBase*>& Fire(int charaJingDu, Vector2 direction, Vector2 localBirthPoint,
                                       float jianGe) override;

  // The attack factor the shooter multiplies by the character's attack.
  float BulletATK() const { return basicAtk + extraAtk; }

  const std::string& weaponName() const { return weaponName_; }
  void weaponName(std::string name) { weaponName_ = std::move(name); }
  float BltSpeedScale() const { return bltSpeedScale_; }
  void BltSpeedScale(float scale) { bltSpeedScale_ = scale; }
  float BltTimeScale() const { return bltTimeScale_; }
  void BltTimeScale(float scale) { bltTimeScale_ = scale; }

  std::string des;                                        // description, for screens
  float basicAtk = 0.f;                                   // table factor / 100
  float extraAtk = 0.f;                                   // authored extra factor
  float m_defaultCD = 0.f;                                // seconds, from the table
  int EPcost = 0;                                         // energy per shot (the ship pays it)
  WeaponType weaponType = WeaponType::无;
  BulletType bulletType = BulletType::普通弹;             // the pool the bullets come from
  PlayerWeaponType m_PlayerWeaponType = PlayerWeaponType::none;
  int m_BulletOrderId = 0;                                // rapid-fire numbering, 0..99
  int jingDu = 100;                                       // accuracy: 80, 90 or 100 from the table
  int m_bulletNum = 1;                                    // bullets per volley
  float m_curCDtime = 0.f;                                // current cool-down, read by shooters
  FireMode m_aimMode = FireMode::随机并行;
  float weaponLastUseTime = 0.f;                          // game time of the last volley
  float range = 0.f;                                      // flight distance at base speed

 // Sizes the reused volley buffers for `bullets`, so that a weapon's first
  // shot allocates nothing either (set-up calls it with the row's count).
  void ReserveVolley(std::size_t bullets);

 protected:
  // The ship-only extras (power and wormhole-energy cannons) apply to
  // exactly this class, not to enemy weapons of the same type.
  bool IsExactlyPlayerWeapon() const;
  static bool DressesForSide(BulletType type);

 private:
  void PlaceVolley(int charaJingDu, Vector2 direction, Vector2 localBirthPoint, float jianGe);
  void Launch(BulletBase& bullet) const;
  void PlayFireSound() const;
  // True when it tinted the bullet with its cannon's colour.
  bool ApplyExtras(BulletBase& bullet);
  // Marks of an earlier weapon (numbering, distance bonuses, tint) would
  // otherwise ride along on a pooled bullet: every volley starts clean.
  void ClearKindMarks(BulletBase& bullet) const;

  std::string weaponName_;
  float bltSpeedScale_ = 1.f;
  float bltTimeScale_ = 1.f;
  // Reused from volley to volley, so firing allocates nothing once the
  // largest volley has been seen.
  std::vector<BulletBase*> fired_;
  std::vector<VolleySlot> slots_;
  std::vector<float> randomFractions_;
};

}  // namespace rift
