// Enemies: strength by run time, the chase, the attack and cool-down windows,
// hits, death and drops.
#include <limits>

#include <gtest/gtest.h>

#include "combat/enemy_healer.h"
#include "frame/runtime_data_model.h"
#include "levels/play_fixture.h"
#include "weapons/damage_text.h"
#include "weapons/enemy_weapon.h"
#include "weapons/gold_coin_or_heart.h"

namespace rift::testing {
namespace {

using State = EnemyBase::EnemyState;

class EnemyTest : public PlayTest {
 protected:
  EnemyTest() {
    AddPools();
    AddShip({0.f, 0.f});
    Frames(1);  // first frames of the pools and the ship
  }
  int ActivePickups(bool hearts) {
    int n = 0;
    // The comparison gives 0 or 1, so the same loop counts hearts or coins.
    for (GoldCoinOrHeart* p : world.FindObjectsOfType<GoldCoinOrHeart>()) n += p->isHeart == hearts;
    return n;
  }
  std::vector<std::string> ShownNumbers() {
    std::vector<std::string> out;
    for (DamageText* d : world.FindObjectsOfType<DamageText>()) out.push_back(d->text());
    return out;
  }
};

TEST_F(EnemyTest, StrengthGrowsWithTheRunTime) {
  struct Case {
    Difficute difficulty;
    float seconds;
    int hp;
    float atk;
    int gold;
  };
  // The expected attacks fit a factor of 1 + seconds / 120: 20 at the start, 20 x 1.75 = 35 at 90
  // seconds and 20 x 2 = 40 at 120. Setting the power also fills current hit points to the new
  // maximum.
  for (const Case& c : {Case{Difficute::低, 0.f, 20, 20.f, 1}, Case{Difficute::中, 90.f, 367, 35.f, 3},
                        Case{Difficute::高, 120.f, 840, 40.f, 6}}) {
    EnemyBase* e = AddEnemy({0.f, 20.f}, c.difficulty);
    e->InitWithPower(EnemyBase::PowerAt(c.seconds));
    EXPECT_EQ(e->HP_Max, c.hp) << EnumName(c.difficulty);
    EXPECT_EQ(e->HP(), c.hp);
    EXPECT_FLOAT_EQ(e->atk, c.atk);
    EXPECT_EQ(e->gold, c.gold);
  }
}

TEST_F(EnemyTest, InitByTimeReadsTheLevelClockAndABossFillsTheBossBar) {
  AddLevels(Tables().LevelConfigInfos);
  // The clock is set before InitByTime, which takes the strength from it at the moment of the
  // call. The results match those for 90 seconds passed in directly.
  levels->timeGameStarted.Value(90.f);
  EnemyBase* e = AddEnemy({0.f, 20.f}, Difficute::中);
  e->InitByTime();
  EXPECT_EQ(e->HP_Max, 367);
  EXPECT_FLOAT_EQ(e->atk, 35.f);

  EnemyBase* boss = AddTemplateEnemy("boss_quad", {0.f, 20.f});
  // A boss also writes its maximum and current hit points to the model, so the bar starts full.
  boss->InitByTime();
  EXPECT_EQ(boss->HP_Max, 7350);
  EXPECT_EQ(Model()->BossMaxHP.Value(), 7350);
  EXPECT_EQ(Model()->BossHP.Value(), 7350);
}

// The pair straddles the limit of 5 by a hundredth. After one step the enemy on the limit has
// stayed put and begun its attack, while the other has moved and has no state yet.
TEST_F(EnemyTest, StandingExactlyAtItsRangeCountsAsInRange) {
  EnemyBase* at = AddEnemy({0.f, 5.f}, Difficute::低, 5.f);
  EnemyBase* beyond = AddEnemy({0.f, -5.01f}, Difficute::低, 5.f);
  Steps(1);
  EXPECT_EQ(at->transform()->position(), (Vector2{0.f, 5.f}));
  EXPECT_EQ(at->m_EnemyState, State::攻击中);
  EXPECT_GT(beyond->transform()->position().y, -5.01f);  // chased toward the ship
  EXPECT_EQ(beyond->m_EnemyState, State::无);
}

TEST_F(EnemyTest, ANewEnemyChasesAtOnceButOneLeftBehindWaitsAMoment) {
  EnemyBase* e = AddEnemy({0.f, 8.f}, Difficute::低, 5.f);
  Steps(1);
  // The first step already covers a full stride of speed times the fixed time step, so a new enemy
  // has no delay to wait out.
  const float step = e->Speed() * TimeState::kFixedStep;
  EXPECT_NEAR(e->transform()->position().y, 8.f - step, 1e-4f);
  // It faces the ship at once.
  EXPECT_NEAR(Vector2::Angle(e->transform()->up(), Vector2{0.f, -1.f}), 0.f, 1e-3f);

  e->transform()->position({0.f, 4.f});
  Steps(1);  // in range: the chase timer starts over
  EXPECT_EQ(e->m_追击计时器, 0.f);
  // The ship is now 14 away, far beyond the range of 5. The enemy still holds for about 0.3
  // seconds: 14 steps of 0.02 leave it in place, and two more, 0.32 seconds in all, set it moving.
  ship->transform()->position({0.f, -10.f});
  Steps(14);  // 0.28 s out of range
  EXPECT_EQ(e->transform()->position(), (Vector2{0.f, 4.f}));
  Steps(2);
  EXPECT_LT(e->transform()->position().y, 4.f);
}

TEST_F(EnemyTest, WindowsAdvanceOnlyWhileInRange) {
  EnemyBase* e = AddEnemy({0.f, 4.f}, Difficute::低, 5.f);
  Steps(50);  // 1 s of attack
  EXPECT_EQ(e->m_EnemyState, State::攻击中);
  EXPECT_NEAR(e->AttackStateTimer, 1.f, 1e-3f);

  // Out of range the enemy chases, but neither window moves.
  e->basicSpeed = 0.f;
  // With its base speed at zero the enemy stays at 4 and is in range again as soon as the ship
  // returns. The 100 steps between are 2 seconds, enough to end the attack window if time out of
  // range counted.
  ship->transform()->position({0.f, -10.f});
  Steps(100);
  EXPECT_NEAR(e->AttackStateTimer, 1.f, 1e-3f);
  ship->transform()->position({0.f, 0.f});

  // The attack window lasts 2 seconds. The 50 steps before and these 49 make 1.98, still
  // attacking, and two more pass the limit and start the cool-down.
  Steps(49);
  EXPECT_EQ(e->m_EnemyState, State::攻击中);
  Steps(2);
  EXPECT_EQ(e->m_EnemyState, State::攻击冷却中);
  Steps(197);  // almost 4 s of cool-down
  EXPECT_EQ(e->m_EnemyState, State::攻击冷却中);
  Steps(5);  // the timers add up steps, so allow a step of rounding
  EXPECT_EQ(e->m_EnemyState, State::攻击中);
}

TEST_F(EnemyTest, FiresOnlyInItsAttackWindowWithBulletsForTheShip) {
  EnemyBase* e = AddTemplateEnemy("enemy_dart", {0.f, 4.f});
  Frames(1);  // the shooter takes its weapon
  WeaponBase* gun = e->weapon.get();
  ASSERT_NE(gun, nullptr);
  // Use times are compared with the clock, so a time far in the past lets the weapon fire as soon
  // as the window opens.
  gun->weaponLastUseTime = -10.f;  // ready at once
  const float windowStart = Time::time();
  float last = gun->weaponLastUseTime;
  std::vector<float> volleys;
  for (int i = 0; i < 300; ++i) {  // 6 s: a 2 s attack window, then 4 s of cool-down
    Steps(1);
    // A volley is noticed by the change in the last use time. Steps where the gun did not fire are
    // skipped.
    if (gun->weaponLastUseTime == last) continue;
    last = gun->weaponLastUseTime;
    volleys.push_back(Time::time() - windowStart);
    // Bullets are examined in the very step of the first volley, before later ones could mix with
    // them.
    if (volleys.size() == 1) {
      int fired = 0;
      for (BulletBase* b : world.FindObjectsOfType<BulletBase>()) {
        ++fired;
        EXPECT_EQ(b->OwnerType(), CharaType::enemy);
        // The addresses are compared, so the bullet must refer to the shared tag list itself and
        // not to an equal copy.
        EXPECT_EQ(&b->targetTags(), &BulletBase::TagOnlyPlayer);
        EXPECT_EQ(b->PlayerWeaponType(), PlayerWeaponType::none);
        EXPECT_EQ(b->InitAtkValue(), static_cast<int>(e->atk * gun->BulletATK()));
      }
      EXPECT_GT(fired, 0);
    }
  }
  ASSERT_GE(volleys.size(), 2u);  // a cool-down of 1.4 s fits twice in the window
  // The loop runs through the cool-down as well, so a shot fired there would fail this check. The
  // 0.05 above 2 seconds allows for summed steps that end slightly late.
  for (float t : volleys) EXPECT_LT(t, 2.05f);
}

TEST_F(EnemyTest, DeathReportsTheKillDropsGoldAndLeaves) {
  EnemyBase* e = AddEnemy({0.f, 20.f}, Difficute::高);
  // The handle is taken before the kill because the raw pointer cannot be used once the object is
  // destroyed. Death switches the object off at once, and the object itself goes with the next
  // frame.
  Handle<GameObject> go(e->gameObject());
  e->ChangeHP(500.f);
  EXPECT_EQ(Model()->EnemyKilled.Value(), 1);
  EXPECT_EQ(ActivePickups(false), 2);  // 6 gold: two big coins
  EXPECT_FALSE(go->activeSelf());
  Frames(1);
  EXPECT_FALSE(go);  // destroyed, not pooled
}

TEST_F(EnemyTest, AnUndyingEnemyLosesHitPointsButNeverDiesOrDrops) {
  EnemyBase* e = AddEnemy({0.f, 20.f}, Difficute::低);
  e->isUndead = true;
  BulletBase* bullet = pools->GetBulletsByType(BulletType::普通弹, 1)[0];
  bullet->Init(WeaponType::速射炮, 30.f, CharaType::player, BulletBase::TagOnlyEnemy);
  // A bullet hit is not clamped for an undying enemy: 20 - 30 = -10. The plain hit that follows
  // does clamp, so it raises the value from -10 to 0.
  e->ChangeHP(*bullet);
  EXPECT_EQ(e->HP(), -10);
  e->ChangeHP(50.f);
  EXPECT_EQ(e->HP(), 0);  // a plain hit that ends at or below 0 leaves 0
  e->ChangeHP(5.f);
  EXPECT_EQ(e->HP(), 0);
  EXPECT_TRUE(e->gameObject()->activeSelf());
  EXPECT_EQ(Model()->EnemyKilled.Value(), 0);
  EXPECT_EQ(ActivePickups(false), 0);

  // ForceDead works even with isUndead set, and it reports the kill and drops the gold like an
  // ordinary death.
  e->ForceDead();
  EXPECT_EQ(Model()->EnemyKilled.Value(), 1);
  EXPECT_EQ(ActivePickups(false), 1);
}

TEST_F(EnemyTest, AnUndyingEnemyBelowZeroTakesTheLargestHitWithoutWrapping) {
  EnemyBase* e = AddEnemy({0.f, 20.f}, Difficute::低);
  e->isUndead = true;
  BulletBase* bullet = pools->GetBulletsByType(BulletType::普通弹, 1)[0];
  bullet->Init(WeaponType::速射炮, 30.f, CharaType::player, BulletBase::TagOnlyEnemy);
  e->ChangeHP(*bullet);
  ASSERT_LT(e->HP(), 0);
  // Two hits are needed to reach the limit. The first goes from -10 to -2100000010, which still
  // fits in an int. The second would pass the smallest int, so the result has to stop there.
  for (int i = 0; i < 2; ++i) {
    bullet->Init(WeaponType::速射炮, 2.1e9f, CharaType::player, BulletBase::TagOnlyEnemy);
    e->ChangeHP(*bullet);
  }
  EXPECT_EQ(e->HP(), std::numeric_limits<int>::min());
}

TEST_F(EnemyTest, DamageBelowOneShowsZeroAndRemovesNothing) {
  EnemyBase* e = AddEnemy({0.f, 20.f}, Difficute::低);
  // The amount is truncated to 0 before it is applied. The hit still counts as one and shows its
  // number.
  e->ChangeHP(0.9f);
  EXPECT_EQ(e->HP(), 20);
  EXPECT_EQ(ShownNumbers(), (std::vector<std::string>{"0"}));

  BulletBase* bullet = pools->GetBulletsByType(BulletType::普通弹, 1)[0];
  bullet->Init(WeaponType::速射炮, 0.f, CharaType::player, BulletBase::TagOnlyEnemy);
  bullet->PlayerWeaponType(PlayerWeaponType::主武器);
  bullet->extraDamage(0.9f);
  e->ChangeHP(*bullet);
  EXPECT_EQ(e->HP(), 20);
  EXPECT_EQ(ShownNumbers(), (std::vector<std::string>{"0", "0"}));
  EXPECT_EQ(Model()->PlayerMWOutPut.Value(), 0);

  // Fractions are not carried from hit to hit. The earlier 0.9 is lost, so 7.5 removes 7 and
  // records 7, where a running sum of 8.4 would give 8.
  bullet->extraDamage(7.5f);
  e->ChangeHP(*bullet);
  EXPECT_EQ(e->HP(), 13);
  EXPECT_EQ(Model()->PlayerMWOutPut.Value(), 7);
}

TEST_F(EnemyTest, AHealerNeitherChasesNorAttacks) {
  EnemyBase* healer = AddEnemy<HealerEnemy>({0.f, 3.f}, Difficute::中);
  EnemyBase* far = AddEnemy<HealerEnemy>({0.f, 12.f}, Difficute::中);
  // Four seconds pass with one healer near the ship and one far off. The near one must not enter
  // an attack state and the far one must not move, though a hit still kills it as usual.
  Steps(200);
  EXPECT_EQ(healer->m_EnemyState, State::无);
  EXPECT_EQ(far->transform()->position(), (Vector2{0.f, 12.f}));
  far->ChangeHP(1000.f);
  EXPECT_EQ(Model()->EnemyKilled.Value(), 1);
}

TEST_F(EnemyTest, NoShipMeansNoBehaviour) {
  world.Destroy(ship->gameObject());
  // The frame lets the ship's destruction take effect before the enemy is made. At 8 away with a
  // range of 5 it would otherwise chase on its first step.
  Frames(1);
  EnemyBase* e = AddEnemy({0.f, 8.f}, Difficute::低, 5.f);
  Steps(20);
  EXPECT_EQ(e->transform()->position(), (Vector2{0.f, 8.f}));
}

}  // namespace
}  // namespace rift::testing
