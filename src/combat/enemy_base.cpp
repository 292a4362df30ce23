/*
 * Drives a hostile ship from its strength set-up, through chasing and firing, to its drops and
 * removal. Strength is the difficulty's base values times a factor that grows with the run's time.
 * The behaviour step works on shared state: the target, the distance and three timers that decide
 * between chasing, firing and cooling down. Hits report whether they took effect, and one that
 * empties the hit points leads to the death routine. Death disables the object, and the disable
 * handler takes it off the roster and destroys it.
 */
#include "combat/enemy_base.h"

#include <algorithm>

#include "characters/arena.h"
#include "characters/enemy_roster.h"
#include "platform/float_to_int.h"
#include "characters/hp_commands.h"
#include "combat/haptic_pulses.h"
#include "combat/player.h"
#include "combat/player_camera.h"
#include "combat/player_settings.h"
#include "frame/saturating.h"
#include "frame/record_commands.h"
#include "frame/run_record.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"
#include "platform/world.h"
#include "weapons/bullet_base.h"
#include "weapons/damage_text.h"
#include "weapons/fx_pool.h"
#include "weapons/pool_mgr.h"
#include "weapons/weapon_base.h"

namespace rift {

bool EnemyBase::BaseValuesOf(Difficute difficulty, BaseValues& out) {
  switch (difficulty) {
    case Difficute::低: out = {EasyHP, EasyAtk, 1}; return true;
    case Difficute::中: out = {MidHP, MidAtk, 3}; return true;
    case Difficute::高: out = {HardHP, HardAtk, 6}; return true;
    case Difficute::boss: out = {BossHP, 20.f, 60}; return true;
  }
  return false;
}

// Linear, with no upper limit: 90 seconds give 1.5 * 0.5 + 1 = 1.75.
float EnemyBase::PowerAt(float secondsPlayed) { return (secondsPlayed / 60.f) * 0.5f + 1.f; }

void EnemyBase::InitByTime() {
  const IEnemyRoster* levels = IEnemyRoster::Current();
  InitWithPower(PowerAt(levels ? levels->SecondsPlayed() : 0.f));
}

// For a known difficulty the base values are written first, so a repeated call does not compound
// the factor. A 中 enemy at power 1.75 gets 210 * 1.75 = 367.5, cut to 367 hit points, and 20 *
// 1.75 = 35 attack; gold is not scaled.
void EnemyBase::InitWithPower(float power) {
  if (BaseValues base; BaseValuesOf(难度, base)) {
    HP_Max = base.hp;
    atk = base.atk;
    gold = base.gold;
  }
  atk = atk * power;
  HP_Max = TruncToInt(static_cast<float>(HP_Max) * power);
  HP(HP_Max);
  if (IsBoss()) SendCommand(IncreaseMaxHPCmd(CharaType::boss, static_cast<float>(HP_Max)));
  AttackStateTimer = 0.f;
  ColddownStateTimer = 0.f;
}

void EnemyBase::SetTarget(Transform* target) { target_ = target ? target->gameObject() : nullptr; }

Transform* EnemyBase::targetTrans() const {
  GameObject* target = target_.get();
  return target ? target->transform() : nullptr;
}

void EnemyBase::Init(WeaponBase* enemyWeapon) { weapon = enemyWeapon; }

// isUndead must go first, because Died returns at once while it is set.
void EnemyBase::ForceDead() {
  isUndead = false;
  Died();
}

// ---- Behaviour ----

void EnemyBase::GoAndAttack() {
  const Player* ship = Player::instance.get();
  if (!target_) {
    if (!ship) return;
    target_ = ship->gameObject();
  }
  // The ship must be alive even when another target is set; otherwise the step ends here and the
  // timers stand still.
  if (!ship || ship->isDead) return;
  Transform* self = transform();
  const Vector2 toTarget = targetTrans()->position() - self->position();

  // Face the target at once.
  curAngle = Vector2::SignedAngle(self->up(), toTarget);
  // Rotates by the difference from the current heading, so local up points at the target and the
  // chase below can move along it.
  self->Rotate(curAngle);
  distance = toTarget.magnitude();

  const float step = Time::fixedDeltaTime();
  if (distance > atkRange) {
    // The timer is not reset while chasing: after the first wait the enemy
    // moves every step.
    m_追击计时器 += step;
    if (m_追击计时器 >= M_追击冷却) {
      self->Translate(Vector2::up() * (Speed() * step), Space::Self);
      // Like the ship, an enemy never leaves the arena.
      self->position(ClampToArena(self->position()));
    }
    return;
  }
  m_追击计时器 = 0.f;
  if (isCantAtk) return;

  AdvanceWindows(step);
  // The step that closes an attack window no longer fires, while the one that ends a cool-down may
  // fire at once.
  if (m_EnemyState != EnemyState::攻击中) return;
  WeaponBase* gun = weapon.get();
  if (gun && Time::time() >= gun->weaponLastUseTime + gun->m_curCDtime) FireWeapon(toTarget);
}

// One timer counts at a time: a full attack timer stays full while the cool-down runs, and the end
// of either window zeroes the other's timer. With 2 and 4 seconds a cycle takes about 6 seconds in
// range; chasing pauses it.
void EnemyBase::AdvanceWindows(float step) {
  if (AttackStateTimer < AttackStateDuration) {
    m_EnemyState = EnemyState::攻击中;
    AttackStateTimer += step;
    if (AttackStateTimer >= AttackStateDuration) {
      ColddownStateTimer = 0.f;
      m_EnemyState = EnemyState::攻击冷却中;
      OnEnemyStateAttackCoolDown();
    }
  } else if (ColddownStateTimer < ColddownStateDuration) {
    ColddownStateTimer += step;
    if (ColddownStateTimer >= ColddownStateDuration) {
      AttackStateTimer = 0.f;
      m_EnemyState = EnemyState::攻击中;
    }
  }
}

void EnemyBase::FireWeapon(Vector2 toTarget) {
  WeaponBase* gun = weapon.get();
  const float bulletAtk = atk * gun->BulletATK();
  for (BulletBase* bullet : gun->Fire(FinJingDu(), toTarget, GetlocalFirePos(), JianGe)) {
    if (!bullet) continue;
    bullet->Init(gun->weaponType, bulletAtk, CharaType::enemy, BulletBase::TagOnlyPlayer);
    bullet->PlayerWeaponType(PlayerWeaponType::none);
    bullet->shooterDifficulty = static_cast<int>(难度);
  }
}

// ---- Hits ----

bool EnemyBase::ApplyBulletHit(IBullet& ibullet) {
  // Stops a finished enemy from dying, and dropping its loot, twice. An undying one passes even
  // below zero.
  if (isLockHP || (HP() <= 0 && !isUndead)) return false;
  CharaBase::ChangeHP(ibullet);
  // The fraction is cut, and the full n is recorded even past the remaining hit points: 20 damage
  // on 5 left counts as 20.
  const int n = TruncToInt(CalDmg(*this, ibullet));
  if (ibullet.OwnerType() == CharaType::player) {
    SendCommand(RecordPlayerOutPutCmd(ibullet.PlayerWeaponType(), ibullet.WeaponType(), static_cast<float>(n)));
    RunRecord::Latest().AddDamage(ibullet.PlayerWeaponType(), n);
  } else if (const auto* turned = dynamic_cast<const BulletBase*>(&ibullet); turned && turned->turnedByPlayerWormhole) {
    // An enemy's bullet that a wormhole of the player's turned against its own side.
    RunRecord::Latest().AddDamage(PlayerWeaponType::虫洞武器, n);
  }
  ShowDamage(n);
  HP(SaturatingSub(HP(), n));  // an undying enemy below zero meets huge hits
  if (HP() <= 0) Died();
  return true;
}

bool EnemyBase::ApplyPlainHit(float value) {
  if (isLockHP || (HP() < 1 && !isUndead)) return false;
  CharaBase::ChangeHP(value);
  const int n = TruncToInt(value);
  ShowDamage(n);
  RunRecord::Latest().AddDamage(PlayerWeaponType::none, n);
  HP(SaturatingSub(HP(), n));  // an undying enemy below zero meets huge hits
  if (HP() <= 0) {
    Died();
    // Runs after Died, so an undying enemy, which Died leaves alone, is held at zero here; a
    // bullet hit lets it go below.
    HP(0);
  }
  return true;
}

void EnemyBase::ChangeHP(IBullet& ibullet) { ApplyBulletHit(ibullet); }

void EnemyBase::ChangeHP(float value) { ApplyPlainHit(value); }

void EnemyBase::Heal(int value) { HP(std::clamp(HP() + value, 0, HP_Max)); }

void EnemyBase::ShowDamage(int amount) {
  PoolMgr* pools = PoolMgr::Instance();
  if (!pools) return;
  if (DamageText* number = pools->GetDamageText(transform()->position() + GetSpriteRandomPos()))
    number->SetText(amount);
}

void EnemyBase::Died() {
  if (isUndead) return;
  SendCommand(KillEnemyCmd());
  if (IsBoss()) {
    BigPulse();
    if (const IEnemyRoster* levels = IEnemyRoster::Current()) RunRecord::Latest().BossFell(levels->SecondsPlayed());
  }
  // Read before the object is switched off below, because OnDisable then destroys it.
  const Vector2 at = transform()->position();
  if (PoolMgr* pools = PoolMgr::Instance()) {
    if (gold != 0) pools->GetGold(gold, at);
    if (IsBoss()) {
      for (int i = 0; i < kBossHearts; ++i) pools->GetHeart(at);
    } else if (Random::value() < kHeartChance) {
      pools->GetHeart(at);
    }
  }
  ShowDeathBlast(at);
  gameObject()->SetActive(false);
}

// The blast is sized and coloured by the enemy's own sprite; a boss's is
// bigger and slows the clock for a moment.
void EnemyBase::ShowDeathBlast(Vector2 at) {
  FxPool* fx = FxPool::Instance();
  if (!fx) return;
  const SpriteRenderer* look = spriterenderer.get();
  // The longer side counts: a 3 by 2 sprite passes 1.5 on to the blast, and no renderer counts as
  // 1 unit.
  const float size = look ? std::max(look->size().x, look->size().y) : 1.f;
  const Color color = FxPool::MainColour(look ? look->sprite() : nullptr);
  if (IsBoss()) {
    fx->BigExplosion(at, size * 0.5f, color);
    fx->SlowClock(kBossSlowScale, kBossSlowSeconds);
    // The shake is a comfort setting; the blast itself always shows.
    if (PlayerSettings::Current().screenShake)
      if (PlayerCamera* camera = PlayerCamera::OfMainCamera()) camera->Shake(0.5f, 0.6f);
  } else {
    fx->Explosion(at, size * 0.5f, color);
  }
}

// Any disabling ends here, not just death. The roster hears of it first, while the enemy still
// exists.
void EnemyBase::OnDisable() {
  if (IEnemyRoster* levels = IEnemyRoster::Current()) levels->EnemyLeft(*this);
  world().Destroy(gameObject());
}

}  // namespace rift
