// The catalogue and its draws: values and top levels, the weighted roulette,
// weapon offers, and the three offers of the upgrade screen.
#include <gtest/gtest.h>

#include <set>

#include "progression/in_up_offer_draw.h"
#include "upgrade_fixture.h"
#include "weapons/player_weapon.h"

namespace rift::testing {
namespace {

using K = UpgradeItemType;

class UpgradeDrawTest : public UpgradeTest {
 protected:
  // The values a row offers, level after level, until its top.
  static std::vector<float> Offered(InUpgradeConfigItem row) {
    // The item is built without an upgrade system and its level is raised by hand, so the values
    // are tested apart from the appliers and need no ship.
    UpgradeItem item(std::move(row));
    std::vector<float> out;
    // The limit of 20 turns a row that never reaches its top into a failed comparison instead of
    // an endless loop.
    while (!item.IsMaxLv() && out.size() < 20) {
      out.push_back(item.Value());
      ++item.curLv;
    }
    return out;
  }
};

TEST_F(UpgradeDrawTest, ARowIsOfferedUpToAndIncludingItsMaximum) {
  EXPECT_EQ(Offered(Row(1, K::虫洞, "冷却时间减少n%", 10, 10, 30)), (std::vector<float>{10, 20, 30}));
  // With a negative increment the maximum acts as the lower bound: 2, 1.5 and 1 are offered, and
  // 0.5 would lie past it.
  EXPECT_EQ(Offered(Row(1, K::飞机, "能量恢复间隔n秒", 2, -0.5f, 1)), (std::vector<float>{2, 1.5f, 1}));
  // The step after 10 would be 15, past the maximum of 12. It is dropped, not cut down to 12, so
  // the row ends at 10.
  EXPECT_EQ(Offered(Row(1, K::虫洞, "冷却时间减少n%", 5, 5, 12)), (std::vector<float>{5, 10}));
  // A row starting at 0 is bought once.
  EXPECT_EQ(Offered(Row(1, K::瞬移, "两个虫洞在玩家两侧生成", 0, 0, 0)), (std::vector<float>{0}));
}

TEST_F(UpgradeDrawTest, TheDescriptionFillsInTheValue) {
  UpgradeItem item(Row(1, K::虫洞, "冷却时间减少n%", 12.5f, 10, 50));
  EXPECT_EQ(item.Des(), "冷却时间减少12.5%");
  ++item.curLv;
  EXPECT_EQ(item.Des(), "冷却时间减少22.5%");
  // A row whose value is 0 keeps its text as written, so the letter n stays instead of becoming
  // "0".
  EXPECT_EQ(UpgradeItem(Row(2, K::瞬移, "两个虫洞在玩家两侧生成n", 0, 0, 0)).Des(), "两个虫洞在玩家两侧生成n");
  EXPECT_EQ(UpgradeItem(Weapon(5, WeaponType::炸弹, PlayerWeaponType::特殊武器)).Des(), "weapon 5");
  EXPECT_EQ(UpgradeItem::FormatValue(10.f), "10");
  // 0.1f has no exact binary form, so the formatter must give the short text and not the digits of
  // the stored value.
  EXPECT_EQ(UpgradeItem::FormatValue(0.1f), "0.1");
}

TEST_F(UpgradeDrawTest, TheRouletteFollowsTheWeights) {
  // The weights add up to 10, so each one divided by 10 is the share expected. The IDs run from 1
  // to 3, which leaves counts[0] unused.
  LevelInUpgradeConfigs table;
  const int weights[] = {1, 3, 6};
  for (int i = 0; i < 3; ++i)
    table[K::飞机]->push_back(Row(i + 1, K::飞机, "移动速度增加n%", 10, 10, 50, weights[i]));
  AddSystem(table);
  int counts[4] = {};
  // For a share of 0.6 the standard deviation is sqrt(0.6 * 0.4 / 20000), about 0.0035, so the
  // tolerance of 0.015 is a little over four of them. Far fewer draws would make the test fail by
  // chance.
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) ++counts[system->GetUpgradeItem(K::飞机)->skillConfig->ID];
  // Within 1.5 points of 10 %, 30 % and 60 %: several standard deviations.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(counts[i + 1] / double(kDraws), weights[i] / 10.0, 0.015) << i;
  const auto lines = log.Texts(LogLevel::Info);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("轮盘选择随机数"); }));
}

