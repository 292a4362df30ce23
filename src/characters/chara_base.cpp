/*
 * Reads a combatant's sizes and firing point from its sprite, plays hurt sounds and works out
 * bullet damage. Start caches the sprite handle that the size and position methods share, and only
 * MaxSize retries the lookup when that handle is empty. Neither ChangeHP overload here touches hit
 * points, and CalDmg just computes a number from the bullet, the target's extraHurtPct and the
 * status probe.
 */
#include "characters/chara_base.h"

#include <algorithm>

#include "characters/chara_status.h"
#include "platform/float_to_int.h"
#include "characters/i_bullet.h"
#include "frame/audio_mgr.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render/sprite_renderer.h"

namespace rift {
namespace {

// Hits of this size or less are chip damage and stay silent.
constexpr float kHurtSoundThreshold = 10.f;

void PlayHurtSound() {
  if (AudioMgr* audio = AudioMgr::instance.get()) audio->PlayHurt();
}

}  // namespace

// The function-local static is built on first call, so the probe can be filled in whatever the
// construction order of globals.
CharaStatusProbe& CharaStatus() {
  static CharaStatusProbe probe;
  return probe;
}

void CharaBase::Start() { FindSprite(); }

void CharaBase::FindSprite() { spriterenderer = gameObject()->GetComponent<SpriteRenderer>(); }

float CharaBase::MaxSize() {
  if (!spriterenderer) FindSprite();
  const SpriteRenderer* sprite = spriterenderer.get();
  if (!sprite) return kNoSpriteSize;
  return std::max(sprite->size().x, sprite->size().y);
}

float CharaBase::MinSize() {
  const SpriteRenderer* sprite = spriterenderer.get();
  if (!sprite) return kNoSpriteSize;
  return std::min(sprite->size().x, sprite->size().y);
}

Vector2 CharaBase::GetSpriteRandomPos() {
  const SpriteRenderer* sprite = spriterenderer.get();
  if (!sprite) return Vector2::zero();
  const Vector2 half = sprite->size() * 0.5f;
  const float x = Random::Range(-half.x, half.x);
  const float y = Random::Range(-half.y, half.y);
  return {x, y};
}

Vector2 CharaBase::GetlocalFirePos() {
  if (const SpriteRenderer* sprite = spriterenderer.get()) return {0.f, sprite->size().y * 0.5f};
  Log::Info("无贴图,开火位置默认");
  return {1.f, 1.f};
}

void CharaBase::ChangeHP(IBullet& ibullet) { PlayHurtSound(); }

void CharaBase::ChangeHP(float value) {
  // Exactly 10 stays silent, and so does a heal, being negative.
  if (value > kHurtSoundThreshold) PlayHurtSound();
}

float CharaBase::CalDmg(const CharaBase& charaBase, const IBullet& ibullet) {
  // Extra hurt and the critical factor come before truncation; the distance
  // and buff bonuses after it, and the result stays fractional for the
  // caller to truncate.
  const int atk = ibullet.FinalAtkValue();
  const float critical = ibullet.isCritical() ? 2.f : 1.f;
  // With attack 15, extraHurtPct 0.25 and a critical, 1.25 * 15 * 2 = 37.5 is cut to 37; a close
  // bonus of 0.5 then gives 55.5.
  const int base = TruncToInt((1.f + charaBase.extraHurtPct) * static_cast<float>(atk) * critical);
  float dmg = static_cast<float>(base);

  if (ibullet.PlayerWeaponType() == PlayerWeaponType::主武器) {
    const float distance = ibullet.HitDistance();
    // Both limits are inclusive; between 2 and 4 neither distance bonus applies.
    if (distance <= 2.f) dmg = (1.f + ibullet.MW_CloseEnemyAtkUpPct()) * static_cast<float>(base);
    else if (distance >= 4.f) dmg = (1.f + ibullet.MW_FarEnemyAtkUpPct()) * static_cast<float>(base);
    if (CharaStatus().IsCorroded(charaBase)) dmg *= 1.f + ibullet.MainWeaponAtkUp_FuShiEnemy();
    // Corroded and slowed bonuses multiply: 0.5 and 0.2 together give 1.8 times, not 1.7.
    if (CharaStatus().IsSlowed(charaBase)) dmg *= 1.f + ibullet.MainWeaponAtkUp_SlowedEnemy();
  }
  // Added last, so no critical or percentage scales it.
  return dmg + ibullet.extraDamage();
}

}  // namespace rift
