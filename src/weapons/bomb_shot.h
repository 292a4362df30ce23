#pragma once
// What a blast keeps of the bomb that made it. The bomb goes back to its
// pool, is cleared and may be fired again while its blast still burns, so
// the blast copies the bomb's damage inputs when it is made and hands this
// copy to the characters it reaches.
#include <string>
#include <string_view>
#include <vector>

#include "characters/i_bullet.h"

namespace rift {

class BulletBase;

class BombShot final : public IBullet {
 public:
  BombShot() { targetTags_.reserve(3); }

  // Copies attack, critical flag, owner, weapon type, slot, bonus fractions,
  // flat damage, targets and flight distance of `bomb` as it is now.
  void CopyFrom(const BulletBase& bomb, float blastSize);
  bool HasTargetTag(std::string_view tag) const;
  const std::vector<std::string>& targetTags() const { return targetTags_; }

  int FinalAtkValue() const override { return finalAtkValue_; }
  float MaxFlyTime() const override { return maxFlyTime_; }
  CharaType OwnerType() const override { return ownerType_; }
  void OwnerType(CharaType owner) override { ownerType_ = owner; }
  rift::WeaponType WeaponType() const override { return weaponType_; }
  void WeaponType(rift::WeaponType type) override { weaponType_ = type; }
  rift::PlayerWeaponType PlayerWeaponType() const override { return playerWeaponType_; }
  void PlayerWeaponType(rift::PlayerWeaponType slot) override { playerWeaponType_ = slot; }
  HitCharaEvent& OnHitChara() override { return onHitChara_; }
  float MW_CloseEnemyAtkUpPct() const override { return closePct_; }
  void MW_CloseEnemyAtkUpPct(float pct) override { closePct_ = pct; }
  float MW_FarEnemyAtkUpPct() const override { return farPct_; }
  void MW_FarEnemyAtkUpPct(float pct) override { farPct_ = pct; }
  float HitDistance() const override { return hitDistance_; }
  void HitDistance(float distance) override { hitDistance_ = distance; }
  // A blast is not aimed.
  void SetDirection(Vector2, int) override {}
  float MainWeaponAtkUp_FuShiEnemy() const override { return fuShiPct_; }
  void MainWeaponAtkUp_FuShiEnemy(float pct) override { fuShiPct_ = pct; }
  float MainWeaponAtkUp_SlowedEnemy() const override { return slowedPct_; }
  void MainWeaponAtkUp_SlowedEnemy(float pct) override { slowedPct_ = pct; }
  bool isCritical() const override { return isCritical_; }
  void isCritical(bool critical) override { isCritical_ = critical; }
  float extraDamage() const override { return extraDamage_; }
  void extraDamage(float amount) override { extraDamage_ = amount; }
  Vector2 HitPos() const override { return hitPos_; }
  void HitPos(Vector2 point) override { hitPos_ = point; }

  // A blast is as big as its diameter, and never changed by a wormhole.
  float MinSize() override { return size_; }
  float MaxSize() override { return size_; }
  bool IsImmunity() const override { return true; }
  void IsImmunity(bool) override {}

 private:
  int finalAtkValue_ = 0;
  float maxFlyTime_ = 0.f;
  CharaType ownerType_ = CharaType::none;
  rift::WeaponType weaponType_ = rift::WeaponType::无;
  rift::PlayerWeaponType playerWeaponType_ = rift::PlayerWeaponType::none;
  HitCharaEvent onHitChara_;
  float closePct_ = 0.f, farPct_ = 0.f, fuShiPct_ = 0.f, slowedPct_ = 0.f;
  float hitDistance_ = 0.f;
  bool isCritical_ = false;
  float extraDamage_ = 0.f;
  Vector2 hitPos_;
  float size_ = 0.f;
  std::vector<std::string> targetTags_;
};

}  // namespace rift
