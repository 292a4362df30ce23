#pragma once
// The ordinary bullet: flies straight or weaves along a sine, earns a bonus
// for a hit that follows the previous one on the same target and for a
// close hit, or, as a sniper bullet, marks what it hits.
#include "platform/math.h"
#include "weapons/bullet_base.h"

namespace rift {

class CommonBullet : public BulletBase {
 public:
  // Size of the numbering cycle of the weapons that number their bullets.
  static constexpr int ORDERID_MAX = 100;
  // A strike within this distance of the launch point counts as close.
  static constexpr float kCloseRange = 2.f;
  // The sine path weaves this far either side of the straight line, one
  // full wave every 360 / kWaveDegreesPerSecond seconds of flight.
  static constexpr float kWaveAmplitude = 0.1f;
  static constexpr float kWaveDegreesPerSecond = 720.f;
  // How long a sniper's mark lasts.
  static constexpr float kJuJiSeconds = 5.f;

  float lianXuAtkUpPct = 0.f;     // bonus for a consecutive hit (rapid-fire cannon)
  int orderID = 0;                // number in the firing weapon's cycle, 0..99
  float juJibuffvalue = 0.f;      // strength of the sniper mark (template)
  bool isJuJi = false;            // sniper bullet (template)
  float extra2CloseEnemy = 0.f;   // bonus for a close hit (scatter cannon)

  // Forgets what the last weapon wrote: numbering, bonuses and tint go back
  // to a plain bullet of this template. Weapons call it on every volley.
  virtual void ClearWeaponMarks();
  // Colours the sprite for the firing weapon's type.
  void Tint(Color colour);

 protected:
  void Awake() override;
  // After the base activation the hit handlers start over with the
  // consecutive-hit one, or the sniper mark for a sniper bullet.
  void OnEnable() override;
  void Move() override;
  void BeforeReduceHP() override;

 private:
  void LianXuHit(CharaBase& target);
  void JuJiHit(CharaBase& target);

  Color templateColour_ = Color::white();
  // The sprite weapons tint, found when the object first wakes: a weapon
  // colours a fresh bullet before the base learns its sprite on its first
  // frame.
  SpriteRenderer* tinted_ = nullptr;
};

}  // namespace rift
