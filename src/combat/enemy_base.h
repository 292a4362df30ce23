#pragma once
// A hostile ship. Its difficulty fixes its base hit points, attack and gold;
// its strength then grows with the time the run has lasted. Every physics
// step it turns to the ship, chases it until it is within its attack range,
// and then alternates between an attack window, in which it fires whenever
// its weapon is ready, and a cool-down window. It takes hits and shows the
// damage itself; on death it reports the kill, drops gold and sometimes a
// heart, and removes itself. Enemies are not pooled: a disabled enemy leaves
// the level's live list and is destroyed.
#include <cstdint>

#include "characters/chara_base.h"
#include "frame/tables/level_table.h"
#include "platform/object.h"

namespace rift {

class Transform;
class WeaponBase;

class EnemyBase : public CharaBase {
 public:
  using Difficute = rift::Difficute;
  enum class EnemyState : std::int32_t { 无 = 0, 攻击中 = 1, 攻击冷却中 = 2 };

  static constexpr float M_追击冷却 = 0.3f;  // seconds out of range before the chase starts
  static constexpr int EasyHP = 20;
  static constexpr int MidHP = 210;
  static constexpr int HardHP = 420;
  static constexpr int BossHP = 4200;
  static constexpr float EasyAtk = 20.f;
  static constexpr float MidAtk = 20.f;
  static constexpr float HardAtk = 20.f;
  // Chance that an ordinary enemy leaves a heart; a boss always leaves three.
  static constexpr float kHeartChance = 0.1f;
  // A boss's end slows the clock to this scale for this many real seconds.
  static constexpr float kBossSlowScale = 0.3f;
  static constexpr float kBossSlowSeconds = 0.7f;
  static constexpr int kBossHearts = 3;

  // Base hit points, attack and gold of a difficulty; false for a value
  // outside the four known ones (the template's own values then stay).
  struct BaseValues {
    int hp;
    float atk;
    int gold;
  };
  static bool BaseValuesOf(Difficute difficulty, BaseValues& out);
  // Strength of an enemy created `secondsPlayed` into the run: 1 at the
  // start, twice the base after two minutes.
  static float PowerAt(float secondsPlayed);

  float JianGe = 0.5f;  // spacing passed to the weapon's parallel modes
  Difficute 难度 = Difficute::低;
  Handle<WeaponBase> weapon;  // none: the enemy never fires
  float atkRange = 5.f;
  float atk = 0.f;
  int gold = 0;
  float curAngle = 0.f;
  EnemyState m_EnemyState = EnemyState::无;
  float distance = 0.f;
  bool isCantAtk = false;  // debug console: never attacks
  float AttackStateDuration = 2.f;
  float ColddownStateDuration = 4.f;
  float AttackStateTimer = 0.f;
  float ColddownStateTimer = 0.f;
  // Starts above M_追击冷却 so that a new enemy chases at once.
  float m_追击计时器 = 0.5f;

  // Strength by the run's elapsed time; the wave calls it right after it
  // placed the enemy.
  void InitByTime();
  void InitWithPower(float power);
  void SetTarget(Transform* target);
  Transform* targetTrans() const;
  void Init(WeaponBase* enemyWeapon);
  // Clears isUndead and kills the enemy (debug console).
  void ForceDead();

  void ChangeHP(IBullet& ibullet) override;
  void ChangeHP(float value) override;
  void Heal(int value) override;

  // Called when an attack window ends.
  virtual void OnEnemyStateAttackCoolDown() {}
  // Bosses mirror their hit points into the run model and drop more.
  virtual bool IsBoss() const { return false; }

  // One physics step of behaviour: face, chase, attack windows, fire.
  void GoAndAttack();

 protected:
  void FixedUpdate() override { GoAndAttack(); }
  // Leaves the level's live list (advancing the level's progress) and goes.
  void OnDisable() override;

  // Both return whether the hit took effect (a locked or finished enemy
  // ignores it), so a boss mirrors only real damage into its bar.
  bool ApplyBulletHit(IBullet& ibullet);
  bool ApplyPlainHit(float value);
  void Died();
  void ShowDeathBlast(Vector2 at);

 private:
  void AdvanceWindows(float step);
  void FireWeapon(Vector2 toTarget);
  void ShowDamage(int amount);

  Handle<GameObject> target_;
};

}  // namespace rift
