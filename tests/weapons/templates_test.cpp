/*
 * Loads weapon templates and checks both outcomes: the game's own entries instantiate as objects
 * with components, and faulty entries are refused with an exact message. The first test goes
 * through the pool manager, since bullet sizes are read from pooled bullets. The error tests write
 * small JSON files to a temporary folder and compare the text of the DataError thrown. The last
 * one bypasses templates and steps the contact world directly to check which layers pair.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/physics/contact_world.h"
#include "weapons/collision_layers.h"
#include "weapons_fixture.h"

namespace rift::testing {
namespace {

using TemplatesTest = WeaponsTest;

TEST_F(TemplatesTest, EveryAuthoredTemplateBuildsWithItsComponents) {
  // Must come first: it sets `pools`, which the size check below draws its bullets from.
  StartPools();
  int built = 0;
  // Entries of a kind not listed here are skipped and do not count towards the total.
  const std::vector<std::string> ours{"bullet", "zone", "pickup", "hit_effect", "damage_text", "warning", "obstacle"};
  for (const auto& t : library.all()) {
    if (std::find(ours.begin(), ours.end(), t->kind) == ours.end()) continue;
    GameObject* go = Instantiate(world, *t);
    EXPECT_FALSE(go->components().empty()) << t->name;
    ++built;
  }
  // Guards against an empty pass: if the library held no matching entries, the loop would check
  // nothing.
  EXPECT_GE(built, 19);
  // Kinds differ in size, so the annihilate pair's equal-size rule means something.
  std::vector<Vector2> sizes;
  for (BulletType type : {BulletType::普通弹, BulletType::导弹, BulletType::加强弹, BulletType::炸弹})
    sizes.push_back(pools->GetBulletsByType(type, 1)[0]->BasicSize());
  // Compares each unordered pair once; four kinds give six comparisons.
  for (std::size_t i = 0; i < sizes.size(); ++i)
    for (std::size_t j = i + 1; j < sizes.size(); ++j) EXPECT_NE(sizes[i], sizes[j]);
}

class TemplateErrorsTest : public WorldTest {
 protected:
  TemplateErrorsTest() {
    folder = MakeTempFolder("riftshot-templates");
  }
  ~TemplateErrorsTest() override { std::filesystem::remove_all(folder); }

  // Loads one file holding `entries`; returns the error message, or "".
  std::string Load(const std::string& entries) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before Load
    // reads it. Opening it truncates the file, so no case sees the entry of the one before.
    std::ofstream(folder / "bad.json") << "{\"templates\": [" << entries << "]}";
    // A fresh library per call lets the cases reuse the names "ok" and "m".
    TemplateLibrary library;
    try {
      WeaponTemplates::Load(library, folder);
    } catch (const DataError& e) {
      std::string message = e.what();
      // Cuts off whatever precedes the file name, such as the temporary path, which differs
      // between runs. A message without "bad.json" makes substr throw, which fails the test.
      return message.substr(message.find("bad.json"));
    }
    return "";
  }

  std::filesystem::path folder;
};

TEST_F(TemplateErrorsTest, NameTheFileTheEntryAndTheField) {
  // A valid entry placed ahead of each bad one. Entries count from 0, so the faulty one is
  // reported as entry 1.
  const std::string ok =
      R"({"name": "ok", "kind": "pickup", "isHeart": false, "value": 1, "sprite": "coin_small"})";
  // Only a run of fields, without the outer braces: each case supplies the opening brace and its
  // own fields before it, and the closing brace after.
  const std::string bullet = R"("kind": "bullet", "bulletType": "导弹", "basicMaxFlytime": 2, "sprite": "bullet_missile",
                                "size": [0.2, 0.6], "collider": {"shape": "circle", "radius": 0.1})";
  struct Case {
    std::string entry;
    std::string message;
  };
  const Case cases[] = {
      {R"({"name": "m", "basicMoveSpeed": "fast", )" + bullet + "}",
       R"(bad.json: entry 1 (m): basicMoveSpeed must be a number (got "fast"))"},
      {R"({"name": "m", "basicMoveSpeed": 5, "isBlack": true, )" + bullet + "}",
       "bad.json: entry 1 (m): isBlack is not a field of a bullet of type 导弹"},
      {R"({"name": "m", "basicMoveSpeed": 5, "bulletType": "laser", "kind": "bullet"})",
       R"(bad.json: entry 1 (m): bulletType must be one of 普通弹, 导弹, 加强弹, 炸弹, 扰动, 反弹, 消除, 瞬移 (got "laser"))"},
      {R"({"name": "m", "basicMoveSpeed": 5, "kind": "bullet", "bulletType": "导弹", "basicMaxFlytime": 2,
           "sprite": "bullet_missile", "size": [0.2, 0.6], "collider": {"shape": "circle", "radius": -1}})",
       "bad.json: entry 1 (m): collider.radius must be a number > 0 and <= 100 (got -1)"},
      {R"({"name": "m", "basicMoveSpeed": 5, "kind": "bullet", "bulletType": "导弹", "basicMaxFlytime": 2,
           "sprite": "bullet_missile", "size": [1e300, 0.6], "collider": {"shape": "circle", "radius": 0.1}})",
       "bad.json: entry 1 (m): size must have a width and a height > 0 and <= 100 (got [1e+300, 0.6])"},
      {R"({"name": "m", "basicMoveSpeed": 5, "kind": "bullet", "bulletType": "导弹", "basicMaxFlytime": 86400,
           "sprite": "bullet_missile", "size": [0.2, 0.6], "collider": {"shape": "circle", "radius": 0.1}})",
       "bad.json: entry 1 (m): basicMaxFlytime must be a number > 0 and <= 3600 (got 86400)"},
      {R"({"name": "c", "kind": "pickup", "isHeart": false, "value": 0, "sprite": "coin_small"})",
       "bad.json: entry 1 (c): value must be a positive integer (got 0)"},
      {R"({"name": "c", "kind": "pickup", "isHeart": false, "value": 1, "sprite": "no_such_sprite"})",
       R"(bad.json: entry 1 (c): sprite must name a sprite of assets/sprites ("no_such_sprite" is missing or unreadable))"},
      {R"({"name": "z", "kind": "zone", "zoneName": "炸弹", "sprite": "zone_bomb", "layer": "floor"})",
       R"(bad.json: entry 1 (z): layer must be one of default, player, enemy, bullet, wormhole, zone, pickup, obstacle, effect (got "floor"))"},
      {R"({"name": "n", "kind": "damage_text", "fontSize": 0.4, "colour": "#fff"})",
       "bad.json: entry 1 (n): colour is not a field of kind damage_text"},
  };
  for (const Case& c : cases) EXPECT_EQ(Load(ok + ", " + c.entry), c.message);
  // The valid entry loads alone, so the failures above come from the second entry.
  EXPECT_EQ(Load(ok), "");
}

TEST_F(TemplateErrorsTest, PlainBulletsNeverPairButStrikeCharacters) {
  ContactWorld& contacts = ContactWorld::Of(world);
  CollisionLayers::Apply(contacts);
  auto make = [&](int layer, Vector2 at) {
    GameObject* go = Make();
    go->layer(layer);
    go->transform()->position(at);
    go->AddComponent<CircleCollider2D>(0.5f);
  };
  make(CollisionLayers::kBullet, {0, 0});
  // Centres 0.1 apart with radii of 0.5 overlap deeply, so a count of zero comes from the layer
  // rules, not from distance.
  make(CollisionLayers::kBullet, {0.1f, 0});
  contacts.Step();
  EXPECT_EQ(contacts.touchingCount(), 0u);
  make(CollisionLayers::kEnemy, {0, 0.1f});
  contacts.Step();
  // The enemy overlaps both bullets, giving two pairs; a bullet-to-bullet contact would make it
  // three.
  EXPECT_EQ(contacts.touchingCount(), 2u);
}

}  // namespace
}  // namespace rift::testing
