#pragma once
// The ship's own values that the ship-only buffs change (attack bonus,
// energy-cost reduction, queued critical shots, the rebound attack value).
// The ship implements it; on any other character those buffs change nothing.
#include <deque>
#include <memory>

namespace rift {

class IBuff;

class IPlayerBuffTarget {
 public:
  using CriticalQueue = std::deque<std::shared_ptr<IBuff>>;

  virtual ~IPlayerBuffTarget() = default;
  // Total extra attack fraction; setting it recomputes the ship's attack.
  virtual float ExtraATKPercent() const = 0;
  virtual void ExtraATKPercent(float total) = 0;
  // Reduction of the main weapon's energy cost, as a fraction.
  virtual float PlayerEpDownPercent() const = 0;
  virtual void PlayerEpDownPercent(float fraction) = 0;
  // Pending critical main-weapon shots, oldest first, and their counter.
  virtual CriticalQueue& MW_NextBulletCriticalNumber() = 0;
  virtual int MW_NextBulletCriticalNumberDebug() const = 0;
  virtual void MW_NextBulletCriticalNumberDebug(int count) = 0;
  virtual float atkBuff_FanTan() const = 0;
  virtual void atkBuff_FanTan(float value) = 0;
};

}  // namespace rift
