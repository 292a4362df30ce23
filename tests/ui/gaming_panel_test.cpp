// The HUD's behaviour without a window: taps against drags on a fire
// button, the numbers and bars it shows from the run model, the boss bar,
// the slots, the first-play guide, the pause button, the console toggle and
// what it shows for each control scheme.
#include <gtest/gtest.h>

#include "frame/tables/game_tables.h"
#include "levels/play_fixture.h"
#include "platform/game_object.h"
#include "combat/player_controls.h"
#include "platform/i18n/localized_text.h"
#include "platform/settings/input_bindings.h"
#include "platform/log.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"
#include "ui/fire_btn.h"
#include "ui/gaming_panel.h"
#include "ui/hud_format.h"

namespace rift::testing {
namespace {

// ---- the fire button ------------------------------------------------------

class FireBtnTest : public WorldTest {
 protected:
  FireBtnTest() {
    world.screenSize({1920.f, 1080.f});  // canvas units are pixels
    world.AddModule<UiSystem>();
    Canvas* canvas = ui::CreateCanvas(world, "Canvas");
    // A button of radius 100 around (500, 500).
    Image* face = ui::CreateImage(canvas->transform(), "Fire");
    face->rectTransform()->Place({0.f, 0.f}, {0.5f, 0.5f}, {500.f, 500.f}, {200.f, 200.f});
    face->gameObject()->AddComponent<VirtualJoystick>()->measureFromPress(true);
    button = face->gameObject()->AddComponent<FireBtn>();
    button->onClickFire.Add([this] { ++taps; });
    button->onDragFire.Add([this](Vector2 v) { drags.push_back(v); });
    button->onDragEvent.Add([this](Vector2 v) { aims.push_back(v); });
    Frames(1);
  }
  void Finger(InputEventType type, Vector2 at) {
    InputEvent e{};
    e.type = type;
    e.position = at;
    e.pointerId = 7;
    world.input().Push(e);
    Frames(1);
  }

