// The debug console's actions in a running play scene: the clock's limits,
// what the weapon field accepts, the five toggles at once, the undying ship,
// the test enemy, and the key that opens it only in --debug runs.
#include <gtest/gtest.h>

#include "frame/economy_commands.h"
#include "frame/run_queries.h"
#include "progression/in_upgrade_btn.h"
#include "progression/in_upgrade_panel.h"
#include "progression/level_in_upgrade_system.h"
#include "shell_fixture.h"

namespace rift::testing {
namespace {

// Drives the debug console inside a running play scene and reads the results back from the model,
// the ship, the enemies, the log and the console's own text. SetUp brings the shell from home into
// a run and opens the console, so a test body starts with the level manager and the console in
// place. Tests then raise button clicks directly and run frames just where an effect needs time to
// show.
class ConsoleTest : public ShellTest {
 protected:
  // The consent flag is set before Home(), since otherwise home opens under the consent dialog. A
  // failed ASSERT here keeps the test body from running, so the bodies use the console without
  // checking it again.
  void SetUp() override {
    Record()->isAgreeYinSi = true;
    Home();
    StartRun();
    ASSERT_NE(LevelMgr::Instance(), nullptr);
    Console::SetOpen(true);
    Frames(1);
    console = Find<Console>();
    ASSERT_NE(console, nullptr);
  }
  // Raises the click without a pointer, focus or a frame, so the handler has finished when this
  // returns. A failed ASSERT leaves this helper but not the calling test.
  void Press(const Handle<Button>& b) {
    ASSERT_TRUE(b);
    b->onClick.Raise();
  }
  // Passing true counts inactive enemies too, unlike the plain searches below that look for
  // enemies in the field.
  std::vector<EnemyBase*> Enemies() { return world.FindObjectsOfType<EnemyBase>(true); }

