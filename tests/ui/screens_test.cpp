// The shell's screens as a player meets them: consent before anything else,
// settings that stick, the pause on Escape, P, focus loss and the
// background (with a save), and the ways out of the game-over screen.
#include <gtest/gtest.h>

#include "platform/settings/input_bindings.h"
#include "platform/window_mode.h"
#include "shell_fixture.h"
#include "ui/bound_key_caption.h"
#include "combat/player_controls.h"
#include "ui/game_over_panel.h"
#include "ui/my_button_helper.h"
#include "ui/pause_panel.h"
#include "ui/seting.h"
#include "ui/yin_si_xie_yi.h"

namespace rift::testing {
namespace {

using ScreensTest = ShellTest;

TEST_F(ScreensTest, ConsentComesFirstStartsTheAdsOnlyWhenGivenAndIsAskedOnce) {
  Home();
  ASSERT_TRUE(Shown<YinSiXieYi>());
  EXPECT_FALSE(RewardedAds::Of(world).isInitialized()) << "no ads before consent";
  // Enter answers with the first choice, the agreement.
  Key(KeyCode::Return);
  EXPECT_FALSE(Shown<YinSiXieYi>());
  EXPECT_TRUE(Record()->isAgreeYinSi);
  EXPECT_TRUE(StoredRecord().at("isAgreeYinSi").get<bool>()) << "kept at once";
  EXPECT_TRUE(RewardedAds::Of(world).isInitialized());
  EXPECT_TRUE(log.Has("ad inited True"));

  Home();
  EXPECT_FALSE(Shown<YinSiXieYi>()) << "asked once only";

  // Clear returns to not agreed; refusing then quits and leaves the flag clear.
  world.FindObjectsOfType<YinSiXieYi>(true).front()->Clear();
  Home();
  ASSERT_TRUE(Shown<YinSiXieYi>());
  Key(KeyCode::Tab);
  Key(KeyCode::Return);
  Frames(1);
  EXPECT_FALSE(world.input().quitRequested()) << "refusing asks first, on cancel";
  Key(KeyCode::Return);
  Frames(1);
  EXPECT_FALSE(world.input().quitRequested());
  EXPECT_TRUE(Shown<YinSiXieYi>());
  Frames(1);
  EXPECT_EQ(ui->navigator().focus(), ButtonOf("consent.disagree")) << "the focus is back where the question came from";
  Key(KeyCode::Return);
  Key(KeyCode::RightArrow);
  Key(KeyCode::Return);
  Frames(1);
  EXPECT_TRUE(world.input().quitRequested());
  EXPECT_FALSE(Record()->isAgreeYinSi);
  Home();
  EXPECT_TRUE(Shown<YinSiXieYi>()) << "asked again at the next start";
}

TEST_F(ScreensTest, SettingsSwitchTheLanguageAtOnceAndKeepEveryChoice) {
  Record()->isAgreeYinSi = true;
  Home();
  Find<HomePanel>()->OpenSettings();
  Frames(2);
  Seting* view = Find<Seting>();
  ASSERT_NE(view, nullptr);

  // The list's fourth entry is Korean; a fifth would change nothing.
  view->Dropdown_->value(3);
  EXPECT_EQ(Localization::Instance().CurrentLanguage(), "Korean");
  Seting::SetLang(4);
  EXPECT_EQ(Localization::Instance().CurrentLanguage(), "Korean");
  Frames(1);
  Text* title = nullptr;
  for (LocalizedText* t : world.FindObjectsOfType<LocalizedText>())
    if (t->term() == "home.title") title = t->gameObject()->GetComponent<Text>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "리프트샷") << "the home screen follows without a restart";

  // The slider writes the stored volume; reopening shows it.
  view->Slider_->value(0.3f);
  EXPECT_FLOAT_EQ(AudioKit::Of(world)->soundVolume().Value(), 0.3f);
  view->ToggleScreenShake();
  EXPECT_FALSE(PlayerSettings::Current().screenShake);
  view->Close();
  EXPECT_TRUE(std::filesystem::exists(dataDir / "Settings.json"));
  const SaveJson stored = SaveJson::parse(ReadText(dataDir / "Settings.json"));
  EXPECT_FLOAT_EQ(stored.at("soundVolume").get<float>(), 0.3f);
  EXPECT_EQ(stored.at("screenShake").get<float>(), 0.f);

  AudioKit::Of(world)->soundVolume().Value(0.6f);
  Find<HomePanel>()->OpenSettings();
  Frames(1);
  EXPECT_FLOAT_EQ(view->Slider_->value(), 0.6f);

