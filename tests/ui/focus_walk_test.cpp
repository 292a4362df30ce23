// Every screen with the keyboard alone and with a gamepad alone, as events
// and through the SDL back-end itself (a hidden window, a virtual pad): the focus
// visits every button of the screen on top, and only those, and every button
// is pressed on the way, from the consent dialog to the game-over screen. A
// second test hammers the arrows on every dialog: the focus never leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "missions/mission_ads.h"
#include "missions/ren_wu_ban_view.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_screen.h"
#include "progression/in_upgrade_btn.h"
#include "progression/in_upgrade_panel.h"
#include "progression/out_upgrade_panel.h"
#include "frame/set_game_state_cmd.h"
#include "progression/out_upgrade_view.h"
#include "shell_fixture.h"
#ifdef RIFTSHOT_HAVE_SDL
#include <SDL.h>

#include "platform/sdl/sdl_backend.h"
#include "virtual_pad.h"
#endif
#include "ui/seting.h"
#include "ui/yin_si_xie_yi.h"

namespace rift::testing {
namespace {

// How a player moves and presses: the keyboard's Tab, Enter and Escape, or a
// gamepad's D-pad, A and B; either as events the way a back-end sends them,
// or through the SDL back-end itself (a hidden window, and a virtual pad).
enum class Device { Keyboard, Gamepad, SdlKeyboard, SdlGamepad };

bool IsPad(Device d) { return d == Device::Gamepad || d == Device::SdlGamepad; }

class FocusWalkTest : public ShellTest, public ::testing::WithParamInterface<Device> {
 protected:
  FocusWalkTest() {
    // The home scene as the program builds it, with its two overlays.
    world.RegisterScene(kMenuScene, [](World& w) {
      if (!TimeSystem::Instance()) w.CreateGameObject("TimeSystem")->AddComponent<TimeSystem>();
      AddHomeSceneObjects(w);
      w.CreateGameObject("AdsMgr")->AddComponent<AdsMgr>();
      w.CreateGameObject("AudioMgr")->AddComponent<AudioMgr>();
      HomePanel* home = AddHomePanel(w);
      home->openMissions = [&w] { OpenMissionPanel(w); };
      home->openUpgrades = [&w] { OpenOutUpgradePanel(w); };
    });
    RewardedAds::Of(world).loadSeconds = 0.05f;
    RewardedAds::Of(world).videoSeconds = 30.f;  // longer than any walk over it
  }

