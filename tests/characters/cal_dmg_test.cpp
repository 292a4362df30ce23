// The damage formula: which factors apply, and where truncation happens.
#include "buffs/fu_shi_buff.h"
#include "buffs/move_up_buff.h"
#include "buffs/slow_buff.h"
#include "combat/combat_fixture.h"

namespace rift::testing::combat {
namespace {

using Slot = PlayerWeaponType;

// The label serves twice: as the trace message of a failing row and as the name of that row's
// target.
struct DmgCase {
  const char* what;
  int finalAtk;
  bool critical;
  float extraHurt;
  Slot slot;
  float distance;
  bool corroded, slowed;
  float extra;
  float expected;
};

class CalDmgTest : public CombatTest {};

TEST_F(CalDmgTest, FollowsTheFormulaCaseByCase) {
  // Every bullet carries close +50 %, far +25 %, corroded +50 %, slowed +10 %;
  // only main-weapon bullets may use them.
  const DmgCase cases[] = {
      {"critical main shot at mid range: 1.1 x 15 x 2", 15, true, 0.1f, Slot::主武器, 3.f, false, false, 0.f, 33.f},
      {"exactly 2 away is close", 15, true, 0.1f, Slot::主武器, 2.f, false, false, 0.f, 49.5f},
      {"exactly 4 away is far", 15, true, 0.1f, Slot::主武器, 4.f, false, false, 0.f, 41.25f},
      {"2.5 away is neither", 15, true, 0.1f, Slot::主武器, 2.5f, false, false, 0.f, 33.f},
      {"extra hurt truncates before the bonuses: 12.5 -> 12", 10, false, 0.25f, Slot::none, 3.f, false, false, 0.f, 12.f},
      {"corroded and slowed multiply after truncation", 10, false, 0.f, Slot::主武器, 3.f, true, true, 0.f, 16.5f},
      {"extra damage comes last, unscaled", 10, false, 0.f, Slot::主武器, 1.f, true, false, 2.5f, 25.f},
      {"special weapon: no distance or buff bonus", 15, true, 0.1f, Slot::特殊武器, 1.f, true, true, 0.f, 33.f},
      {"wormhole: no distance or buff bonus", 15, true, 0.1f, Slot::虫洞武器, 5.f, true, true, 0.f, 33.f},
      {"enemy bullet: only its attack, extra hurt and extra damage", 20, false, 0.5f, Slot::none, 0.f, true, true, 1.f, 31.f},
      {"zero attack still takes the extra damage", 0, true, 0.5f, Slot::主武器, 1.f, false, false, 3.f, 3.f},
  };
  // A new target and a new bullet are made for each row. ClearAll comes first so that buffs added
  // for an earlier row's target are gone before this one is judged.
  for (const DmgCase& c : cases) {
    SCOPED_TRACE(c.what);
    BuffSystem::ClearAll();
    TestChara* target = MakeChara(c.what);
    target->extraHurtPct = c.extraHurt;
    if (c.corroded) AddBuff<FuShiBuff>(*target, 1.f, 3.f, 1.f);
    // The slow's own strength of 0.3 does not enter the damage. The bonus is the bullet's
    // slowedPct, so the corroded and slowed row gives 10 x 1.5 x 1.1 = 16.5.
    if (c.slowed) AddBuff<SlowBuff>(*target, 0.3f, 1.f);
    FakeBullet bullet;
    bullet.finalAtk = c.finalAtk;
    bullet.critical = c.critical;
    // The slot alone decides whether the bonuses apply. The bullet's owner keeps its default of
    // enemy in each row, yet main-weapon rows still get them.
    bullet.slot = c.slot;
    bullet.hitDistance = c.distance;
    bullet.closePct = 0.5f;
    bullet.farPct = 0.25f;
    bullet.fuShiPct = 0.5f;
    bullet.slowedPct = 0.1f;
    bullet.extra = c.extra;
    // Bonuses multiply one another: corroded at distance 1 gives 10 x 1.5 x 1.5 + 2.5 = 25, where
    // adding the percentages would give 22.5. Doubling comes before truncation: 15 x 1.1 = 16.5
    // becomes 33, not 32.
    EXPECT_FLOAT_EQ(CharaBase::CalDmg(*target, bullet), c.expected);
  }
}

TEST_F(CalDmgTest, OnlyASlowBuffCountsAsSlowed) {
  TestChara* target = MakeChara("target");
  FakeBullet bullet;
  bullet.finalAtk = 10;
  bullet.slot = Slot::主武器;
  bullet.slowedPct = 1.f;
  // This buff stays on when the slow is added below, and the bullet's slowedPct of 1 still counts
  // once: 10 x (1 + 1) = 20.
  AddBuff<MoveUPBuff>(*target, -0.5f, 5.f);
  EXPECT_FLOAT_EQ(CharaBase::CalDmg(*target, bullet), 10.f) << "a negative speed buff is not a slow";
  AddBuff<SlowBuff>(*target, 0.5f, 5.f);
  EXPECT_FLOAT_EQ(CharaBase::CalDmg(*target, bullet), 20.f);
}

}  // namespace
}  // namespace rift::testing::combat