  // Full screen changed at the window while the view is open: its row follows.
  for (bool full : {true, false}) {
    WindowMode::fullscreen(full);
    Frames(1);
    EXPECT_EQ(view->fullscreenState->term(), full ? "settings.on" : "settings.off");
  }
}

TEST_F(ScreensTest, TheSettingsFileIsWrittenAtTheFirstLaunch) {
  Record()->isAgreeYinSi = true;
  Home();
  // At 60 frames a second, 70 frames last about 1.17 seconds, just past one write interval.
  Frames(70);  // the audio kit writes pending settings once a second
  EXPECT_TRUE(std::filesystem::exists(dataDir / "Settings.json"));
}

TEST_F(ScreensTest, EscapeAndPPauseAndResumeAndThePauseSavesTheRecords) {
  Record()->isAgreeYinSi = true;
  Home();
  StartRun();
  ASSERT_NE(LevelMgr::Instance(), nullptr);
  std::filesystem::remove(RecordFile());

  Key(KeyCode::Escape);
  EXPECT_TRUE(PauseShown());
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_TRUE(std::filesystem::exists(RecordFile())) << "a pause is a save point";
  Key(KeyCode::Escape);
  EXPECT_FALSE(PauseShown());
  EXPECT_EQ(Time::timeScale(), 1.f);

  Key(KeyCode::P);
  EXPECT_TRUE(PauseShown());
  Find<PausePanel>()->OpenSettings();
  Frames(1);
  Key(KeyCode::P);
  EXPECT_FALSE(PauseShown());
  EXPECT_FALSE(Shown<Seting>()) << "nothing of the pause stays over the game";

  // The keyboard alone: Escape, then down to "home" and Enter, which asks
  // first; Escape keeps the run, and the confirming button leaves it.
  Key(KeyCode::Escape);
  Key(KeyCode::DownArrow);
  Key(KeyCode::DownArrow);
  Key(KeyCode::Return);
  Key(KeyCode::Escape);
  Frames(2);
  EXPECT_TRUE(PauseShown());
  EXPECT_EQ(world.activeSceneName(), kPlayScene);
  Key(KeyCode::Return);
  Key(KeyCode::RightArrow);
  Key(KeyCode::Return);
  EXPECT_EQ(Time::timeScale(), 1.f) << "home is not frozen";
  Frames(2);
  EXPECT_EQ(world.activeSceneName(), kMenuScene);
}

// By touch alone the question before leaving a run stands over the pause
// screen: a tap on its buttons reaches them, not the panel under them.
TEST_F(ScreensTest, TheQuestionBeforeLeavingARunTakesTapsOverThePauseScreen) {
  Record()->isAgreeYinSi = true;
  Home();
  StartRun();
  Key(KeyCode::P);
  ASSERT_TRUE(PauseShown());
  Tap(ButtonOf("pause.home"));
  Tap(ButtonOf("confirm.cancel"));
  Frames(2);
  EXPECT_EQ(ButtonOf("confirm.cancel"), nullptr) << "cancel closes the question";
  EXPECT_TRUE(PauseShown());
  EXPECT_EQ(world.activeSceneName(), kPlayScene);
  Tap(ButtonOf("pause.home"));
  Tap(ButtonOf("confirm.leave_run.yes"));
  Frames(2);
  EXPECT_EQ(world.activeSceneName(), kMenuScene);
}

TEST_F(ScreensTest, FocusLossAndTheBackgroundPauseARunAndWriteTheRecords) {
  Record()->isAgreeYinSi = true;
  Home();
  StartRun();
  // Each round has to start with a running game and no record file. Without the Resume at the end,
  // the second event would find the pause already up and the check would pass whatever that event
  // did.
  for (InputEventType suspend : {InputEventType::FocusLost, InputEventType::WillEnterBackground}) {
    std::filesystem::remove(RecordFile());
    Push(suspend);
    Frames(1);
    EXPECT_TRUE(PauseShown());
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(std::filesystem::exists(RecordFile()));
    Find<PausePanel>()->Resume();
    Frames(1);
  }
  // No pause over the game-over screen.
  Player::instance->ChangeHP(1e6f);
  Frames(2);
  Push(InputEventType::FocusLost);
  Key(KeyCode::Escape);
  EXPECT_FALSE(PauseShown());
}

TEST_F(ScreensTest, GameOverShowsTheRunAndOffersAnotherOrHome) {
  Record()->isAgreeYinSi = true;
  Home();
  StartRun();
  // ChangeHP takes a positive amount as damage, so 1e6 is a certain kill. The game-over panel is
  // looked up after two more frames.
  Player::instance->ChangeHP(1e6f);
  Frames(2);
  GameOverPanel* over = Find<GameOverPanel>();
  ASSERT_NE(over, nullptr);
  // Get returns a pointer, so it is checked before the comparison. The figure is text, and it is
  // "0" because the ship dies before any level is cleared.
  const std::string* levels = over->figures->Get("LEVELS");
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(*levels, "0");
  EXPECT_NE(over->missionArea.get(), nullptr);

  // Held from before the restart to tell the two runs apart: the old model must end in GameEnd,
  // and Model() must then return a different one.
  auto oldModel = Model();
  Key(KeyCode::Return);  // the first choice: play again
  EXPECT_EQ(oldModel->CurState.Value(), GameState::GameEnd);
  Frames(3);
  EXPECT_EQ(world.activeSceneName(), kPlayScene);
  EXPECT_NE(Model(), oldModel);
  EXPECT_FALSE(Shown<GameOverPanel>());
  ASSERT_NE(Player::instance.get(), nullptr);
  EXPECT_GT(Player::instance->HP(), 0);

  // A second death brings the panel back to try its other way out. Escape resumes the game from a
  // pause, but here it leads home.
  Player::instance->ChangeHP(1e6f);
  Frames(2);
  Key(KeyCode::Escape);  // back: home
  Frames(2);
  EXPECT_EQ(world.activeSceneName(), kMenuScene);
}

TEST_F(ScreensTest, FingersWorkEveryScreenToo) {
  Home();
  Tap(ButtonOf("consent.agree"));
  EXPECT_TRUE(Record()->isAgreeYinSi);
  // This has to be set before the start button is tapped, so that the first-play guide stays
  // closed and does not get in the way of the run.
  Record()->isShowXinShouYinD = true;
  Tap(ButtonOf("home.start"));
  // The limit of 200 frames keeps a start that never reaches LevelPlaying from hanging the test.
  for (int i = 0; i < 200 && Model()->CurState.Value() != GameState::LevelPlaying; ++i) Frames(1);
  ASSERT_NE(LevelMgr::Instance(), nullptr);
  LevelMgr::Instance()->PauseGame();  // what the HUD's pause button does
  Frames(1);
  Tap(ButtonOf("pause.settings"));
  ASSERT_TRUE(Shown<Seting>());
  Tap(ButtonOf("settings.close"));
  EXPECT_FALSE(Shown<Seting>());
  // Closing the settings must lead back to a pause that is still up, since its resume button is
  // tapped next.
  Tap(ButtonOf("pause.resume"));
  EXPECT_FALSE(PauseShown());
  EXPECT_EQ(Time::timeScale(), 1.f);
  Player::instance->ChangeHP(1e6f);
  Frames(2);
  Tap(ButtonOf("gameover.home"));
  Frames(2);
  EXPECT_EQ(world.activeSceneName(), kMenuScene);
}

TEST_F(ScreensTest, OneAdsManagerForTheProgramAndNoneStartsWithTheOtherService) {
  Home();
  AdsMgr* first = AdsMgr::instance.get();
  ASSERT_NE(first, nullptr);
  Home();
  EXPECT_EQ(AdsMgr::instance.get(), first) << "the first stays across loads";
  // The pointer alone would not reveal a second manager left behind by the second load, so they
  // are counted too.
  EXPECT_EQ(world.FindObjectsOfType<AdsMgr>().size(), 1u);

  // Consent is still unanswered here, so nothing else has started the rewarded ads and the two
  // checks below depend on these calls alone.
  first->adsdk = AdSDK::CrazyGame;
  first->Initad();
  first->PlayShowRewardAD();
  EXPECT_FALSE(RewardedAds::Of(world).isInitialized());
  EXPECT_FALSE(RewardedAds::Of(world).isShowing());

  first->adsdk = AdSDK::RewardedAds;
  first->Initad();
  EXPECT_TRUE(RewardedAds::Of(world).isInitialized());
  // Initialised and ready are separate states: right after Initad there is no video to show yet,
  // so the frames below must pass before one is requested.
  EXPECT_FALSE(RewardedAds::Of(world).isReady(AdsMgr::kRewardPlacement));
  Frames(90);  // the stand-in loads its video
  first->PlayShowRewardAD();
  EXPECT_TRUE(RewardedAds::Of(world).isShowing());
}

TEST_F(ScreensTest, TheButtonHelperNamesButtonsAfterTheirLabels) {
  Canvas* canvas = ui::CreateCanvas(world, "Canvas");
  Transform* row = ui::CreateImage(canvas->transform(), "Row")->transform();
  Button* labelled = ui::CreateButton(row, "Button", "Start");
  Button* blank = ui::CreateButton(row, "Button", "");
  // The helper sits on the canvas and the buttons lie two levels down, under Row, so Rename has to
  // reach past direct children. Both buttons start as "Button"; an empty label leaves that name
  // alone.
  canvas->gameObject()->AddComponent<MyButtonHelper>()->Rename();
  EXPECT_EQ(labelled->gameObject()->name(), "Start");
  EXPECT_EQ(blank->gameObject()->name(), "Button");
}

}  // namespace
}  // namespace rift::testing

