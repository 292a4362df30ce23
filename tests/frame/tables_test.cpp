// Loading the tuning tables: the shipped files load, and every kind of
// authoring mistake stops loading with a message naming file, row and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "frame/tables/game_tables.h"
#include "frame_fixture.h"
#include "platform/assets.h"
#include "platform/template.h"

namespace rift::testing {
namespace {

namespace fs = std::filesystem;

// Loads the tuning tables from a folder and checks the values that come out, or the message of the
// DataError that stops loading. The fixture copies the shipped tables into a temporary folder, a
// test replaces one file there, and LoadError turns the outcome into text. Since the other files
// stay good, a failure can be traced to the replaced one. The helper functions build the
// replacement text, mostly by changing a single field of a good table. This row is the good
// weapon, with id 12, from which the broken weapon tables are made.
const char* kWeaponRow = R"({
  "武器类型": "速射炮", "流派": "爆发流", "id": 12, "子弹类型": "普通弹", "装备种类": "主武器",
  "描述": "连续命中提升伤害", "多发发射方式": "连发", "子弹数": 3, "伤害攻击力系数": 35,
  "输入冷却": 0.25, "敌人冷却": 1.5, "消耗终极充能": 0, "能量消耗": 4.8, "每秒输出": 140.5,
  "精度越高越准": "中", "射程": 9, "本地化id": "weapon_rapid", "描述本地化id": "weapon_rapid_des", "备注": ""
})";

class TablesTest : public ::testing::Test {
 protected:
  TablesTest() : folder(MakeTempFolder("riftshot-tables")) {
    // The tests write only to these copies, so the shipped assets stay as they are and each test
    // starts from a full, loadable set.
    for (const auto& e : fs::directory_iterator(fs::path(RIFTSHOT_SOURCE_ASSETS) / "tables"))
      fs::copy_file(e.path(), folder / e.path().filename());
  }
  ~TablesTest() override { fs::remove_all(folder); }

  // Replaces the whole content of the file; nothing of the shipped table remains in it.
  void Put(const char* file, const std::string& text) { WriteText(folder / file, text); }
  // Returns the message of the DataError, or an empty string when loading succeeds. Only DataError
  // is caught, so an exception of another type leaves the function and fails the test instead of
  // passing for a reported authoring mistake.
  std::string LoadError() {
    try {
      LoadGameTables(folder);
    } catch (const DataError& e) {
      return e.what();
    }
    return "";
  }
  fs::path folder;
};

TEST_F(TablesTest, TheShippedTablesLoad) {
  // Reads the source folder itself and not the copy.
  EXPECT_NO_THROW(LoadGameTables(fs::path(RIFTSHOT_SOURCE_ASSETS) / "tables"));
}

TEST_F(TablesTest, ThePermanentUpgradeAndMissionTablesAreComplete) {
  GameTables t = LoadGameTables(fs::path(RIFTSHOT_SOURCE_ASSETS) / "tables");
  for (std::string_view key : kOutUpgradeKeys) {
    const OutUpgradeConfigItem* row = t.OutUpgradeConfigFile.Find(key);
    // Must stop the test here, as the next line reads through the pointer, which is null when the
    // table has no row for the key.
    ASSERT_TRUE(row) << key;
    EXPECT_GT(row->Cost(2), row->Cost(1)) << key << ": every level costs more";
  }
  std::set<std::string_view> kinds;
  // The set drops repeated kinds, so several missions of one kind count once. Kinds outside the
  // known list stop loading, as the MissionKind case shows, so equal sizes mean that each known
  // kind occurs.
  for (const MissionItemConfig& m : t.MissionItemConfigFile.allItems) kinds.insert(m.任务描述);
  EXPECT_EQ(kinds.size(), kMissionKinds.size()) << "every mission kind is offered";
}

TEST(OutUpgradeConfigItemTest, PricesGrowByTheRiseAndTheTokenReadsCurrentThenNext) {
  // The last three numbers are the gain per level 20, the first price 100 and the rise 50. The
  // price is 100 + 50 * (level - 1), so level 4 costs 250. The value is 20 per level, 60 at level
  // 3. The text shows the current value as passed in, then the next one: 60 and 80.
  OutUpgradeConfigItem hp{"out_upgrade.hp", "飞机基础生命值增加n", 20, 100, 50};
  EXPECT_EQ(hp.Cost(1), 100);
  EXPECT_EQ(hp.Cost(2), 150);
  EXPECT_EQ(hp.Cost(4), 250);
  EXPECT_EQ(hp.GetValue(3), 60);
  EXPECT_EQ(hp.GetValueDes(4, 60), "60 > 80");
}