  void SetUp() override {
#ifdef RIFTSHOT_HAVE_SDL
    if (GetParam() == Device::SdlKeyboard || GetParam() == Device::SdlGamepad) {
      SdlOptions options;
      options.hidden = true;
      options.pace = false;
      options.allowOffscreen = true;
      std::string error;
      sdl = SdlBackend::Create(options, error);
      if (!sdl) GTEST_SKIP() << error;
    }
    if (GetParam() == Device::SdlGamepad) {
      std::string why;
      if (!pad.Attach(why)) GTEST_SKIP() << why;
    }
#else
    if (GetParam() == Device::SdlKeyboard || GetParam() == Device::SdlGamepad) GTEST_SKIP() << "no SDL back-end";
#endif
  }
  void TearDown() override {
#ifdef RIFTSHOT_HAVE_SDL
    pad.Detach();
#endif
    ShellTest::TearDown();
#ifdef RIFTSHOT_HAVE_SDL
    sdl.reset();
#endif
  }
  // A frame with the back-end's events, as the program runs one.
  void Frame() {
#ifdef RIFTSHOT_HAVE_SDL
    if (sdl) {
      SDL_JoystickUpdate();
      sdl->PumpEvents(world.input());
    }
#endif
    Frames(1);
  }
  void Plug() {
    if (GetParam() == Device::Gamepad) {
      InputEvent plug{};
      plug.type = InputEventType::PadConnected;
      plug.pointerId = 3;
      world.input().Push(plug);
    }
    Frame();
    Frame();
    if (IsPad(GetParam())) {
      ASSERT_TRUE(world.input().padConnected());
    }
  }
  void Send(KeyCode key) {
#ifdef RIFTSHOT_HAVE_SDL
    if (GetParam() == Device::SdlKeyboard) {
      const SDL_Scancode code = key == KeyCode::Tab ? SDL_SCANCODE_TAB : key == KeyCode::Return ? SDL_SCANCODE_RETURN
                                : key == KeyCode::Escape ? SDL_SCANCODE_ESCAPE : key == KeyCode::UpArrow ? SDL_SCANCODE_UP
                                : key == KeyCode::DownArrow ? SDL_SCANCODE_DOWN : key == KeyCode::LeftArrow ? SDL_SCANCODE_LEFT
                                : SDL_SCANCODE_RIGHT;
      for (Uint32 type : {static_cast<Uint32>(SDL_KEYDOWN), static_cast<Uint32>(SDL_KEYUP)}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
      }
      Frame();
      return;
    }
#endif
    Key(key);
  }
  void Pad(PadButton b) {
#ifdef RIFTSHOT_HAVE_SDL
    if (GetParam() == Device::SdlGamepad) {
      const SDL_GameControllerButton button =
          b == PadButton::A ? SDL_CONTROLLER_BUTTON_A : b == PadButton::B ? SDL_CONTROLLER_BUTTON_B
          : b == PadButton::Start ? SDL_CONTROLLER_BUTTON_START : b == PadButton::DPadUp ? SDL_CONTROLLER_BUTTON_DPAD_UP
          : b == PadButton::DPadDown ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : b == PadButton::DPadLeft ? SDL_CONTROLLER_BUTTON_DPAD_LEFT
          : SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
      SDL_JoystickSetVirtualButton(pad.stick(), button, 1);
      Frame();
      SDL_JoystickSetVirtualButton(pad.stick(), button, 0);
      Frame();
      return;
    }
#endif
    for (InputEventType type : {InputEventType::PadButtonDown, InputEventType::PadButtonUp}) {
      InputEvent e{};
      e.type = type;
      e.pointerId = 3;
      e.padButton = b;
      world.input().Push(std::move(e));
    }
    Frames(1);
  }
  // The keyboard walks with Tab; a pad walks down the rows and across each
  // (its Left and Right also move sliders, which are alone in their rows).
  void Next() { IsPad(GetParam()) ? Pad(PadButton::DPadDown) : Send(KeyCode::Tab); }
  void Across(int direction) { Pad(direction > 0 ? PadButton::DPadRight : PadButton::DPadLeft); }
  static bool SameRow(Selectable* a, Selectable* b) {
    const Rect &ra = a->rectTransform()->worldRect(), &rb = b->rectTransform()->worldRect();
    return std::fabs(ra.center().y - rb.center().y) <= std::min(ra.h, rb.h) * 0.5f;
  }
  void Press() { IsPad(GetParam()) ? Pad(PadButton::A) : Send(KeyCode::Return); }
  void Back() { IsPad(GetParam()) ? Pad(PadButton::B) : Send(KeyCode::Escape); }
  void Pause() { IsPad(GetParam()) ? Pad(PadButton::Start) : Send(KeyCode::Escape); }
  void Arrow(int i) {
    const KeyCode keys[] = {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow};
    const PadButton pads[] = {PadButton::DPadUp, PadButton::DPadDown, PadButton::DPadLeft, PadButton::DPadRight};
    IsPad(GetParam()) ? Pad(pads[i % 4]) : Send(keys[i % 4]);
  }

  UiNavigator& Nav() { return ui->navigator(); }
#ifdef RIFTSHOT_HAVE_SDL
  std::unique_ptr<SdlBackend> sdl;
  VirtualPad pad;
#endif
  Selectable* Focus() { return Nav().focus(); }
  static bool Inside(Selectable* s, const UiScreen* screen) {
    for (Transform* t = s ? s->transform() : nullptr; t; t = t->parent())
      if (t == screen->transform()) return true;
    return false;
  }