namespace rift::testing {
namespace {

// The home footer and the first-play guide name the keys the player bound,
// and follow a rebinding at once, in every language.
TEST_F(ScreensTest, HintsNameTheBoundKeysAndFollowARebinding) {
  InputBindings bindings(ShipBindingDefaults());
  InputBindings::Activate(&bindings);
  Localization::Instance().CurrentLanguage("English");
  Home();
  Text* footer = nullptr;
  for (BoundControlTokens* t : world.FindObjectsOfType<BoundControlTokens>(true)) footer = t->gameObject()->GetComponent<Text>();
  ASSERT_NE(footer, nullptr);
  EXPECT_NE(footer->text().find("Move: WASD"), std::string::npos) << footer->text();
  EXPECT_NE(footer->text().find("Wormhole: Space"), std::string::npos) << footer->text();

  bindings.SetKey(ship_action::kMoveUp, KeyCode::I);
  bindings.SetKey(ship_action::kMoveLeft, KeyCode::J);
  bindings.SetKey(ship_action::kMoveDown, KeyCode::K);
  bindings.SetKey(ship_action::kMoveRight, KeyCode::L);
  bindings.SetKey(ship_action::kFireWormhole, KeyCode::E);
  bindings.SetKey(ship_action::kFireMain, KeyCode::F);
  Frames(1);
  EXPECT_NE(footer->text().find("Move: IJKL"), std::string::npos) << footer->text();
  EXPECT_NE(footer->text().find("Wormhole: E"), std::string::npos) << footer->text();
  EXPECT_NE(footer->text().find("left button / F"), std::string::npos) << footer->text();
  EXPECT_EQ(footer->text().find('{'), std::string::npos) << "every token is filled: " << footer->text();

  bindings.SetKey(ship_action::kFireWormhole, KeyCode::Space);
  Localization::Instance().CurrentLanguage("Chinese");
  Frames(1);
  EXPECT_NE(footer->text().find("虫洞：空格"), std::string::npos) << footer->text();

  // A gamepad in hand: the footer names its buttons as bound, and goes back
  // to the keys when the keyboard is used again.
  Localization::Instance().CurrentLanguage("English");
  InputEvent plug{};
  plug.type = InputEventType::PadConnected;
  plug.pointerId = 3;
  world.input().Push(plug);
  Frames(1);
  bindings.SetPad(ship_action::kFireWormhole, PadButton::Y);
  Frames(1);
  EXPECT_NE(footer->text().find("Fire: Right trigger"), std::string::npos) << footer->text();
  EXPECT_NE(footer->text().find("Wormhole: Y"), std::string::npos) << footer->text();
  Key(KeyCode::LeftShift);
  EXPECT_NE(footer->text().find("Move: IJKL"), std::string::npos) << footer->text();
  Localization::Instance().CurrentLanguage("Chinese");

  // The guide's desktop lines read the same bindings.
  Record()->isAgreeYinSi = true;
  Record()->isShowXinShouYinD = false;
  if (HomePanel* home = Find<HomePanel>()) home->StartGame();
  Frames(5);
  std::vector<std::string> guide;
  for (BoundControlTokens* t : world.FindObjectsOfType<BoundControlTokens>(true))
    if (Text* text = t->gameObject()->GetComponent<Text>()) guide.push_back(text->text());
  ASSERT_FALSE(guide.empty());
  bool named = false;
  for (const std::string& line : guide) named = named || line.find("IJKL") != std::string::npos;
  EXPECT_TRUE(named) << ::testing::PrintToString(guide);
  InputBindings::Activate(nullptr);
}

}  // namespace
}  // namespace rift::testing