TEST_F(TablesTest, AWeaponRowIsReadFieldByField) {
  Put("weapons.json", std::string(R"({"allWeaponCfgs": [)") + kWeaponRow + "]}");
  GameTables t = LoadGameTables(folder);
  // The one-row table replaced the shipped weapons completely. The ASSERT keeps the access to
  // element 0 from running on an empty list.
  ASSERT_EQ(t.WeaponConfigFile.allWeaponCfgs.size(), 1u);
  const WeaponConfigInfo& w = t.WeaponConfigFile.allWeaponCfgs[0];
  EXPECT_EQ(w.武器类型, WeaponType::速射炮);
  EXPECT_EQ(w.流派, BuildType::爆发流);
  EXPECT_EQ(w.id, 12);
  EXPECT_EQ(w.装备种类, PlayerWeaponType::主武器);
  EXPECT_EQ(w.多发发射方式, FireMode::连发);
  EXPECT_EQ(w.子弹数, 3);
  EXPECT_EQ(w.伤害攻击力系数, 35.f);
  // Exact comparison works because the expected literal is the float nearest to 4.8, the same one
  // the loader has to produce from the text.
  EXPECT_EQ(w.能量消耗, 4.8f);
  EXPECT_EQ(w.精度越高越准, WeaponConfigInfo::精度::中);
  EXPECT_EQ(w.本地化id, "weapon_rapid");
  // An empty text is accepted in this field and is not treated as missing.
  EXPECT_TRUE(w.备注.empty());
}

struct Broken {
  const char* name;
  const char* file;
  // The complete new content of the file, except that the exact text <delete> removes the file
  // instead.
  std::string text;
  std::vector<std::string> mentions;  // each must appear in the message
};

class BrokenTableTest : public TablesTest, public ::testing::WithParamInterface<Broken> {};

// Builds a table of two weapons: the good row, then a copy with one field changed. Messages count
// rows from 1, so the mistake is reported in row 2. The value is JSON text, so a string needs its
// own quotes inside, as in "three" with the quotes included; an empty value removes the field.
std::string WeaponRowWith(const std::string& field, const std::string& value) {
  nlohmann::json row = nlohmann::json::parse(kWeaponRow);
  // The copy needs an id of its own, or each case would fail on the repeated id and not on the
  // field under test. It is set before the field is changed, so the DuplicateId case can put 12
  // back.
  row["id"] = 13;
  if (value.empty()) row.erase(field);
  else row[field] = nlohmann::json::parse(value);
  return R"({"allWeaponCfgs": [)" + std::string(kWeaponRow) + "," + row.dump() + "]}";
}

// The shipped tables with one field of one row changed (value "" removes
// the field), or with rows dropped from the end.
std::string ShippedWith(const char* file, std::size_t row, const std::string& field, const std::string& value,
                        std::size_t keepRows = 99) {
  // Starts from the shipped file, so the rows left alone remain valid and only the edit can stop
  // loading. The row index counts from 0, while messages count from 1: changing index 2 is
  // reported as row 3.
  nlohmann::ordered_json t =
      nlohmann::ordered_json::parse(ReadText(fs::path(RIFTSHOT_SOURCE_ASSETS) / "tables" / file));
  auto& rows = t["allItems"];
  // An empty field name means that no field is edited and only the row limit below applies. With
  // keepRows at 3 the table loses its last rows; the default of 99 leaves shorter tables whole.
  if (!field.empty()) {
    if (value.empty()) rows[row].erase(field);
    else rows[row][field] = nlohmann::ordered_json::parse(value);
  }
  while (rows.size() > keepRows) rows.erase(rows.size() - 1);
  return t.dump();
}

// An in-level upgrade table whose list `list` holds one row.
std::string UpgradeTableWith(const std::string& list, const std::string& kind, const std::string& key, float initial) {
  // All six lists are created, empty at first, because a missing list is an error of its own and
  // would hide the one under test.
  nlohmann::json table;
  for (const char* name : {"飞机", "扰动", "反弹", "湮灭", "瞬移", "通用虫洞"})
    table[std::string("m_InUpgradeItemConfigs_") + name] = nlohmann::json::array();
  // Only the kind, the description key and the initial value vary; the rest is filled with plain
  // values, so a failure points to one of those three.
  table["m_InUpgradeItemConfigs_" + list].push_back({{"ID", 1}, {"项目", kind}, {"升级描述", key}, {"权重", 1},
                                                     {"每级升级消耗", 10}, {"初始值", initial}, {"递增值", 1},
                                                     {"最大值", 5}, {"候补情况", ""}, {"本地化id", "x"}});
  return table.dump();
}

