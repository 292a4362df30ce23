#pragma once
// The bullet contract: what the damage formula, characters and wormholes read
// of a bullet. Properties are a getter and a setter of the same name.
#include "characters/chara_type.h"
#include "characters/i_wormhole_effectable.h"
#include "frame/weapon_kinds.h"
#include "platform/event.h"
#include "platform/math.h"

namespace rift {

class CharaBase;

class IBullet : public IWormholeEffectable {
 public:
  // Handlers run once for each character the bullet strikes, before damage.
  using HitCharaEvent = Event<CharaBase*>;

  virtual int FinalAtkValue() const = 0;
  virtual float MaxFlyTime() const = 0;
  virtual CharaType OwnerType() const = 0;
  virtual void OwnerType(CharaType owner) = 0;
  virtual rift::WeaponType WeaponType() const = 0;
  virtual void WeaponType(rift::WeaponType type) = 0;
  virtual rift::PlayerWeaponType PlayerWeaponType() const = 0;
  virtual void PlayerWeaponType(rift::PlayerWeaponType slot) = 0;
  virtual HitCharaEvent& OnHitChara() = 0;
  virtual float MW_CloseEnemyAtkUpPct() const = 0;
  virtual void MW_CloseEnemyAtkUpPct(float pct) = 0;
  virtual float MW_FarEnemyAtkUpPct() const = 0;
  virtual void MW_FarEnemyAtkUpPct(float pct) = 0;
  virtual float HitDistance() const = 0;
  virtual void HitDistance(float distance) = 0;
  virtual void SetDirection(Vector2 targetDir, int totalJingDu) = 0;
  virtual float MainWeaponAtkUp_FuShiEnemy() const = 0;
  virtual void MainWeaponAtkUp_FuShiEnemy(float pct) = 0;
  virtual float MainWeaponAtkUp_SlowedEnemy() const = 0;
  virtual void MainWeaponAtkUp_SlowedEnemy(float pct) = 0;
  virtual bool isCritical() const = 0;
  virtual void isCritical(bool critical) = 0;
  virtual float extraDamage() const = 0;
  virtual void extraDamage(float amount) = 0;
  virtual Vector2 HitPos() const = 0;
  virtual void HitPos(Vector2 point) = 0;
};

}  // namespace rift
