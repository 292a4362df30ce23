// The numbers an HPChangeCmd shows for the ship, through the pool manager.
#include "combat/combat_fixture.h"
#include "platform/assets.h"
#include "platform/template.h"
#include "weapons/damage_text.h"
#include "weapons/pool_mgr.h"
#include "weapons/weapon_templates.h"

namespace rift::testing::combat {
namespace {

class HPNumbersTest : public CombatTest {
 protected:
  // The templates are loaded before the pool manager is added, since it is handed the library. One
  // frame then runs so that the pools and the ship have started before a command asks for a
  // number.
  void SetUp() override {
    WeaponTemplates::Load(library, Assets::Path("templates"));
    pools = Make("pools")->AddComponent<PoolMgr>(library);
    m = Model();
    m->PlayerMaxHP.Value(100);
    m->PlayerHP.Value(50);
    ship = MakeChara<TestShip>("ship", {1.f, 1.f});
    ship->transform()->position({5.f, 5.f});
    Frames(1);
  }
  // The numbers on show, each with whether it came from the heal pool.
  std::vector<std::pair<std::string, bool>> Shown() {
    std::vector<std::pair<std::string, bool>> out;
    for (DamageText* t : world.FindObjectsOfType<DamageText>()) {
      // Heal and hit numbers are the same type, so the pool a text belongs to is what tells them
      // apart.
      out.emplace_back(t->text(), t->Pool() == pools->HealDamageTextPool.get());
      const Vector2 at = t->transform()->position();
      // The ship stands at (5, 5) with a 1 x 1 sprite, so a number may be at most half a unit away
      // on either axis. Each call to Shown checks this as well as the text.
      EXPECT_LE(std::fabs(at.x - 5.f), 0.5f);
      EXPECT_LE(std::fabs(at.y - 5.f), 0.5f);
    }
    return out;
  }

  TemplateLibrary library;
  PoolMgr* pools = nullptr;
  std::shared_ptr<RuntimeDataModel> m;
  TestShip* ship = nullptr;
};

TEST_F(HPNumbersTest, AHealShowsItsFullAmountEvenWhenCappedAndNothingShowsForZero) {
  Send(HPChangeCmd(*ship, CharaType::player, 0.f));
  EXPECT_TRUE(Shown().empty());
  m->PlayerHP.Value(90);
  // Only 10 of the 30 points fit below the maximum, yet the number shows the amount asked for.
  Send(HPChangeCmd(*ship, CharaType::player, -30.f));
  EXPECT_EQ(m->PlayerHP.Value(), 100);
  EXPECT_EQ(Shown(), (std::vector<std::pair<std::string, bool>>{{"30", true}}));
}

TEST_F(HPNumbersTest, HitsShowTheFormulasDamageTruncated) {
  FakeBullet bullet;
  bullet.finalAtk = 10;
  bullet.extra = 2.9f;
  Send(HPChangeCmd(*ship, CharaType::player, bullet));
  Send(HPChangeCmd(*ship, CharaType::player, 7.5f));
  // Each hit is truncated by itself: 10 + 2.9 shows 12, 7.5 shows 7, and 50 - 12 - 7 = 31. The
  // shown numbers are compared in order, the first hit first.
  EXPECT_EQ(m->PlayerHP.Value(), 31);
  EXPECT_EQ(Shown(), (std::vector<std::pair<std::string, bool>>{{"12", false}, {"7", false}}));
}

TEST_F(HPNumbersTest, TheBossBarShowsNoNumberFromTheCommand) {
  m->BossMaxHP.Value(100);
  m->BossHP.Value(100);
  // The ship is still the target object here, but the boss kind lowers only the boss value, and no
  // number appears at the ship.
  Send(HPChangeCmd(*ship, CharaType::boss, 20.f));
  EXPECT_EQ(m->BossHP.Value(), 80);
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace rift::testing::combat