  FireBtn* button = nullptr;
  int taps = 0;
  std::vector<Vector2> drags, aims;
};

TEST_F(FireBtnTest, AReleaseIsATapADragFireOrNothingByItsDragAndItsLength) {
  struct Case {
    float drag;     // fraction of the radius, to the right
    int heldFrames; // at 60 frames a second
    int taps, drags;
  };
  const Case cases[] = {
      {0.15f, 12, 1, 0},  // a short wobble within 0.2 s is still a tap
      {0.f, 6, 1, 0},     // a clean tap
      {0.25f, 6, 0, 1},   // a drag past a fifth of the radius fires along it ...
      {0.25f, 60, 0, 1},  // ... however long it was held
      {0.f, 30, 0, 0},    // a thumb resting half a second fires nothing
      {0.15f, 30, 0, 0},
  };
  LogCapture log;
  for (const Case& c : cases) {
    taps = 0;
    drags.clear();
    Finger(InputEventType::TouchDown, {530.f, 470.f});  // off centre: only the drag counts
    const Vector2 to{530.f + c.drag * 100.f, 470.f};
    if (c.drag > 0.f) Finger(InputEventType::TouchMove, to);
    Frames(c.heldFrames - (c.drag > 0.f ? 2 : 1));
    Finger(InputEventType::TouchUp, to);
    EXPECT_EQ(taps, c.taps) << "drag " << c.drag << ", " << c.heldFrames << " frames";
    ASSERT_EQ(static_cast<int>(drags.size()), c.drags) << "drag " << c.drag << ", " << c.heldFrames << " frames";
    if (c.drags) {
      EXPECT_NEAR(drags[0].x, c.drag, 1e-4f);
    }
  }
  EXPECT_TRUE(log.Has("clicked"));
  int releases = 0;
  for (const std::string& line : log.Texts()) releases += line.find(" time up ") != std::string::npos;
  EXPECT_EQ(releases, 6);
}

TEST_F(FireBtnTest, DraggingReportsTheDirectionAsItGoes) {
  Finger(InputEventType::TouchDown, {500.f, 500.f});
  Finger(InputEventType::TouchMove, {500.f, 560.f});
  Finger(InputEventType::TouchMove, {440.f, 500.f});
  ASSERT_EQ(aims.size(), 2u);
  EXPECT_NEAR(aims[0].y, 0.6f, 1e-4f);
  EXPECT_NEAR(aims[1].x, -0.6f, 1e-4f);
  Finger(InputEventType::TouchUp, {440.f, 500.f});
  ASSERT_EQ(drags.size(), 1u);
  EXPECT_NEAR(drags[0].x, -0.6f, 1e-4f);
}

TEST_F(FireBtnTest, APressTheWindowTakesAwayFiresNothing) {
  for (InputEventType lost : {InputEventType::FocusLost, InputEventType::WillEnterBackground}) {
    Finger(InputEventType::TouchDown, {500.f, 500.f});
    Finger(InputEventType::TouchMove, {500.f, 580.f});  // aiming, about to fire
    InputEvent e{};
    e.type = lost;
    world.input().Push(e);
    Frames(1);
    EXPECT_FALSE(button->joystick->isPressed());
    EXPECT_TRUE(drags.empty());
    EXPECT_EQ(taps, 0);
    // A quick press and lift is a tap again afterwards.
    Finger(InputEventType::TouchDown, {500.f, 500.f});
    Finger(InputEventType::TouchUp, {500.f, 500.f});
    EXPECT_EQ(taps, 1);
    taps = 0;
  }
  // Hiding the button lets go of it the same way.
  Finger(InputEventType::TouchDown, {500.f, 500.f});
  Finger(InputEventType::TouchMove, {580.f, 500.f});
  button->gameObject()->SetActive(false);
  EXPECT_TRUE(drags.empty());
}

// ---- the panel --------------------------------------------------------------

class GamingPanelTest : public PlayTest {
 protected:
  GamingPanelTest() {
    world.screenSize({1280.f, 720.f});
    world.AddModule<UiSystem>();
  }
  // The HUD alone (no ship), after its first frame.
  GamingPanel* AddHud(bool returningPlayer = true) {
    Record()->isShowXinShouYinD = returningPlayer;
    hud = AddGamingPanel(world);
    Frames(1);
    return hud;
  }
  static std::string TextOf(const Handle<Text>& t) { return t ? t->text() : "<none>"; }
  void PressKey(KeyCode key) {
    InputEvent down{};
    down.type = InputEventType::KeyDown;
    down.key = key;
    world.input().Push(down);
    InputEvent up = down;
    up.type = InputEventType::KeyUp;
    world.input().Push(up);
    Frames(1);
  }