TEST_F(UpgradeDrawTest, WeightZeroIsNeverChosenUnlessEveryWeightIsZero) {
  LevelInUpgradeConfigs table;
  // The row of weight 0 stands first, where a roll at the very bottom of the range would pick it
  // if the comparison were off by one.
  table[K::飞机]->push_back(Row(1, K::飞机, "移动速度增加n%", 10, 10, 50, 0));
  table[K::飞机]->push_back(Row(2, K::飞机, "攻击力提升n%", 10, 10, 50, 2));
  table[K::扰动]->push_back(Row(3, K::扰动, "使物体改变的角度为n度", 40, 10, 70, 0));
  table[K::扰动]->push_back(Row(4, K::扰动, "前n个子弹穿过时瞄准角度内最近的敌人", 2, 2, 8, 0));
  AddSystem(table);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(system->GetUpgradeItem(K::飞机)->skillConfig->ID, 2);
  // With a weight total of 0 there is nothing to roll for, and the first row of the list is the
  // answer.
  EXPECT_EQ(system->GetUpgradeItem(K::扰动)->skillConfig->ID, 3);
}

TEST_F(UpgradeDrawTest, AWormholeDrawIncludesTheGeneralUpgradesAndAShipDrawNever) {
  LevelInUpgradeConfigs table;
  table[K::飞机]->push_back(Row(1, K::飞机, "移动速度增加n%", 10, 10, 50));
  table[K::扰动]->push_back(Row(2, K::扰动, "使物体改变的角度为n度", 40, 10, 70));
  table[K::虫洞]->push_back(Row(3, K::虫洞, "冷却时间减少n%", 10, 5, 30));
  AddSystem(table);
  std::set<int> shipIds, deflect;
  // Both deflection candidates have weight 1, so the chance that 200 draws miss one of them is
  // negligible.
  for (int i = 0; i < 200; ++i) {
    shipIds.insert(system->GetUpgradeItem(K::飞机)->skillConfig->ID);
    deflect.insert(system->GetUpgradeItem(K::扰动)->skillConfig->ID);
  }
  EXPECT_EQ(shipIds, (std::set<int>{1}));
  EXPECT_EQ(deflect, (std::set<int>{2, 3}));
  EXPECT_EQ(system->GetUpgradeItem(K::装备), nullptr);
  EXPECT_EQ(system->GetUpgradeItem(K::无), nullptr);
}

TEST_F(UpgradeDrawTest, NothingAtItsTopLevelIsOffered) {
  StartShip();
  LevelInUpgradeConfigs table;
  table[K::瞬移]->push_back(Row(1, K::瞬移, "两个虫洞在玩家两侧生成", 0, 0, 0));
  // This row offers 5 and 10 before passing 12, so it takes two purchases to reach its top, while
  // the row above takes one.
  table[K::瞬移]->push_back(Row(2, K::瞬移, "距离为n米", 5, 5, 12));
  AddSystem(table);
  UpgradeItem& once = *system->GetUpgradeItemById(1);
  UpgradeItem& twice = *system->GetUpgradeItemById(2);
  system->ApplyItem(once);
  system->ApplyItem(twice);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(system->GetUpgradeItem(K::瞬移), &twice);
  EXPECT_TRUE(log.Has("排除已满级的升级:两个虫洞在玩家两侧生成"));
  system->ApplyItem(twice);
  // Cleared so that the error check below sees just the draw in which both rows are at their top.
  log.Clear();
  EXPECT_EQ(system->GetUpgradeItem(K::瞬移), nullptr);
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << "all at the top is no error";
}

