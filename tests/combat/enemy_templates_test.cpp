// Enemy templates: what the shipped data builds, and the message a broken
// template or a level naming a missing difficulty stops start-up with.
#include <gtest/gtest.h>

#include <string>

#include "combat/boss_four_weapon.h"
#include "combat/enemy_healer.h"
#include "combat/enemy_shooter.h"
#include "combat/enemy_templates.h"
#include "frame/game_boot.h"
#include "frame/tables/game_tables.h"
#include "levels/play_fixture.h"
#include "weapons/enemy_weapon.h"

namespace rift::testing {
namespace {

// Tests enemy templates from two sides. One test instantiates the enemy templates the fixture
// provides and tallies their difficulties and classes. The other is parameterised: each case
// carries one faulty template as JSON and the words its error must contain, and the test writes
// that JSON to a temporary folder, loads it into a library of its own and expects validation to
// throw. The weapon and level tables still come from the fixture, so a broken template is judged
// against the same tables as the others.
class EnemyTemplateTest : public PlayTest {};

TEST_F(EnemyTemplateTest, EveryDifficultyHasKindsThatDiffer) {
  std::array<int, 4> perDifficulty{};
  bool healer = false, boss = false;
  // The flags are sticky: one healer and one boss anywhere in the library is enough, while the
  // difficulty tally counts every template.
  for (const Template* t : Templates().OfKind("enemy")) {
    GameObject* go = Instantiate(world, *t);
    EnemyBase* e = go->GetComponent<EnemyBase>();
    // A fatal check, because the lines below dereference e; the test ends here at the first
    // template without an EnemyBase.
    ASSERT_NE(e, nullptr) << t->name;
    EXPECT_FALSE(go->activeSelf()) << t->name;  // hidden until its warning ends
    EXPECT_EQ(go->tag(), "enemy");
    // The difficulty's enum value is the index, so it has to lie in 0 to 3 to fit the four
    // counters.
    ++perDifficulty[static_cast<std::size_t>(e->难度)];
    healer = healer || dynamic_cast<HealerEnemy*>(e);
    boss = boss || dynamic_cast<BossFourWeapon*>(e);
    if (dynamic_cast<ShooterEnemy*>(e)) {
      EXPECT_NE(go->GetComponent<EnemyWeapon>(), nullptr) << t->name;
    }
  }
  EXPECT_GE(perDifficulty[0], 2);
  EXPECT_GE(perDifficulty[1], 2);
  EXPECT_GE(perDifficulty[2], 2);
  EXPECT_GE(perDifficulty[3], 1);
  EXPECT_TRUE(healer);
  EXPECT_TRUE(boss);
}

struct Broken {
  const char* name;
  std::string entry;  // one enemy template
  // Fragments looked up separately in the error text, in any order; all of them have to be there.
  std::vector<std::string> message;
};

class BrokenEnemyTemplate : public EnemyTemplateTest, public ::testing::WithParamInterface<Broken> {};

// Loading stays outside the try block, so a case passes on an error from Validate and not on one
// thrown earlier by LoadFolder.
TEST_P(BrokenEnemyTemplate, StopsWithAMessageNamingTheField) {
  const auto folder = MakeTempFolder("riftshot-enemies");
  WriteText(folder / "enemies.json", std::string(R"({"templates": [)") + GetParam().entry + "]}");
  TemplateLibrary library;
  EnemyTemplates::Register(library, Tables().WeaponConfigFile);
  library.LoadFolder(folder);
  try {
    // The level table is passed too, since a template that is valid by itself can still leave a
    // level's difficulty without enemies.
    EnemyTemplates::Validate(library, Tables().WeaponConfigFile, Tables().LevelConfigInfos);
    // Records the failure without leaving the test, so the temporary folder is still removed
    // below.
    ADD_FAILURE() << "no error";
  } catch (const DataError& e) {
    for (const std::string& part : GetParam().message) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
  }
  std::filesystem::remove_all(folder);
}

// A valid low shooter, with `extra` fields added.
std::string Enemy(const std::string& extra) {
  // The extra text is pasted in right after the last field, so it must be empty or begin with a
  // comma: `, "bulletNum": 0` ends the object as `"atkRange": 5, "bulletNum": 0}`.
  return R"({"name": "e", "kind": "enemy", "active": false, "class": "ShooterEnemy", "难度": "低",)"
         R"( "weaponType": "速射炮", "sprite": "enemy_dart", "collider": {"shape": "circle", "radius": 0.4},)"
         R"( "atkRange": 5)" + extra + "}";
}

// Enemy() can only append, so cases that change a field it already sets write out the whole
// object. The lambda at the end turns each case's name into the test's suffix, which GoogleTest
// requires to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenEnemyTemplate,
    ::testing::Values(Broken{"UnknownField", Enemy(R"(, "atkRnage": 3)"), {"atkRnage", "not a field"}},
                      Broken{"ShownAtOnce", R"({"name": "e", "kind": "enemy", "active": true, "class": "EnemyBase",
                               "难度": "低", "weaponType": "无", "sprite": "enemy_dart",
                               "collider": {"shape": "circle", "radius": 0.4}, "atkRange": 5})",
                             {"active", "must be false"}},
                      Broken{"ShooterWithoutWeapon", R"({"name": "e", "kind": "enemy", "active": false,
                               "class": "ShooterEnemy", "难度": "低", "weaponType": "无", "sprite": "enemy_dart",
                               "collider": {"shape": "circle", "radius": 0.4}, "atkRange": 5})",
                             {"weaponType", "ShooterEnemy"}},
                      Broken{"WithdrawnWeapon", R"({"name": "e", "kind": "enemy", "active": false,
                               "class": "ShooterEnemy", "难度": "低", "weaponType": "弹射炮", "sprite": "enemy_dart",
                               "collider": {"shape": "circle", "radius": 0.4}, "atkRange": 5})",
                             {"weaponType", "withdrawn"}},
                      // Every count, distance and duration has a bound: a volley of 10^8
                      // bullets would take all memory before its first frame ends.
                      Broken{"ZeroBullets", Enemy(R"(, "bulletNum": 0)"), {"bulletNum", "within [1, 100]"}},
                      Broken{"AHundredMillionBullets", Enemy(R"(, "bulletNum": 1e8)"), {"bulletNum", "within [1, 100]"}},
                      Broken{"AttackBeyondInt", Enemy(R"(, "extraAtk": 1e8)"), {"extraAtk", "within [0, 100]"}},
                      Broken{"RangeBeyondTheArena", Enemy(R"(, "weaponRange": 500)"), {"weaponRange", "<= 100"}},
                      Broken{"AWindowOfAYear", Enemy(R"(, "AttackStateDuration": 31536000)"),
                             {"AttackStateDuration", "<= 3600"}},
                      Broken{"SpeedPastFloat", Enemy(R"(, "basicSpeed": 1e300)"), {"basicSpeed", "out of range"}},
                      // A folder with only this low enemy leaves the levels' other difficulties without one.
                      Broken{"LevelsNeedAMissingDifficulty", Enemy(""), {"levels.json", "中", "no enemy template"}}),
    [](const ::testing::TestParamInfo<Broken>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace rift::testing