TEST_P(BrokenTableTest, StopsLoadingWithAMessageNamingFileRowAndField) {
  const Broken& b = GetParam();
  if (b.text == "<delete>") fs::remove(folder / b.file);
  else Put(b.file, b.text);
  std::string message = LoadError();
  // An empty message means that the broken table loaded. Stopping here avoids a row of follow-up
  // failures from searching an empty text.
  ASSERT_FALSE(message.empty()) << "loading should have failed";
  EXPECT_NE(message.find(b.file), std::string::npos) << message;
  // Each fragment is searched on its own, so neither the order nor the wording between them is
  // fixed.
  for (const auto& m : b.mentions) EXPECT_NE(message.find(m), std::string::npos) << m << " in: " << message;
}

// The cases run from the file as a whole, through its JSON and its lists, to single fields and
// rules between rows. Several limits are probed just outside: 101 bullets against 100 and a wave
// of 1001 against 1000. 1e400 does not fit a double and is refused while parsing, whereas 1e30
// parses and then fails the range check. The 50000 nested brackets must end in a message about
// depth. An upgrade key has to suit its kind: the one accepted for no other reason than being
// known elsewhere is still refused under 扰动.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTableTest,
    ::testing::Values(
        Broken{"MissingFile", "missions.json", "<delete>", {"missing"}},
        Broken{"BadJson", "levels.json", R"({"allLevels": [)", {"not valid JSON", "line 1"}},
        Broken{"TopLevelNotAnObject", "bullets.json", "[]", {"JSON object"}},
        Broken{"NumberOverflow", "bullets.json", R"({"allBullets": [1e400]})", {"number out of range"}},
        Broken{"NestedTooDeep", "bullets.json", "{\"allBullets\": " + std::string(50000, '[') + std::string(50000, ']') + "}",
               {"nests deeper than 64 levels"}},
        Broken{"ListMissing", "permanent_upgrades.json", "{}", {"allItems", "missing"}},
        Broken{"MissingField", "weapons.json", WeaponRowWith("射程", ""), {"row 2 (id 13)", "射程 is missing"}},
        Broken{"WrongKind", "weapons.json", WeaponRowWith("子弹数", R"("three")"), {"row 2", "子弹数", "\"three\""}},
        Broken{"NotPositive", "weapons.json", WeaponRowWith("子弹数", "0"), {"子弹数 must be a positive integer"}},
        Broken{"TooManyBullets", "weapons.json", WeaponRowWith("子弹数", "101"), {"row 2", "子弹数 must be within [1, 100]"}},
        Broken{"HugeNumber", "weapons.json", WeaponRowWith("射程", "1e30"), {"射程 must be within [-100000000, 100000000]"}},
        Broken{"RangeBeyondTheArena", "weapons.json", WeaponRowWith("射程", "500"), {"row 2", "射程 must be within [0, 100]"}},
        Broken{"CoolDownOfADay", "weapons.json", WeaponRowWith("敌人冷却", "86400"), {"敌人冷却 must be within [0, 3600]"}},
        Broken{"WaveAfterADay", "levels.json",
               R"({"allLevels": [{"allWaveInfos": [{"关卡id": 1, "开始时间": 86400, "生产间隔": 1,
                 "敌人难度": "低", "数量": 1, "方式": "匀速生成"}]}]})",
               {"level 1, wave 1", "开始时间 must be within [0, 3600]"}},
        Broken{"HugeWave", "levels.json",
               R"({"allLevels": [{"allWaveInfos": [{"关卡id": 1, "开始时间": 0, "生产间隔": 1,
                 "敌人难度": "低", "数量": 1001, "方式": "匀速生成"}]}]})",
               {"level 1, wave 1", "数量 must be within [0, 1000]"}},
        Broken{"FractionalInt", "weapons.json", WeaponRowWith("子弹数", "2.5"), {"子弹数 must be a whole number"}},
        Broken{"UnknownEnumerator", "weapons.json", WeaponRowWith("武器类型", R"("激光炮")"), {"武器类型", "速射炮"}},
        Broken{"EnumAsNumber", "weapons.json", WeaponRowWith("子弹类型", "1"), {"子弹类型 must be one of"}},
        Broken{"DuplicateId", "weapons.json", WeaponRowWith("id", "12"), {"row 2 (id 12)", "id is used"}},
        Broken{"WaveField", "levels.json",
               R"({"allLevels": [{"allWaveInfos": []}, {"allWaveInfos": [{"关卡id": 2, "开始时间": 0,
                 "生产间隔": 1, "敌人难度": "中", "数量": -1, "方式": "加速"}]}]})",
               {"level 2, wave 1", "数量"}},
        Broken{"WaveMode", "levels.json",
               R"({"allLevels": [{"allWaveInfos": [{"关卡id": 1, "开始时间": 0, "生产间隔": 1,
                 "敌人难度": "低", "数量": 3, "方式": "突然"}]}]})",
               {"level 1, wave 1", "方式", "匀速生成"}},
        Broken{"UpgradeList", "in_level_upgrades.json", R"({"m_InUpgradeItemConfigs_飞机": []})",
               {"m_InUpgradeItemConfigs_扰动", "missing"}},
        Broken{"UpgradeKeyUnknown", "in_level_upgrades.json", UpgradeTableWith("飞机", "飞机", "射速提升n%", 10),
               {"m_InUpgradeItemConfigs_飞机 row 1 (ID 1)", "升级描述", "射速提升n%"}},
        Broken{"UpgradeKindOfAnotherList", "in_level_upgrades.json",
               UpgradeTableWith("通用虫洞", "扰动", "冷却时间减少n%", 10), {"row 1 (ID 1)", "项目", "虫洞"}},
        Broken{"UpgradeKeyOfAnotherKind", "in_level_upgrades.json",
               UpgradeTableWith("扰动", "扰动", "冷却时间减少n%", 10), {"row 1 (ID 1)", "升级描述"}},
        Broken{"UpgradeReciprocalOfZero", "in_level_upgrades.json",
               UpgradeTableWith("飞机", "飞机", "每n个友方子弹消耗1个虫洞生效次数;", 0), {"row 1 (ID 1)", "初始值"}},
        Broken{"MissionRow", "missions.json",
               R"({"allItems": [{"id": 4, "任务描述": "获得n金币", "简单要求": 100, "中等要求": 200,
                 "困难要求": 300, "简单奖励": 5, "中等奖励": "10", "困难奖励": 20, "本地化id": "m4"}]})",
               {"row 1 (id 4)", "中等奖励"}},
        Broken{"MissionKind", "missions.json", ShippedWith("missions.json", 2, "任务描述", R"("击败n个敌人")"),
               {"row 3", "任务描述 must be one of", "生存n秒"}},
        Broken{"MissionEasyRequirement", "missions.json", ShippedWith("missions.json", 0, "简单要求", "0"),
               {"row 1", "简单要求 must be a positive integer"}},
        Broken{"MissionHardWithoutMedium", "missions.json", ShippedWith("missions.json", 1, "中等要求", "0"),
               {"row 2", "困难要求", "中等要求"}},
        Broken{"MissionTooFew", "missions.json", ShippedWith("missions.json", 0, "", "", 3),
               {"allItems", "at least 4"}},
        Broken{"UpgradeUnknownItem", "permanent_upgrades.json",
               ShippedWith("permanent_upgrades.json", 1, "项目", R"("飞机基础速度增加n")"), {"row 2", "项目 must be one of"}},
        Broken{"UpgradeDuplicateItem", "permanent_upgrades.json",
               ShippedWith("permanent_upgrades.json", 1, "项目", R"("飞机基础生命值增加n")"), {"row 2", "项目 is used"}},
        Broken{"UpgradeRowMissing", "permanent_upgrades.json", ShippedWith("permanent_upgrades.json", 0, "", "", 3),
               {"allItems", "no row for 增加初始金币n"}},
        Broken{"UpgradeStep", "permanent_upgrades.json", ShippedWith("permanent_upgrades.json", 0, "递增值", "0"),
               {"row 1", "递增值 must be a positive integer"}},
        Broken{"UpgradeCost", "permanent_upgrades.json", ShippedWith("permanent_upgrades.json", 3, "花费", ""),
               {"row 4", "花费 is missing"}}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace rift::testing
