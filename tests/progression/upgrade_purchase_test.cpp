// Buying an offer with the run's gold.
#include <gtest/gtest.h>

#include "progression/level_in_upgrade_cmd.h"
#include "progression/upgrade_appliers.h"
#include "upgrade_fixture.h"

namespace rift::testing {
namespace {

using K = UpgradeItemType;

class UpgradePurchaseTest : public UpgradeTest {
 protected:
  // The ship comes first because applying an offer changes its run. Row 2 carries a key that no
  // applier knows, for the purchase that must fail.
  void SetUp() override {
    StartShip();
    LevelInUpgradeConfigs table;
    table[K::虫洞]->push_back(Row(1, K::虫洞, "冷却时间减少n%", 10, 5, 30, 1, 20));
    table[K::飞机]->push_back(Row(2, K::飞机, "没有这个效果n", 10, 5, 30, 1, 20));
    WeaponConfigFile weapons;
    weapons.allWeaponCfgs = {UpgradeTest::Weapon(7, WeaponType::导弹, PlayerWeaponType::特殊武器)};
    AddSystem(table, weapons);
  }
  // The command writes its outcome into its own result field, so it is kept as a local and read
  // after sending. An exception from the applier passes through.
  bool Buy(UpgradeItem* item) {
    LevelInUpgradeCmd cmd(item);
    Root().SendCommand(cmd);
    return cmd.result;
  }
  BindableProperty<int>& Gold() { return Model()->Gold; }
};

TEST_F(UpgradePurchaseTest, ExactlyThePriceBuysAndLeavesNothing) {
  Gold().Value(20);
  UpgradeItem* item = system->GetUpgradeItemById(1);
  EXPECT_TRUE(Buy(item));
  EXPECT_EQ(Gold().Value(), 0);
  EXPECT_EQ(item->curLv, 1);
  EXPECT_FLOAT_EQ(Model()->WormholeCDreducePct.Value(), 0.1f);
  EXPECT_EQ(item->Des(), "冷却时间减少15%") << "a later screen shows the next level";
}

TEST_F(UpgradePurchaseTest, ShortGoldBuysNothing) {
  Gold().Value(19);
  UpgradeItem* item = system->GetUpgradeItemById(1);
  EXPECT_FALSE(Buy(item));
  EXPECT_EQ(Gold().Value(), 19);
  EXPECT_EQ(item->curLv, 0);
  EXPECT_EQ(Model()->WormholeCDreducePct.Value(), 0.f);
  EXPECT_FALSE(Buy(nullptr));
}

// The weapon row sets no price, so the 30 comes from the purchase itself: 29 is one short, and 45
// leaves 15.
TEST_F(UpgradePurchaseTest, AWeaponCostsThirty) {
  UpgradeItem* weapon = system->GetWeapon(PlayerWeaponType::特殊武器);
  ASSERT_NE(weapon, nullptr);
  Gold().Value(29);
  EXPECT_FALSE(Buy(weapon));
  Gold().Value(45);
  EXPECT_TRUE(Buy(weapon));
  EXPECT_EQ(Gold().Value(), 15);
}

TEST_F(UpgradePurchaseTest, AnOfferThatCannotBeAppliedTakesNoGold) {
  Gold().Value(50);
  UpgradeItem* broken = system->GetUpgradeItemById(2);
  // Gold and level are both checked after the exception, since a payment kept without its upgrade
  // would cost the player 20 for nothing.
  EXPECT_THROW(Buy(broken), NotImplementedError);
  EXPECT_EQ(Gold().Value(), 50);
  EXPECT_EQ(broken->curLv, 0);
}

}  // namespace
}  // namespace rift::testing
