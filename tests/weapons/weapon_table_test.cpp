// The weapon table's queries, setting a weapon up from a row, accuracy
// scatter, and the shipped table: every weapon the game equips or sets up has
// a row that suits its rules, a name in four languages and an icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "frame/tables/game_tables.h"
#include "platform/i18n/localization.h"
#include "platform/log.h"
#include "platform/render/sprite.h"
#include "support/world_fixture.h"
#include "weapons/player_weapon.h"
#include "weapons/weapon_system.h"

namespace rift::testing {
namespace {

WeaponConfigInfo Row(int id, WeaponType type, std::string remark = "") {
  WeaponConfigInfo row;
  row.id = id;
  row.武器类型 = type;
  row.备注 = std::move(remark);
  return row;
}

TEST(WeaponConfigFile, LooksRowsUpByTypeAndById) {
  WeaponConfigFile table;
  table.allWeaponCfgs = {Row(1, WeaponType::冷冻炮, "停用"), Row(2, WeaponType::冷冻炮), Row(3, WeaponType::速射炮)};

  // By type: the first row in table order, withdrawn or not.
  ASSERT_NE(table.GetConfigByType(WeaponType::冷冻炮), nullptr);
  EXPECT_EQ(table.GetConfigByType(WeaponType::冷冻炮)->id, 1);
  EXPECT_EQ(table.GetConfigByType(WeaponType::导弹), nullptr);
  // By id: a withdrawn row is never handed out.
  EXPECT_EQ(table.GetConfigById(1), nullptr);
  ASSERT_NE(table.GetConfigById(2), nullptr);
  EXPECT_EQ(table.GetConfigById(2)->武器类型, WeaponType::冷冻炮);
  EXPECT_EQ(table.GetConfigById(99), nullptr);

  EXPECT_TRUE(table.allWeaponCfgs[1].Equals(&table.allWeaponCfgs[1]));
  EXPECT_TRUE(Row(2, WeaponType::导弹).Equals(&table.allWeaponCfgs[1]));  // identity is the id
  EXPECT_FALSE(table.allWeaponCfgs[1].Equals(&table.allWeaponCfgs[2]));
  EXPECT_FALSE(table.allWeaponCfgs[1].Equals(nullptr));
}

class WeaponSetUpTest : public WorldTest {
 protected:
  WeaponSetUpTest() {
    row.武器类型 = WeaponType::冷冻炮;
    row.子弹类型 = BulletType::加强弹;
    row.多发发射方式 = FireMode::分散;
    row.子弹数 = 3;
    row.伤害攻击力系数 = 22.f;
    row.输入冷却 = 0.55f;
    row.敌人冷却 = 1.4f;
    row.能量消耗 = 4.8f;
    row.精度越高越准 = WeaponConfigInfo::精度::中;
    row.射程 = 8.f;
  }
  template <class W>
  W* WeaponOn(const char* tag) {
    GameObject* go = Make(tag);
    go->tag(tag);
    return go->AddComponent<W>();
  }
  WeaponConfigInfo row = Row(106, WeaponType::冷冻炮);
};

TEST_F(WeaponSetUpTest, CopiesTheRowAndTakesTheCoolDownByTag) {
  auto* onShip = WeaponOn<PlayerWeapon>("player");
  onShip->extraAtk = 0.25f;
  onShip->BltSpeedScale(1.5f);
  onShip->weaponName("kept");
  EXPECT_EQ(&WeaponSystem::InitWeapon(*onShip, &row), onShip);
  EXPECT_EQ(onShip->weaponType, WeaponType::冷冻炮);
  EXPECT_FLOAT_EQ(onShip->basicAtk, 0.22f);
  EXPECT_FLOAT_EQ(onShip->BulletATK(), 0.47f);  // the weapon's own extra stays
  EXPECT_FLOAT_EQ(onShip->m_defaultCD, 0.55f);
  EXPECT_FLOAT_EQ(onShip->m_curCDtime, 0.55f);
  EXPECT_EQ(onShip->EPcost, 4);  // truncated
  EXPECT_EQ(onShip->bulletType, BulletType::加强弹);
  EXPECT_EQ(onShip->m_aimMode, FireMode::分散);
  EXPECT_EQ(onShip->m_bulletNum, 3);
  EXPECT_FLOAT_EQ(onShip->range, 8.f);
  EXPECT_EQ(onShip->jingDu, 90);
  EXPECT_FLOAT_EQ(onShip->BltSpeedScale(), 1.5f);
  EXPECT_EQ(onShip->weaponName(), "kept");

  // The same row on anything not tagged "player" is an enemy's weapon.
  auto* onEnemy = WeaponOn<PlayerWeapon>("enemy");
  WeaponSystem::InitWeapon(*onEnemy, &row);
  EXPECT_FLOAT_EQ(onEnemy->m_defaultCD, 1.4f);
  EXPECT_FLOAT_EQ(onEnemy->m_curCDtime, 1.4f);
}

TEST_F(WeaponSetUpTest, NoRowAndUnknownAccuracyChangeNothing) {
  auto* weapon = WeaponOn<PlayerWeapon>("player");
  weapon->jingDu = 77;
  WeaponSystem::InitWeapon(*weapon, nullptr);
  EXPECT_EQ(weapon->weaponType, WeaponType::无);
  EXPECT_EQ(weapon->m_bulletNum, 1);

  row.精度越高越准 = static_cast<WeaponConfigInfo::精度>(7);
  WeaponSystem::InitWeapon(*weapon, &row);
  EXPECT_EQ(weapon->jingDu, 77);
  for (auto [level, expected] : {std::pair{WeaponConfigInfo::精度::低, 80}, {WeaponConfigInfo::精度::中, 90},
                                 {WeaponConfigInfo::精度::高, 100}}) {
    row.精度越高越准 = level;
    EXPECT_EQ(WeaponSystem::InitWeapon(*weapon, &row).jingDu, expected);
  }
}

TEST_F(WeaponSetUpTest, SetUpByTypeFallsBackFromAWithdrawnRowToTheRapidFireCannon) {
  WeaponConfigFile table;
  WeaponConfigInfo withdrawn = row;
  withdrawn.备注 = "停用";
  WeaponConfigInfo rapid = Row(101, WeaponType::速射炮);
  rapid.子弹数 = 3;
  rapid.多发发射方式 = FireMode::连发;
  rapid.敌人冷却 = 1.f;
  table.allWeaponCfgs = {withdrawn, rapid};

  auto* weapon = WeaponOn<PlayerWeapon>("enemy");
  table.InitWeapon(*weapon, WeaponType::冷冻炮);
  EXPECT_EQ(weapon->weaponType, WeaponType::速射炮);
  EXPECT_EQ(weapon->m_aimMode, FireMode::连发);
  EXPECT_FLOAT_EQ(weapon->m_curCDtime, 1.f);

  // A type without a row is an authoring fault: said in the log, weapon untouched.
  LogCapture log;
  table.InitWeapon(*weapon, WeaponType::导弹);
  EXPECT_EQ(weapon->weaponType, WeaponType::速射炮);
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

TEST(WeaponSystem, ScatterWidensAsAccuracyFalls) {
  Random::InitState(7);
  for (auto [jingDu, limit] : {std::pair{100, 0.f}, {250, 0.f}, {90, 3.f}, {80, 6.f}, {0, 30.f}, {-40, 30.f}}) {
    float widest = 0.f;
    for (int i = 0; i < 400; ++i) {
      float a = WeaponSystem::GetJingduAngle(jingDu);
      EXPECT_LE(std::fabs(a), limit) << "accuracy " << jingDu;
      widest = std::max(widest, std::fabs(a));
    }
    EXPECT_GE(widest, limit * 0.9f) << "accuracy " << jingDu;  // the whole range is used
  }
}

// ---- the shipped table ----------------------------------------------------------

class ShippedWeaponTable : public WorldTest {
 protected:
  ShippedWeaponTable() : tables(LoadGameTables(std::filesystem::path(RIFTSHOT_SOURCE_ASSETS) / "tables")) {}
  const WeaponConfigFile& table() const { return tables.WeaponConfigFile; }
  // The row a weapon type is set up from, after the withdrawn-row rule.
  const WeaponConfigInfo* Active(WeaponType type) const {
    const WeaponConfigInfo* row = table().GetConfigByType(type);
    return row && !row->IsWithdrawn() ? row : nullptr;
  }
  GameTables tables;
};

TEST_F(ShippedWeaponTable, HoldsEveryLoadoutAndBossWeaponInItsSlot) {
  using enum WeaponType;
  const std::map<WeaponType, PlayerWeaponType> loadouts{
      {强力炮, PlayerWeaponType::主武器},   {消除, PlayerWeaponType::虫洞武器},   {炸弹, PlayerWeaponType::特殊武器},
      {扰动, PlayerWeaponType::虫洞武器},   {虫洞能量炮, PlayerWeaponType::主武器}, {吸能炸弹, PlayerWeaponType::特殊武器},
      {瞬移, PlayerWeaponType::虫洞武器},   {散射炮, PlayerWeaponType::主武器},   {腐蚀炸弹, PlayerWeaponType::特殊武器},
      {冷冻炮, PlayerWeaponType::主武器},   {冷冻炸弹, PlayerWeaponType::特殊武器}, {反弹, PlayerWeaponType::虫洞武器}};
  for (auto [type, slot] : loadouts) {
    const WeaponConfigInfo* row = Active(type);
    ASSERT_NE(row, nullptr) << EnumName(type);
    EXPECT_EQ(row->装备种类, slot) << EnumName(type);
  }
  for (WeaponType boss : {冷冻炮, 速射炮, 导弹, 腐蚀炮}) EXPECT_NE(Active(boss), nullptr) << EnumName(boss);
}

TEST_F(ShippedWeaponTable, OffersAChoiceInEverySlot) {
  // An offer never repeats the equipped weapon, so each slot needs at least
  // three live rows for the draw to choose between two.
  std::map<PlayerWeaponType, int> live;
  for (const WeaponConfigInfo& row : table().allWeaponCfgs)
    if (!row.IsWithdrawn()) ++live[row.装备种类];
  EXPECT_GE(live[PlayerWeaponType::主武器], 3);
  EXPECT_GE(live[PlayerWeaponType::特殊武器], 3);
  EXPECT_GE(live[PlayerWeaponType::虫洞武器], 3);
}

TEST_F(ShippedWeaponTable, EveryRowFiresTheBulletItsRulesNeed) {
  using enum WeaponType;
  // The bullet class an extra writes into, or the kind a launcher expects.
  const std::map<WeaponType, std::set<BulletType>> needs{
      {速射炮, {BulletType::普通弹, BulletType::加强弹}}, {散射炮, {BulletType::普通弹, BulletType::加强弹}},
      {虫洞能量炮, {BulletType::普通弹, BulletType::加强弹}}, {强力炮, {BulletType::加强弹}},
      {腐蚀炮, {BulletType::加强弹}}, {冷冻炮, {BulletType::加强弹}}, {远程炮, {BulletType::加强弹}},
      {炸弹, {BulletType::炸弹}}, {冷冻炸弹, {BulletType::炸弹}}, {吸能炸弹, {BulletType::炸弹}},
      {腐蚀炸弹, {BulletType::炸弹}}, {导弹, {BulletType::导弹}}, {扰动, {BulletType::扰动}},
      {反弹, {BulletType::反弹}}, {消除, {BulletType::消除}}, {瞬移, {BulletType::瞬移}}};
  for (const WeaponConfigInfo& row : table().allWeaponCfgs) {
    SCOPED_TRACE(std::string(EnumName(row.武器类型)));
    if (auto it = needs.find(row.武器类型); it != needs.end()) {
      EXPECT_TRUE(it->second.count(row.子弹类型));
    }
    // Plain bullets live range / speed; wormholes keep their own life.
    if (row.装备种类 != PlayerWeaponType::虫洞武器) {
      EXPECT_GT(row.射程, 0.f);
    }
  }
  // The launcher needs one deflect or rebound hole, and a pair of the others.
  EXPECT_EQ(Active(扰动)->子弹数, 1);
  EXPECT_EQ(Active(反弹)->子弹数, 1);
  EXPECT_GE(Active(消除)->子弹数, 2);
  EXPECT_GE(Active(瞬移)->子弹数, 2);
  EXPECT_FALSE(table().GetConfigByType(速射炮)->IsWithdrawn());  // the stand-in for withdrawn rows
}

TEST_F(ShippedWeaponTable, NoMainWeaponOutgunsTheOthers) {
  // Listed output per second, all bullets landing, before bonuses: the
  // cannons trade it for range, spread and riders, so none may run away.
  std::vector<float> outputs;
  for (const WeaponConfigInfo& row : table().allWeaponCfgs)
    if (!row.IsWithdrawn() && row.装备种类 == PlayerWeaponType::主武器)
      outputs.push_back(row.伤害攻击力系数 * static_cast<float>(row.子弹数) / row.输入冷却);
  ASSERT_FALSE(outputs.empty());
  std::sort(outputs.begin(), outputs.end());
  const float median = outputs[outputs.size() / 2];
  EXPECT_LE(outputs.back(), median * 1.4f);
  EXPECT_GE(outputs.front(), median * 0.7f);
}

TEST_F(ShippedWeaponTable, EveryWeaponHasNamesInFourLanguagesAndAnIcon) {
  Localization& texts = Localization::Instance();
  texts.Load(std::filesystem::path(RIFTSHOT_SOURCE_ASSETS) / "i18n");
  LogCapture log;
  for (const WeaponConfigInfo& row : table().allWeaponCfgs) {
    SCOPED_TRACE(std::string(EnumName(row.武器类型)));
    for (const std::string& term : {row.本地化id, row.描述本地化id}) {
      EXPECT_EQ(texts.LanguagesOf(term).size(), Localization::Languages().size()) << term;
    }
    // The slot screens load the icon by the weapon type's own name.
    EXPECT_NE(SpriteLibrary::Instance().Get(std::string(EnumName(row.武器类型))), nullptr);
  }
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

}  // namespace
}  // namespace rift::testing
