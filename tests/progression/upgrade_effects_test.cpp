// Applying skill upgrades: every key the appliers know changes its one value
// as its rule says (the value, its fraction, its whole part, its reciprocal,
// or the row's increment), the shipped table offers every key, and a key an
// applier does not know changes nothing and is reported.
#include <gtest/gtest.h>

#include <functional>

#include "progression/upgrade_appliers.h"
#include "upgrade_fixture.h"
#include "weapons/player_weapon.h"

namespace rift::testing {
namespace {

using K = UpgradeItemType;

// Each key's value applied to a row with initial value kV and increment kInc.
constexpr float kV = 37.9f;
// The two numbers are chosen so that no two rules give the same result: 37.9 as it is, 0.379 as a
// fraction, 37 as a whole part, and 0.05 for the increment. Rounding to 38 instead of cutting
// would show up too.
constexpr float kInc = 5.f;

// What the keys change.
struct Targets {
  // References, so a reading shows the live objects at that moment. A Targets must not outlive the
  // ship or its energy system.
  Player& ship;
  PlayerEnerySystem& energy;
  RuntimeDataModel& model;
};

// One upgrade key with a way to read the value it changes and the rule for the result. Readings
// are all turned into float so that switches, whole numbers and fractions can share one list.
struct Expect {
  K kind;
  const char* key;
  std::function<float(const Targets&)> read;  // the value the key changes
  // What it must read after one purchase, from what it read before.
  std::function<float(float before)> after;
};

float Pct(float) { return kV / 100.f; }
float Same(float) { return kV; }
// The fraction is cut off, not rounded: 37.9 becomes 37.
float Whole(float) { return 37.f; }
// For switches, which turn on whatever value the row carries.
float One(float) { return 1.f; }
// The only rule that depends on the earlier value: it adds 0.05 and ignores the row's initial
// value, even on the first purchase.
float PlusIncPct(float before) { return before + kInc / 100.f; }

// The list is built anew on each call but in a fixed order, so readings taken by two separate
// calls can be compared place by place.
std::vector<Expect> AllKeys() {
  // Makes a reader from a pointer to one of the model's properties. The pointer is copied into the
  // inner lambda, which therefore stays valid after this function returns.
  auto m = [](auto member) {
    return [member](const Targets& t) { return static_cast<float>((t.model.*member).Value()); };
  };
  using R = RuntimeDataModel;
  // Most readers go to the model, but the first entries read the energy system and the ship
  // itself. Rows that look alike can follow different rules: attack and speed add the increment,
  // while hit points take the row's value.
  return {
      {K::飞机, "每秒能量恢复n", [](const Targets& t) { return t.energy.epRecSpeed; }, Same},
      {K::飞机, "能量恢复间隔n秒", [](const Targets& t) { return t.energy.epRecDelayTime; }, Same},
      {K::飞机, "攻击力提升n%", [](const Targets& t) { return t.ship.ExtraATKPercent(); }, PlusIncPct},
      {K::飞机, "生命值提升n%,恢复10%生命值", [](const Targets& t) { return t.ship.ExtraHPPercent(); }, Pct},
      {K::飞机, "移动速度增加n%", [](const Targets& t) { return t.ship.movespeedExtraPct; }, PlusIncPct},
      {K::飞机, "主武器对近距离的敌人造成额外n%伤害", m(&R::MainWeaponAtkUp_CloseEnemy), Pct},
      {K::飞机, "主武器对远距离的敌人造成额外n%伤害", m(&R::MainWeaponAtkUp_FarEnemy), Pct},
      {K::飞机, "主武器对腐蚀的敌人造成额外n%伤害", m(&R::MainWeaponAtkUp_FuShiEnemy), Pct},
      {K::飞机, "主武器对减速的敌人造成额外n%伤害", m(&R::MainWeaponAtkUp_SlowedEnemy), Pct},
      {K::飞机, "主武器每造成一定伤害时为特殊武器充能n%", m(&R::MainWeaponChargeNum), Same},
      {K::飞机, "每次虫洞对敌人子弹生效为特殊武器充能n%", m(&R::WormholeWeaponChargeNum), Same},
      {K::飞机, "下次主武器暴击,冷却n秒", m(&R::NextMainWeaponCritialCD), Same},
      {K::飞机, "不受伤害时间超过5秒，造成伤害增加n%。", m(&R::PlayerNotHurtAtkValue), Pct},
      {K::飞机, "静止超过3秒减少能量消耗n%", m(&R::PlayerNotMoveEPDownValue), Pct},
      {K::飞机, "能量低于20时增加移动速度n%，持续3秒", m(&R::Ep_EPLowSpeedUpValue), Pct},
      {K::飞机, "虫洞生效超过10次可以返还冷却n%", m(&R::Wh_effect_6_CD_reducePct), Pct},
      {K::飞机, "每n个友方子弹消耗1个虫洞生效次数;", m(&R::FrientlyBltCostWhNum), [](float) { return 1.f / kV; }},
      {K::飞机, "用虫洞影响的敌人子弹越多，5秒内玩家造成越多伤害,每个子弹叠加增加3%，最多n%",
       m(&R::WormholeEftATKUPValue), Pct},
      {K::扰动, "使物体改变的角度为n度", m(&R::RaoDongAngle), Whole},
      {K::扰动, "前n个子弹穿过时瞄准角度内最近的敌人", m(&R::RaoDong_FirstFewAimClosedEnemy), Whole},
      {K::扰动, "n米内有玩家时,扰动角度翻倍,不超过135度", m(&R::RaoDong_RangeWithPlayerAngleDouble), Same},
      {K::扰动, "命中敌人后令其射击精度降低n，持续3秒", m(&R::RaoDong_JingDuDownBuffValue), Whole},
      {K::反弹, "首次反弹的子弹额外造成n%主武器伤害", m(&R::fanTan_FirstEnemyBltExtraWeaponAtk), Pct},
      {K::反弹, "反弹的子弹瞄准飞船前方", m(&R::fanTanDir), One},
      {K::消除, "湮灭的每次生效可以补充n主武器能量,最多50", m(&R::yanMie_MainWeaponEneryRecovery), Same},
      {K::消除, "友方子弹通过白色虫洞增加50+n%伤害,黑色减少50-n%伤害", m(&R::yanMie_blackHoleAtkDownPct), Pct},
      {K::消除, "飞行速度减半，友方子弹通过时获得一层效果,每6层效果让下n次敌方子弹强制湮灭",
       m(&R::yanMie_NextNumberMustYanMie), Whole},
      {K::瞬移, "距离为n米", m(&R::shunYi_MaxShunYiDistance), Same},
      {K::瞬移, "两个虫洞在玩家两侧生成", m(&R::shunYi_isPlaceShunYi2Sides), One},
      {K::瞬移, "玩家通过时增加精度n,持续5秒", m(&R::shunYi_JingDuUpPct), Whole},
      {K::瞬移, "友方首次通过后返还冷却n%", m(&R::shunYi_FirstEffctByFriendCDreducePct), Pct},
      {K::虫洞, "影响的敌人子弹可以伤害敌人", m(&R::WormholeEffectedBulletHurtEnemy), One},
      {K::虫洞, "冷却时间减少n%", m(&R::WormholeCDreducePct), Pct},
      {K::虫洞, "虫洞增加生效次数,共n次", m(&R::WormholeMaxAvailableNum), Same},
      {K::虫洞, "虫洞的体积增加n%", m(&R::WormholeSizeIncreasePct), Pct},
      {K::虫洞, "虫洞的持续时间增加n%", m(&R::WormholeFlyTimeIncreasePct), Pct},
      {K::虫洞, "虫洞对敌人造成n%攻击力的伤害,对敌方子弹生效越多，伤害越多,每生效一次提高10%伤害",
       m(&R::WormholeAtkPct), Pct},
      {K::虫洞, "次数+n,仅对近处的敌人和敌方子弹生效", m(&R::Wh_ExtraNumOnlyFromCloseEnemy), Same},
      {K::虫洞, "次数+n,仅对远处的敌人和敌方子弹生效", m(&R::Wh_ExtraNumOnlyFromFarEnemy), Same},
      {K::虫洞, "前n次影响的敌方子弹命中后造成额外腐蚀伤害10%,持续2秒", m(&R::WormholeFirstFewExtraFuShi), Whole},
      {K::虫洞, "首次生效后附近n米的敌人减速30%持续3秒", m(&R::WormholeFrozenRange), Same},
      {K::虫洞, "虫洞对敌方子弹生效时增加一层效果,每一层令接下来的1个子弹暴击,持续n秒;",
       m(&R::Wh_EffectCriticalDuration), Same},
      {K::虫洞, "前n个友方子弹穿过时暴击", m(&R::WormholeFirstFewCritical), Whole},
      {K::虫洞, "虫洞影响的子弹对远距离的敌人造成额外n%伤害", m(&R::Wh_effectExtraAtkToFar), Pct},
      {K::虫洞, "虫洞影响后自身攻击力增加n%,持续5秒", m(&R::Wh_AtkUpGetPct), Pct},
      {K::虫洞, "虫洞影响5次后,延长n%持续时间", m(&R::Wh_after5_FlyTimeUpPct), Pct},
      {K::虫洞, "发射后,生效5次时体积变大n%", m(&R::Wh_after5_SizeUpPct), Pct},
      {K::虫洞, "在虫洞附近时增加移速n%", m(&R::Wh_speedUpPct), Pct},
  };
}

class UpgradeEffectsTest : public UpgradeTest {
 protected:
  // Put together at each call, so every reading follows the current ship and energy system.
  Targets Now() { return {*ship, Energy(), *ship->runtimeDataModel}; }
  RuntimeDataModel& M() { return *ship->runtimeDataModel; }
};

TEST_F(UpgradeEffectsTest, EveryKeyChangesItsValueByItsRule) {
  StartShip();
  LevelInUpgradeConfigs table;
  int id = 1;
  // One row per key, all with the same numbers and a maximum of 100, well above the value, so the
  // limit plays no part in the first purchase.
  for (const Expect& e : AllKeys()) table[e.kind]->push_back(Row(id++, e.kind, e.key, kV, kInc, 100.f));
  AddSystem(table);
  for (const Expect& e : AllKeys()) {
    SCOPED_TRACE(e.key);
    UpgradeItem* item = nullptr;
    // The system sorts its items into a list per kind, so all six skill lists are searched. Only
    // the description is compared, which means a key text must not occur under two kinds.
    for (const auto* list : {&system->items_飞机, &system->items_扰动, &system->items_反弹, &system->items_湮灭,
                             &system->items_瞬移, &system->items_通用虫洞})
      for (const auto& candidate : *list)
        if (candidate->skillConfig->升级描述 == e.key) item = candidate.get();
    ASSERT_NE(item, nullptr);
    // Read just before the purchase, because the adding rules are judged by the difference and
    // earlier items in the loop have already changed the ship.
    const float before = e.read(Now());
    system->ApplyItem(*item);
    EXPECT_FLOAT_EQ(e.read(Now()), e.after(before));
    EXPECT_EQ(item->curLv, 1);
  }
}

TEST_F(UpgradeEffectsTest, RepeatedPurchasesReplaceOrAddAsTheirRuleSays) {
  StartShip();
  LevelInUpgradeConfigs table;
  // Starts at 10, grows by 5 and may reach 30, so three purchases give 10, 15 and 20 without
  // touching the maximum.
  table[K::虫洞]->push_back(Row(1, K::虫洞, "冷却时间减少n%", 10, 5, 30));
  table[K::飞机]->push_back(Row(2, K::飞机, "攻击力提升n%", 5, 5, 50));
  AddSystem(table);
  UpgradeItem& cooldown = *system->GetUpgradeItemById(1);
  UpgradeItem& attack = *system->GetUpgradeItemById(2);
  // Each purchase replaces the reduction: the second leaves 0.15, not 0.10 + 0.15 = 0.25.
  const float expected[] = {0.10f, 0.15f, 0.20f};
  for (int i = 0; i < 3; ++i) {
    system->ApplyItem(cooldown);
    system->ApplyItem(attack);
    EXPECT_FLOAT_EQ(M().WormholeCDreducePct.Value(), expected[i]);
  }
  // The log shows the value each purchase applied, and after the third one the value the next
  // would apply, 20 + 5 = 25.
  EXPECT_TRUE(log.Has("skillid:1 升级前:10"));
  EXPECT_TRUE(log.Has("skillid:1 升级前:15"));
  EXPECT_TRUE(log.Has("skillid:1 升级前:20"));
  EXPECT_TRUE(log.Has("1:升级后:25"));
  // The attack bonus grows by the increment each time, whatever the value shown.
  EXPECT_NEAR(ship->ExtraATKPercent(), 0.15f, 1e-6f);
}

TEST_F(UpgradeEffectsTest, PurchasesCountTodaysGoldByShipOrWormhole) {
  StartShip();
  LevelInUpgradeConfigs table;
  table[K::飞机]->push_back(Row(1, K::飞机, "移动速度增加n%", 10, 10, 50, 1, 25));
  // The teleport row is there because it must count as wormhole gold although it is a kind of its
  // own. The two prices differ, so a sum booked to the wrong side would be noticed.
  table[K::瞬移]->push_back(Row(2, K::瞬移, "距离为n米", 3, 1, 6, 1, 15));
  AddSystem(table);
  system->ApplyItem(*system->GetUpgradeItemById(1));
  system->ApplyItem(*system->GetUpgradeItemById(2));
  EXPECT_EQ(Record()->GoldOnFeiJiToday.Value(), 25.f);
  EXPECT_EQ(Record()->GoldOnWormholeToday.Value(), 15.f);
}

TEST_F(UpgradeEffectsTest, AKeyNoApplierKnowsChangesNothingAndIsReported) {
  StartShip();
  // The general wormhole kind comes last, so the five refusing kinds are checked before any
  // purchase goes through.
  for (K kind : {K::飞机, K::扰动, K::反弹, K::消除, K::瞬移, K::虫洞}) {
    SCOPED_TRACE(std::string(EnumName(kind)));
    LevelInUpgradeConfigs table;
    table[kind]->push_back(Row(1, kind, "没有这个效果n", 10, 10, 50));
    // Every pass makes a new system, and the fixture keeps the earlier tables, while the ship and
    // the record carry over from pass to pass.
    AddSystem(table);
    UpgradeItem& item = *system->GetUpgradeItemById(1);
    // Kept as a starting point, since the record is shared by all passes.
    const float wormholeGold = Record()->GoldOnWormholeToday.Value();
    std::vector<float> values;
    for (const Expect& e : AllKeys()) values.push_back(e.read(Now()));
    // Cleared after the system has started, so that the counts below cover the purchase alone.
    log.Clear();
    if (kind == K::虫洞) {
      // The general applier lets it pass: the level rises, the key is noted
      // as information (play is not hurt), not as an error.
      system->ApplyItem(item);
      EXPECT_EQ(item.curLv, 1);
      EXPECT_EQ(log.Texts(LogLevel::Error).size(), 0u);
      ASSERT_EQ(log.Texts(LogLevel::Info).size(), 3u);
      EXPECT_NE(log.Texts(LogLevel::Info)[1].find("upgrade key not implemented"), std::string::npos);
    } else {
      // The exception has to come before the level rises, or the item would count as bought
      // without any effect.
      EXPECT_THROW(system->ApplyItem(item), NotImplementedError);
      EXPECT_EQ(item.curLv, 0);
    }
    std::vector<float> after;
    for (const Expect& e : AllKeys()) after.push_back(e.read(Now()));
    // Exact comparison of floats is right here, because an untouched value is the very same
    // number.
    EXPECT_EQ(after, values) << "no value any key changes has changed";
    // The day's wormhole gold counts only gold taken: only the general
    // applier's purchase goes through.
    EXPECT_EQ(Record()->GoldOnWormholeToday.Value(), wormholeGold + (kind == K::虫洞 ? 10.f : 0.f));
    EXPECT_EQ(Record()->GoldOnFeiJiToday.Value(), 0.f);
  }
}

TEST_F(UpgradeEffectsTest, TheShippedTableOffersEveryKeyTheAppliersKnow) {
  const LevelInUpgradeConfigs& table = Tables().LevelInUpgradeConfigs;
  for (const Expect& e : AllKeys()) {
    SCOPED_TRACE(e.key);
    // Two separate sources must agree: the list of keys the appliers know and the rows of the
    // table. A key changed in only one of them fails here.
    EXPECT_TRUE(IsKnownUpgradeKey(e.kind, e.key));
    const auto& rows = *table[e.kind];
    auto row = std::find_if(rows.begin(), rows.end(), [&](const InUpgradeConfigItem& r) { return r.升级描述 == e.key; });
    ASSERT_NE(row, rows.end());
    // Being in the table is not enough; the row must also carry a weight above zero.
    EXPECT_GT(row->权重, 0);
  }
  std::size_t rows = 0;
  for (K kind : {K::飞机, K::扰动, K::反弹, K::消除, K::瞬移, K::虫洞}) rows += table[kind]->size();
  // The loop above finds a row for each expectation; equal totals then rule out table rows that no
  // expectation covers.
  EXPECT_EQ(rows, AllKeys().size()) << "every row has its expectation here";
}

TEST_F(UpgradeEffectsTest, AWeaponOfferEquipsTheWeaponAndLeavesSkillLevelsAlone) {
  StartShip();
  LevelInUpgradeConfigs table;
  table[K::飞机]->push_back(Row(1, K::飞机, "移动速度增加n%", 10, 10, 50));
  AddSystem(table, Tables().WeaponConfigFile);
  UpgradeItem* weapon = nullptr;
  // The ship may hold no final weapon yet, and then the type for none stands in.
  const WeaponType held = ship->finalWeapon ? ship->finalWeapon->weaponType : WeaponType::无;
  for (const auto& w : system->items_终极武器)
    if (w->weaponConfig->武器类型 != held) weapon = w.get();
  ASSERT_NE(weapon, nullptr);
  log.Clear();
  system->ApplyItem(*weapon);
  EXPECT_EQ(ship->finalWeapon->weaponType, weapon->weaponConfig->武器类型);
  // A weapon is equipped, not levelled, so even its own level stays at 0.
  EXPECT_EQ(weapon->curLv, 0);
  EXPECT_EQ(system->GetUpgradeItemById(1)->curLv, 0);
  EXPECT_FALSE(log.Has("skillid:"));
}

}  // namespace
}  // namespace rift::testing
