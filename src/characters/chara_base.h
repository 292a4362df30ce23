#pragma once
// Every combatant, the ship as well as every enemy and boss: hit points, a
// move speed, an aim precision and sizes read from its own sprite. Bullets
// find it with GetComponent<CharaBase>() and call ChangeHP(bullet).
//
// Two hit-point books exist side by side: enemies keep `HP`/`HP_Max` here,
// while the ship's and the boss bar's hit points live in the run model and
// change only through HPChangeCmd and its sibling commands.
#include "characters/i_hp.h"
#include "frame/cv_controller.h"
#include "platform/object.h"

namespace rift {

class IBullet;
class SpriteRenderer;

class CharaBase : public CVcontroller, public IHP {
 public:
  // Answered by characters without a sprite, so a wormhole treats them as
  // too big to act on rather than as points.
  static constexpr float kNoSpriteSize = 999.f;

  Handle<SpriteRenderer> spriterenderer;  // the character's own sprite
  int raoDongBuff_jingDu = 0;             // precision change of the deflect-wormhole buff
  int shunYiBuff_jingDu = 0;              // precision change of the teleport-wormhole buff
  float basicSpeed = 2.f;                 // world units per second
  float movespeedExtraPct = 0.f;          // additive fraction: buffs, zones, upgrades
  float WormholeEffectATKUPBuffvalue = 0.f;
  int lastCommonBulletId = 0;             // number of the last ordinary bullet that hit
  float extraHurtPct = 0.f;               // extra damage taken, as a fraction
  int jingDu = 0;                         // base precision; higher is more accurate
  bool isLockHP = false;                  // hits change nothing
  bool isUndead = false;                  // cannot die
  int HP_Max = 0;

  int HP() const { return hp_; }
  void HP(int value) { hp_ = value; }

  // Base speed scaled by the bonus; writing sets the base.
  float Speed() const { return basicSpeed * (1.f + movespeedExtraPct); }
  void Speed(float value) { basicSpeed = value; }
  // The precision weapons are fired with.
  int FinJingDu() const { return jingDu + raoDongBuff_jingDu + shunYiBuff_jingDu; }

  // Larger side of the sprite (looking the sprite up if still unknown), or
  // 999 without one.
  float MaxSize() override;
  bool IsImmunity() const override { return isImmunity_; }
  void IsImmunity(bool immune) override { isImmunity_ = immune; }
  // A random offset inside the sprite's rectangle; zero without a sprite.
  Vector2 GetSpriteRandomPos() override;
  void Heal(int value) override = 0;
  // Smaller side of the sprite, or 999 without one.
  float MinSize() override;
  // Base hit handling plays the hurt sound; derived classes call it first,
  // then apply the damage.
  void ChangeHP(IBullet& ibullet) override;
  // Plays the hurt sound only for amounts above 10.
  void ChangeHP(float value) override;

  // The local point this character fires from: the middle of its sprite's
  // top edge, or (1, 1) with a log line when it has no sprite.
  Vector2 GetlocalFirePos();

  // The damage a bullet deals to a character, before any truncation.
  static float CalDmg(const CharaBase& charaBase, const IBullet& ibullet);

 protected:
  // First frame: finds the sprite. Derived classes that replace it call it first.
  void Start() override;

 private:
  void FindSprite();

  int hp_ = 0;
  bool isImmunity_ = false;
};

}  // namespace rift