TEST_F(UpgradeDrawTest, AnEmptyCatalogueAnswersNoneWithAnError) {
  AddSystem({});
  EXPECT_EQ(system->GetUpgradeItem(K::飞机), nullptr);
  EXPECT_TRUE(log.Has("没有未升级:飞机"));
}

TEST_F(UpgradeDrawTest, WeaponOffersLeaveOutWithdrawnRowsAndTheWeaponHeld) {
  StartShip();
  ASSERT_TRUE(ship->mainWeapon && ship->finalWeapon);
  // The held types are read from the ship, not written in, so the test does not depend on which
  // weapons it starts with.
  const WeaponType heldMain = ship->mainWeapon->weaponType;
  const WeaponType heldSpecial = ship->finalWeapon->weaponType;
  // Picks a special weapon that differs from the held one in either case, which makes row 2 the
  // one valid special offer.
  const WeaponType other = heldSpecial == WeaponType::导弹 ? WeaponType::炸弹 : WeaponType::导弹;
  WeaponConfigFile weapons;
  weapons.allWeaponCfgs = {Weapon(1, heldSpecial, PlayerWeaponType::特殊武器),
                           Weapon(2, other, PlayerWeaponType::特殊武器),
                           Weapon(3, WeaponType::速射炮, PlayerWeaponType::主武器),
                           Weapon(4, heldMain, PlayerWeaponType::主武器)};
  // Index 2 is the row with id 3. A remark withdraws it, and it has to be set before the system is
  // built from the table.
  weapons.allWeaponCfgs[2].备注 = "withdrawn";
  AddSystem({}, weapons);
  // The withdrawn row is gone from the list, but the held weapon's row is still in it. That one is
  // passed over at the draw, which is why the next line gets null.
  EXPECT_EQ(system->items_主武器.size(), 1u);
  EXPECT_EQ(system->GetWeapon(PlayerWeaponType::主武器), nullptr) << "its one weapon is the one held";
  EXPECT_EQ(system->GetWeapon(PlayerWeaponType::none), nullptr);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(system->GetWeapon(PlayerWeaponType::特殊武器)->weaponConfig->id, 2);
}

TEST_F(UpgradeDrawTest, TheScreenGetsThreeDistinctOffersWhenEnoughExist) {
  StartShip();
  AddShippedSystem();
  for (int round = 0; round < 30; ++round) {
    auto offers = DrawInUpOffers(*system, ship->GetWormholeType());
    std::set<const UpgradeItem*> distinct;
    for (UpgradeItem* offer : offers) {
      ASSERT_NE(offer, nullptr);
      distinct.insert(offer);
    }
    EXPECT_EQ(distinct.size(), 3u);
  }
}

TEST_F(UpgradeDrawTest, WithTooFewOffersASlotKeepsItsLastDraw) {
  LevelInUpgradeConfigs table;
  table[K::飞机]->push_back(Row(1, K::飞机, "移动速度增加n%", 10, 10, 50));
  AddSystem(table);
  // No ship: only the ship third of the draw gives anything, one offer.
  auto offers = DrawInUpOffers(*system, 0);
  EXPECT_EQ(offers[0], system->GetUpgradeItemById(1)) << "the first slot takes the one offer within 5 draws";
  // Without a ship a later slot has nothing new to find: its last draw came from an empty source,
  // or gave the one upgrade that the first slot already has.
  for (UpgradeItem* later : {offers[1], offers[2]})
    EXPECT_TRUE(later == nullptr || later == offers[0]) << "empty or repeated after five draws";
  EXPECT_TRUE(log.Has("重新随机"));
  EXPECT_TRUE(log.Has("升级为空") || log.Has("升级重复:移动速度增加n%"));
}

}  // namespace
}  // namespace rift::testing