  GamingPanel* hud = nullptr;
};

TEST(HudFormatTest, NumbersReadAsAPlayerExpects) {
  EXPECT_EQ(hud::TwoDigits(7.6f), "08");
  EXPECT_EQ(hud::TwoDigits(100.f), "100");
  EXPECT_EQ(hud::TwoDigits(0.f), "00");
  EXPECT_EQ(hud::OneDecimal(2.36f), "2.4");
  EXPECT_EQ(hud::OneDecimal(0.f), "0.0");
  EXPECT_EQ(hud::OneDecimal(12.04f), "12.0");
  EXPECT_EQ(hud::Percent(0.37f), "37%");
  EXPECT_EQ(hud::Percent(1.f), "100%");
  EXPECT_EQ(hud::Whole(41.5f), "42");
}

TEST_F(GamingPanelTest, BarsAndCountersFollowTheRunModel) {
  auto m = Model();
  m->PlayerMaxHP.Value(200);
  m->PlayerHP.Value(50);
  m->PlayerMaxEP.Value(100);
  m->PlayerEP.Value(7.6f);
  m->Gold.Value(345);
  AddHud();
  EXPECT_FLOAT_EQ(hud->HP->fillAmount(), 0.25f);
  EXPECT_EQ(TextOf(hud->hptext), "50");
  EXPECT_FLOAT_EQ(hud->EP->fillAmount(), 0.076f);
  EXPECT_EQ(TextOf(hud->eptext), "08");
  EXPECT_EQ(TextOf(hud->GoldNum), "345");

  m->PlayerEP.Value(100.f);
  m->PlayerFinalWeaponCharge.Value(37.f);
  Frames(1);
  EXPECT_EQ(TextOf(hud->eptext), "100");
  EXPECT_EQ(TextOf(hud->charge), "37%");
  EXPECT_NEAR(hud->finalwpCD->fillAmount(), 0.63f, 1e-5f);
  m->PlayerFinalWeaponCharge.Value(100.f);
  EXPECT_EQ(TextOf(hud->charge), "100%");
  EXPECT_FLOAT_EQ(hud->finalwpCD->fillAmount(), 0.f);  // charged: nothing missing

  // Cool-downs show what is left: full right after a use, empty when ready.
  m->WormholeWeaponCDMax.Value(5.f);
  m->WormholeWeaponCDremain.Value(2.36f);
  EXPECT_EQ(TextOf(hud->wormWCdremain), "2.4");
  EXPECT_NEAR(hud->wormholeCD->fillAmount(), 0.472f, 1e-5f);
  EXPECT_TRUE(hud->wormWCdremain->gameObject()->activeInHierarchy());
  m->WormholeWeaponCDremain.Value(0.f);
  EXPECT_FALSE(hud->wormWCdremain->gameObject()->activeInHierarchy());  // a ready slot shows no 0.0
  m->MainWeaponCDMax.Value(0.5f);
  m->MainWeaponCDremain.Value(0.5f);
  EXPECT_FLOAT_EQ(hud->mainWpCD->fillAmount(), 1.f);

  // A zero maximum (before the run sets one) leaves an empty bar, not garbage.
  m->PlayerMaxHP.Value(0);
  EXPECT_GE(hud->HP->fillAmount(), 0.f);
  EXPECT_LE(hud->HP->fillAmount(), 1.f);

  m->levelJinDu.Value(0.4f);
  EXPECT_FLOAT_EQ(hud->jindu->value(), 0.4f);
}

TEST_F(GamingPanelTest, TheBossBarHidesAtZeroAndReturnsForTheNextBoss) {
  AddHud();
  auto m = Model();
  GameObject* bar = hud->bossHP->transform()->parent()->gameObject();
  EXPECT_FALSE(bar->activeSelf());
  m->BossMaxHP.Value(400);
  m->BossHP.Value(100);
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_FLOAT_EQ(hud->bossHP->rectTransform()->anchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(hud->bossHP->rectTransform()->anchorMax().y, 1.f);
  EXPECT_EQ(TextOf(hud->bosshptext), "100");
  m->BossHP.Value(0);
  EXPECT_FALSE(bar->activeSelf());
  m->BossMaxHP.Value(800);
  m->BossHP.Value(800);
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_FLOAT_EQ(hud->bossHP->rectTransform()->anchorMax().x, 1.f);
}

TEST_F(GamingPanelTest, EachSlotShowsItsWeaponsIconAndNameAndIgnoresEmptyOrWithdrawnRows) {
  AddHud();
  auto m = Model();
  const WeaponConfigFile& weapons = Tables().WeaponConfigFile;
  struct Case {
    WeaponType type;
    Handle<Image> GamingPanel::*icon;
    Handle<LocalizedText> GamingPanel::*name;
  };
  const Case cases[] = {{WeaponType::强力炮, &GamingPanel::mainWp, &GamingPanel::mainWName},
                        {WeaponType::炸弹, &GamingPanel::finalWp, &GamingPanel::finWName},
                        {WeaponType::扰动, &GamingPanel::wormholeWp, &GamingPanel::wormWName}};
  for (const Case& c : cases) {
    const WeaponConfigInfo* row = weapons.GetConfigByType(c.type);
    ASSERT_NE(row, nullptr);
    auto& slot = row->装备种类 == PlayerWeaponType::主武器   ? m->MainWeaponId
                 : row->装备种类 == PlayerWeaponType::特殊武器 ? m->FinalWeaponId
                                                               : m->WormholeWeaponId;
    slot.Value(*row);
    ASSERT_NE((hud->*c.icon)->sprite(), nullptr);
    EXPECT_EQ((hud->*c.icon)->sprite()->name, std::string(EnumName(c.type)));
    EXPECT_EQ((hud->*c.name)->term(), row->本地化id);
  }
  // A withdrawn row changes nothing; an emptied slot leaves the last look.
  WeaponConfigInfo withdrawn = *weapons.GetConfigByType(WeaponType::速射炮);
  withdrawn.id = 9999;
  withdrawn.备注 = "withdrawn";
  m->MainWeaponId.Value(withdrawn);
  EXPECT_EQ(hud->mainWp->sprite()->name, std::string(EnumName(WeaponType::强力炮)));
  m->MainWeaponId.Value(std::nullopt);
  EXPECT_EQ(hud->mainWp->sprite()->name, std::string(EnumName(WeaponType::强力炮)));
}

TEST_F(GamingPanelTest, TheGuideShowsOnTheFirstPlayOnlyAndHoldsTimeUntilClosed) {
  AddHud(false);
  EXPECT_TRUE(hud->isGuideShown());
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_TRUE(Record()->isShowXinShouYinD);
  Frames(5);
  EXPECT_TRUE(hud->isGuideShown());  // it waits for the player
  hud->CloseXinshou();
  EXPECT_FALSE(hud->isGuideShown());
  EXPECT_EQ(Time::timeScale(), 1.f);

  // The next run: no guide, time runs.
  world.Destroy(hud->gameObject());
  Frames(1);
  AddHud(true);
  EXPECT_FALSE(hud->isGuideShown());
  EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(GamingPanelTest, ThePauseButtonPausesTheLevelAndTellsThePauseScreen) {
  AddLevels(Tables().LevelConfigInfos);
  AddHud();
  int heard = 0;
  hud->onPauseClicked.Add([&] { ++heard; });
  hud->pause->onClick.Raise();
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_EQ(heard, 1);
  // The pause screen resumes the run, not the button.
  hud->pause->onClick.Raise();
  EXPECT_EQ(Time::timeScale(), 0.f);
}

TEST_F(GamingPanelTest, WithoutAPauseScreenTheButtonResumesWhatItPaused) {
  AddLevels(Tables().LevelConfigInfos);
  AddHud();
  hud->Pause();
  Frames(1);
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_TRUE(hud->resumeIcon->activeSelf());
  EXPECT_TRUE(hud->pausedNote->activeSelf());
  hud->Pause();
  Frames(1);
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_TRUE(hud->pauseIcon->activeSelf());
  EXPECT_FALSE(hud->pausedNote->activeSelf());
}

TEST_F(GamingPanelTest, TheBackQuoteOrFiveQuickTapsOnTheTimeToggleTheConsole) {
  AddHud();
  GameObject* console = Make("Console");
  console->SetActive(false);
  hud->Console = console;
  int toggles = 0;
  hud->onDebugToggle.Add([&] { ++toggles; });
  PressKey(KeyCode::BackQuote);
  EXPECT_TRUE(console->activeSelf());
  EXPECT_EQ(toggles, 1);

  // Four taps are a player fiddling; the fifth within 3 s opens the toggle.
  for (int i = 0; i < GamingPanel::kConsoleTaps - 1; ++i) hud->CountConsoleTap();
  Frames(1);
  EXPECT_EQ(toggles, 1);
  hud->CountConsoleTap();
  EXPECT_TRUE(hud->isOpenConsole);
  Frames(1);
  EXPECT_FALSE(hud->isOpenConsole);
  EXPECT_FALSE(console->activeSelf());
  EXPECT_EQ(toggles, 2);

  // Taps spread wider than 3 s never add up.
  for (int i = 0; i < GamingPanel::kConsoleTaps; ++i) {
    hud->CountConsoleTap();
    Frames(60);
  }
  EXPECT_EQ(toggles, 2);
}

TEST_F(GamingPanelTest, TheStickIsThereOnlyWithTheTouchControls) {
  PlayerSettings::Current().controls = ControlPreference::Desktop;
  AddHud();
  EXPECT_FALSE(hud->JoyMove->gameObject()->activeSelf());
  EXPECT_EQ(hud->MoveStickValue(), Vector2{});
  for (const Handle<GameObject>& hint : hud->desktopParts) EXPECT_TRUE(hint->activeSelf());
  // The slots still show, but let the mouse through to the arena.
  EXPECT_TRUE(hud->JoyMain->gameObject()->activeInHierarchy());
  EXPECT_FALSE(hud->JoyMain->joystick->enabled());
  world.Destroy(hud->gameObject());
  Frames(1);

  PlayerSettings::Current().controls = ControlPreference::Touch;
  AddHud();
  EXPECT_TRUE(hud->JoyMove->gameObject()->activeSelf());
  for (const Handle<GameObject>& hint : hud->desktopParts) EXPECT_FALSE(hint->activeSelf());
  EXPECT_EQ(hud->FireButton(PlayerWeaponType::主武器), hud->JoyMain.get());
  EXPECT_EQ(hud->FireButton(PlayerWeaponType::特殊武器), hud->JoyFinal.get());
  EXPECT_EQ(hud->FireButton(PlayerWeaponType::虫洞武器), hud->JoyWW.get());
  EXPECT_EQ(hud->FireButton(PlayerWeaponType::none), nullptr);
}

TEST_F(GamingPanelTest, TheKeyCaptionsNameTheKeysThePlayerBound) {
  PlayerSettings::Current().controls = ControlPreference::Desktop;
  InputBindings bindings(ShipBindingDefaults(), &SaveStore::Current());
  InputBindings::Activate(&bindings);
  const std::string language = Localization::Instance().CurrentLanguage();
  Localization::Instance().CurrentLanguage("English");
  AddHud();
  auto caption = [&](const Handle<FireBtn>& slot) {
    Transform* key = slot->transform()->Find("Key");
    return key ? key->gameObject()->GetComponent<Text>()->text() : std::string("<none>");
  };
  EXPECT_EQ(caption(hud->JoyMain), "Left click");
  EXPECT_EQ(caption(hud->JoyWW), "Space");

  // Rebound mid-run (the settings are open from the pause screen).
  bindings.SetKey(ship_action::kFireWormhole, KeyCode::K);
  bindings.SetKey(ship_action::kFireMain, KeyCode::J);
  Frames(1);
  EXPECT_EQ(caption(hud->JoyWW), "K");
  EXPECT_EQ(caption(hud->JoyMain), "Left click · J") << "the mouse still fires the main weapon";
  EXPECT_EQ(caption(hud->JoyFinal), "Right click");
  Localization::Instance().CurrentLanguage("Chinese");
  EXPECT_EQ(caption(hud->JoyMain), "左键 · J");

  bindings.SetKey(ship_action::kFireWormhole, KeyCode::None);
  Frames(1);
  EXPECT_EQ(caption(hud->JoyWW), "") << "an unbound key is not named";
  bindings.RestoreDefaults();
  Frames(1);
  EXPECT_EQ(caption(hud->JoyWW), "空格");

  // A gamepad in hand: the captions name its buttons, as bound.
  InputEvent plug{};
  plug.type = InputEventType::PadConnected;
  plug.pointerId = 3;
  world.input().Push(plug);
  Frames(1);
  EXPECT_EQ(caption(hud->JoyMain), "右扳机");
  bindings.SetPad(ship_action::kFireWormhole, PadButton::Y);
  Frames(1);
  EXPECT_EQ(caption(hud->JoyWW), "Y 键");
  Localization::Instance().CurrentLanguage(language);
  InputBindings::Activate(nullptr);
}

}  // namespace
}  // namespace rift::testing