  Console* console = nullptr;
};

TEST_F(ConsoleTest, TheClockGoesFromZeroToFiveInQuarters) {
  // More presses than the range needs: at a quarter each, 0 to 5 takes 20, so 25 here and 30 on
  // the way down both run into the limit.
  for (int i = 0; i < 25; ++i) Press(console->btn_accTime);
  EXPECT_FLOAT_EQ(Time::timeScale(), 5.f);
  // No frame runs after the press, so the click itself must refresh the text.
  EXPECT_NE(console->stateText->text().find("时间速率: 5"), std::string::npos);
  for (int i = 0; i < 30; ++i) Press(console->btn_slowTime);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
  EXPECT_NE(console->stateText->text().find("时间速率: 0"), std::string::npos) << "shown though the clock stopped";
}

TEST_F(ConsoleTest, OnlyAWholeNumberEquipsAWeapon) {
  // -1 stands for no weapon, so the comparison also works when the slot is empty.
  const int before = Model()->MainWeaponId.Value() ? Model()->MainWeaponId.Value()->id : -1;
  for (const char* text : {"", "abc", "1.5", "3x"}) {
    console->ipt_weapon->text(text);
    Press(console->btn_equipWeapon);
    const int now = Model()->MainWeaponId.Value() ? Model()->MainWeaponId.Value()->id : -1;
    EXPECT_EQ(now, before) << '"' << text << '"';
  }
  // A sign is accepted, while the trailing space in "12 " is refused: the whole text must be a
  // number.
  EXPECT_EQ(ParseWholeNumber("12"), 12);
  EXPECT_EQ(ParseWholeNumber("-3"), -3);
  EXPECT_FALSE(ParseWholeNumber("12 "));
}

TEST_F(ConsoleTest, AllFiveTwiceRestoresEveryToggleButTheDeadStayDead) {
  Player* ship = Player::instance.get();
  Frames(400);  // enemies arrive
  ASSERT_FALSE(world.FindObjectsOfType<EnemyBase>().empty());
  // One click flips all the switches, the kill included; the checks up to the frames below read
  // flags that change at once.
  Press(console->btn_debug);
  EXPECT_FALSE(LevelMgr::Instance()->enabled());
  EXPECT_TRUE(ship->isUndead);
  EXPECT_EQ(ship->PlayerEpDownPercent(), 1.f);
  EXPECT_TRUE(ship->infinityWeaponMode);
  Frames(2);
  EXPECT_TRUE(world.FindObjectsOfType<EnemyBase>().empty()) << "every enemy in the field is gone";
  // Inactive enemies still count here, so this is a baseline for the second press and need not be
  // zero.
  const std::size_t afterKill = Enemies().size();
  EXPECT_NE(console->stateText->text().find("玩家不死恢复: True"), std::string::npos);

  Press(console->btn_debug);
  EXPECT_TRUE(LevelMgr::Instance()->enabled());
  EXPECT_FALSE(ship->isUndead);
  EXPECT_EQ(ship->PlayerEpDownPercent(), 0.f);
  EXPECT_FALSE(ship->infinityWeaponMode);
  Frames(2);
  EXPECT_LE(Enemies().size(), afterKill);
}

TEST_F(ConsoleTest, AnUndyingShipAtZeroIsHealedByAHundredAtTheNextStep) {
  Player* ship = Player::instance.get();
  Press(console->btn_undead_heal);
  // A positive amount takes health away, so passing the current HP brings the ship to zero.
  ship->ChangeHP(static_cast<float>(ship->HP()));
  ASSERT_LE(ship->HP(), 0);
  // Frames as long as a fixed step let fixed-step code run. Ending at exactly 100 after two of
  // them shows the heal is not repeated.
  Frames(2, TimeState::kFixedStep);
  EXPECT_EQ(ship->HP(), 100);
  EXPECT_NE(Model()->CurState.Value(), GameState::PlayerDead);
}

TEST_F(ConsoleTest, TheTestEnemyComesAheadOfTheShipCannotDieOrAttackAndUnknownOnesAreNot) {
  const std::size_t before = Enemies().size();
  // The enumerator is used as the list index, so the options must keep the order of the enum.
  console->dd_diff->value(static_cast<int>(Difficute::boss));
  console->dd_weapon->value(static_cast<int>(WeaponType::无));
  Press(console->btn_createEnemy);
  EXPECT_EQ(Enemies().size(), before) << "no template of that kind";

  console->dd_diff->value(static_cast<int>(Difficute::低));
  console->dd_weapon->value(static_cast<int>(WeaponType::速射炮));
  Press(console->btn_createEnemy);
  std::vector<EnemyBase*> now = Enemies();
  ASSERT_EQ(now.size(), before + 1);
  // Relies on the search listing the newest enemy last.
  EnemyBase* test = now.back();
  EXPECT_TRUE(test->isUndead);
  EXPECT_TRUE(test->isCantAtk);
  // The point is two units along the ship's local y axis, so it turns with the ship. It is
  // compared before any frame can move either object.
  const Vector2 ahead = Player::instance->transform()->TransformPoint({0.f, 2.f});
  EXPECT_LT(Vector2::Distance(test->transform()->position(), ahead), 1e-3f);

  // The new enemy starts with isCantAtk set. The first press leaves iscanatk true; after the
  // second the enemy's flag must be clear.
  Press(console->btn_stopAttack);
  EXPECT_TRUE(console->iscanatk);
  Press(console->btn_stopAttack);
  EXPECT_FALSE(test->isCantAtk) << "the switch reaches every enemy in the scene";
}

TEST_F(ConsoleTest, ShowUpgradePutsTheTypedUpgradeFirstAndUpgradeAppliesIt) {
  LevelInUpgradeSystem* upgrades = LevelInUpgradeSystem::instance();
  ASSERT_NE(upgrades, nullptr);
  UpgradeItem* attack = upgrades->GetUpgradeItemById(1003);
  ASSERT_NE(attack, nullptr);
  auto* panel = LevelMgr::Instance()->InUpgradePanel->GetComponent<InUpgradePanel>();
  ASSERT_NE(panel, nullptr);

  console->ipt_upgradeid->text("1003");
  Press(console->btn_showUpgrade);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(panel->Item(0)->item, attack);
  EXPECT_TRUE(log.Has("刷新商店:攻击力提升n%"));
  EXPECT_EQ(attack->curLv, 0) << "showing buys nothing";

  // The field still holds 1003 from the step above, so this buys the upgrade that was just shown.
  Press(console->btn_Upgrade);
  EXPECT_EQ(attack->curLv, 1);
  EXPECT_TRUE(log.Has("直接升级:攻击力提升n%"));

  // Not a whole number, or no such upgrade: the screen opens with its own
  // offers and nothing is applied or logged.
  for (const char* text : {"abc", "", "99999"}) {
    // Clearing drops the lines logged by the valid id, which would otherwise fail the prefix check
    // below.
    log.Clear();
    console->ipt_upgradeid->text(text);
    Press(console->btn_showUpgrade);
    Press(console->btn_Upgrade);
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << text;
    EXPECT_EQ(attack->curLv, 1) << text;
    // rfind with position 0 can match just at the start, so a nonzero result means the line lacks
    // that prefix.
    for (const std::string& line : log.Texts(LogLevel::Info))
      EXPECT_TRUE(line.rfind("直接升级:", 0) != 0 && line.rfind("刷新商店:", 0) != 0) << text << ": " << line;
  }
}

// What the console shows is in the player's language: truth values and the
// test enemy's difficulties and weapon types.
TEST_F(ConsoleTest, ValuesAndListsFollowTheLanguage) {
  struct Case {
    const char* language;
    const char* no;
    const char* low;
    const char* none;
  };
  const Case cases[] = {{"English", "False", "Low", "None"},
                        {"Japanese", "いいえ", "低", "なし"},
                        {"Korean", "아니요", "낮음", "없음"},
                        {"Chinese", "False", "低", "无"}};
  for (const Case& c : cases) {
    Localization::Instance().CurrentLanguage(c.language);
    Frames(1);
    // The first state line ends in a truth value, so its tail is compared with the expected word,
    // by length in bytes.
    const std::string line = console->StateLines().substr(0, console->StateLines().find('\n'));
    EXPECT_EQ(line.substr(line.size() - std::string(c.no).size()), c.no) << c.language << ": " << line;
    EXPECT_EQ(console->dd_diff->options().front(), c.low) << c.language;
    EXPECT_EQ(console->dd_weapon->options().front(), c.none) << c.language;
    // Translation must not change the number of entries, because the selected index is what picks
    // the weapon type.
    EXPECT_EQ(console->dd_weapon->options().size(), 23u);
  }
}

TEST_F(ConsoleTest, GoldAndTheHudsBackQuoteToggle) {
  const int gold = Model()->Gold.Value();
  Press(console->btn_addgold);
  EXPECT_EQ(Model()->Gold.Value(), gold + 100);

  // In a run the HUD owns the key; the console's own --debug key stays out
  // of its way, so one press toggles once.
  Console::SetOpen(false);
  // Both listeners are now live. If both answered one press, the console would open and close
  // again, and the next check would fail.
  Console::keyEnabled = true;
  Key(KeyCode::BackQuote);
  EXPECT_TRUE(Console::IsOpen());
  Key(KeyCode::BackQuote);
  EXPECT_FALSE(Console::IsOpen());
  Key(KeyCode::BackQuote);
  EXPECT_TRUE(Console::IsOpen());
  Key(KeyCode::Escape);
  EXPECT_FALSE(Console::IsOpen()) << "Escape closes it first";
  Console::Toggle();
  EXPECT_TRUE(Console::IsOpen());
}

}  // namespace
}  // namespace rift::testing