  // Walks the focus once round the screen on top: it starts on a widget of
  // that screen, stays on it, and meets every usable widget there.
  void WalkRound(const std::string& where) {
    Frames(2);
    UiScreen* top = Nav().TopScreen();
    ASSERT_NE(top, nullptr) << where;
    const std::vector<Selectable*> all = Nav().Reachable(top);
    ASSERT_FALSE(all.empty()) << where << ": nothing to press";
    EXPECT_TRUE(Inside(Focus(), top)) << where << ": the screen did not take the focus";
    EXPECT_TRUE(Nav().ringVisible()) << where << ": the focus is not shown";
    std::set<Selectable*> met{Focus()};
    auto meet = [&] {
      EXPECT_TRUE(Inside(Focus(), top)) << where << ": the focus left the screen";
      met.insert(Focus());
    };
    for (std::size_t i = 0; i < all.size() + 1; ++i) {
      Next();
      meet();
      if (!IsPad(GetParam())) continue;
      for (int k = 0; k < 2; ++k) {
        Across(+1);
        meet();
      }
      for (int k = 0; k < 2; ++k) Across(-1);
    }
    for (Selectable* s : all) EXPECT_TRUE(met.count(s)) << where << ": never reached " << s->gameObject()->name();
  }
  // Moves the focus to `target` with the walking key only, then presses it.
  void PressByKeys(Selectable* target, const std::string& where) {
    ASSERT_NE(target, nullptr) << where;
    for (int i = 0; i < 60 && Focus() != target; ++i) {
      Selectable* at = Focus();
      if (IsPad(GetParam()) && at && SameRow(at, target))
        Across(target->rectTransform()->worldRect().x > at->rectTransform()->worldRect().x ? +1 : -1);
      else
        Next();
    }
    ASSERT_EQ(Focus(), target) << where << ": cannot reach " << target->gameObject()->name();
    Press();
    Frames(2);
  }
  Button* Named(const std::string& term) { return ButtonOf(term); }
};

TEST_P(FocusWalkTest, EveryScreenAndEveryButtonWithOneDeviceAlone) {
  Record()->isShowXinShouYinD = true;
  Record()->diamond.Value(10000);
  Home();
  Plug();

  // Consent: it starts on Agree; refusing asks first, and cancel comes back.
  ASSERT_TRUE(Shown<YinSiXieYi>());
  Frames(1);
  EXPECT_EQ(Focus(), Named("consent.agree"));
  WalkRound("consent");
  PressByKeys(Named("consent.disagree"), "consent");
  WalkRound("refusing the terms");
  PressByKeys(Named("confirm.cancel"), "refusing the terms");
  EXPECT_FALSE(world.input().quitRequested());
  EXPECT_EQ(Focus(), Named("consent.disagree")) << "the focus goes back where it was";
  PressByKeys(Named("consent.agree"), "consent");
  ASSERT_FALSE(Shown<YinSiXieYi>());

  WalkRound("home");
  // Quit asks first.
  PressByKeys(Named("home.quit"), "home");
  WalkRound("quitting");
  Back();
  Frames(2);
  EXPECT_EQ(Focus(), Named("home.quit"));

  // Settings, its comfort page and its keys page, each closed by its button.
  PressByKeys(Named("home.settings"), "home");
  WalkRound("settings");
  PressByKeys(Named("access.open"), "settings");
  WalkRound("comfort");
  PressByKeys(Named("bindings.open"), "comfort");
  WalkRound("keys");
  PressByKeys(Named("bindings.defaults"), "keys");
  Back();  // the keys page
  Frames(2);
  Back();  // the comfort page
  Frames(2);
  EXPECT_EQ(Nav().TopScreen(), Find<Seting>()->gameObject()->GetComponent<UiScreen>());
  PressByKeys(Named("settings.close"), "settings");
  EXPECT_FALSE(Shown<Seting>());

  // Missions: a row's video, its card's skip, then back home.
  RewardedAds::Of(world).isReady(kRewardPlacement);
  Frames(10);
  PressByKeys(Named("home.missions"), "home");
  ASSERT_NE(Find<RenWuBanView>(), nullptr);
  WalkRound("missions");
  PressByKeys(Named("观看视频增加进度"), "missions");
  ASSERT_TRUE(RewardedAds::Of(world).isShowing());
  WalkRound("video");
  Back();  // skips the video
  Frames(2);
  EXPECT_FALSE(RewardedAds::Of(world).isShowing());
  PressByKeys(Named("mission.back"), "missions");
  Frames(2);
  EXPECT_EQ(Find<RenWuBanView>(), nullptr);
  EXPECT_EQ(Focus(), Named("home.missions")) << "back where the screen was opened";

  // Permanent upgrades: every row bought once, then back.
  PressByKeys(Named("home.upgrades"), "home");
  WalkRound("permanent upgrades");
  OutUpgradePanel* upgrades = Find<OutUpgradePanel>();
  ASSERT_NE(upgrades, nullptr);
  for (OutUpgradeView* row : {upgrades->HPup.get(), upgrades->Atk.get(), upgrades->Ep.get(), upgrades->gold.get()})
    PressByKeys(row->Button.get(), "permanent upgrades");
  EXPECT_EQ(Record()->NextHPUpgradeLevel.Value(), 2);
  EXPECT_EQ(Record()->NextGoldUpgradeLevel.Value(), 2);
  PressByKeys(Named("out_upgrade.back"), "permanent upgrades");
  EXPECT_EQ(Find<OutUpgradePanel>(), nullptr);

  // A run: pause, its settings, resume; then home asks before leaving.
  PressByKeys(Named("home.start"), "home");
  for (int i = 0; i < 300 && !(LevelMgr::Instance() && Model()->CurState.Value() == GameState::LevelPlaying); ++i)
    Frames(1);
  ASSERT_EQ(Model()->CurState.Value(), GameState::LevelPlaying);
  Pause();
  ASSERT_TRUE(PauseShown());
  WalkRound("pause");
  PressByKeys(Named("pause.settings"), "pause");
  WalkRound("settings in a run");
  Back();
  Frames(2);
  PressByKeys(Named("pause.home"), "pause");
  WalkRound("leaving the run");
  PressByKeys(Named("confirm.cancel"), "leaving the run");
  ASSERT_TRUE(PauseShown());
  PressByKeys(Named("pause.resume"), "pause");
  EXPECT_FALSE(PauseShown());
  EXPECT_EQ(Time::timeScale(), 1.f);

  // The upgrade screen keeps its own choice: the arrows reach every card
  // and the exit, which starts the next level.
  Model()->Gold.Value(1000);
  LevelMgr* levels = LevelMgr::Instance();
  ShellTest::Send(SetGameStateCmd(GameState::InUpgrade));
  levels->EnterInUpPanel(true);
  Frames(2);
  auto* screen = levels->InUpgradePanel->GetComponent<InUpgradePanel>();
  std::set<int> chosen;
  for (int i = 0; i < 4; ++i) {
    chosen.insert(screen->Focus());
    Arrow(3);
  }
  EXPECT_EQ(chosen.size(), 4u) << "three cards and the exit";
  for (int i = 0; i < 4; ++i) {
    if (screen->Focus() < 3) Press();
    Arrow(3);
  }
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(screen->Item(i)->Bought()) << "card " << i;
  while (screen->Focus() != 3) Arrow(3);
  Press();
  EXPECT_FALSE(levels->InUpgradePanel->activeSelf());

  // Game over: play again is reachable, home leaves; then quitting for good.
  levels->EnterGameOverPanel();
  Frames(70);
  WalkRound("game over");
  PressByKeys(Named("gameover.home"), "game over");
  Frames(3);
  EXPECT_EQ(world.activeSceneName(), kMenuScene);
  Frames(2);
  PressByKeys(Named("home.quit"), "home");
  PressByKeys(Named("confirm.quit.yes"), "quitting");
  Frames(1);
  EXPECT_TRUE(world.input().quitRequested());
}

// The arrows, Tab and the walking keys, hammered on each dialog: the focus
// stays inside, whatever lies behind.
TEST_P(FocusWalkTest, TheFocusNeverLeavesAnOpenDialog) {
  Record()->isAgreeYinSi = true;
  Record()->diamond.Value(500);
  Home();
  Plug();
  auto hammer = [&](const std::string& where) {
    Frames(2);
    UiScreen* top = Nav().TopScreen();
    ASSERT_NE(top, nullptr);
    for (int i = 0; i < 24; ++i) {
      i % 3 == 2 ? Next() : Arrow(i);
      ASSERT_TRUE(Inside(Focus(), top)) << where << " after " << i << " keys";
    }
  };
  PressByKeys(Named("home.quit"), "home");
  hammer("quitting");
  Back();
  PressByKeys(Named("home.settings"), "home");
  hammer("settings");
  Back();
  Frames(2);
  PressByKeys(Named("home.missions"), "home");
  hammer("missions");
  RewardedAds::Of(world).isReady(kRewardPlacement);
  Frames(10);
  PressByKeys(Named("观看视频增加进度"), "missions");
  hammer("video");
  Back();
  Back();
  Frames(2);
  PressByKeys(Named("home.upgrades"), "home");
  hammer("permanent upgrades");
}

std::string DeviceName(const ::testing::TestParamInfo<Device>& used) {
  static const char* const kNames[] = {"Keyboard", "Gamepad", "KeyboardThroughSdl", "GamepadThroughSdl"};
  return kNames[static_cast<int>(used.param)];
}

INSTANTIATE_TEST_SUITE_P(Devices, FocusWalkTest,
                         ::testing::Values(Device::Keyboard, Device::Gamepad, Device::SdlKeyboard, Device::SdlGamepad),
                         DeviceName);

}  // namespace
}  // namespace rift::testing
