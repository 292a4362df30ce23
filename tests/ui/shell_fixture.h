#pragma once
// The program's two scenes with the shell's screens, on a headless world
// with the engine services the program installs (UI routing, tweens, the
// audio kit with stored settings, the ads stand-in), a save store of its own
// and helpers to press keys and find screens.
#include <memory>
#include <string>

#include "combat/enemy_base.h"
#include "combat/player.h"
#include "combat/player_settings.h"
#include "frame/ads_mgr.h"
#include "frame/audio_mgr.h"
#include "frame/frame_fixture.h"
#include "frame/game_boot.h"
#include "frame/lifecycle_saves.h"
#include "levels/level_mgr.h"
#include "levels/scene_flow.h"
#include "platform/ads/rewarded_ads.h"
#include "platform/audio/audio_kit.h"
#include "platform/game_object.h"
#include "platform/headless/headless_backend.h"
#include "platform/i18n/localization.h"
#include "platform/settings/user_settings.h"
#include "platform/time.h"
#include "platform/tween/tween.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"
#include "ui/console.h"
#include "ui/endless_game_scene.h"
#include "ui/home_panel.h"

namespace rift::testing {

class ShellTest : public FrameTest {
 protected:
  ShellTest() {
    PlayerSettings::Current() = {};
    // Kept past the world, whose audio kit writes them when it goes.
    static std::unique_ptr<UserSettings> kept;
    kept = std::make_unique<UserSettings>(&SaveStore::Current());
    settings = kept.get();
    UserSettings::Activate(settings);
    ui = &world.AddModule<UiSystem>();
    world.AddModule<LifecycleSaves>();
    TweenSystem::Of(world);
    RewardedAds::Of(world);
    world.AddModule<AudioKit>(backend.audio(), settings);
    Localization::Instance().EnsureLoaded();
    Localization::Instance().CurrentLanguage("Chinese");
    // The program's scenes, as it registers them.
    world.RegisterScene(kMenuScene, [](World& w) {
      if (!TimeSystem::Instance()) w.CreateGameObject("TimeSystem")->AddComponent<TimeSystem>();
      AddHomeSceneObjects(w);
      w.CreateGameObject("AdsMgr")->AddComponent<AdsMgr>();
      w.CreateGameObject("AudioMgr")->AddComponent<AudioMgr>();
      AddHomePanel(w);
    });
    world.RegisterScene(kPlayScene, BuildEndlessGameScene);
  }
  void TearDown() override {
    ShellTest::Restore();
    FrameTest::TearDown();
    // The store goes with the test; the audio kit's last write finds none.
    *settings = UserSettings();
    UserSettings::Activate(nullptr);
  }
  static void Restore() {
    Time::timeScale(1.f);
    Console::keyEnabled = false;
    Localization::Instance().CurrentLanguage("Chinese");
  }

  void Home() {
    world.LoadScene(kMenuScene);
    Frames(2);
  }
  // From home into a run that has started its first level.
  void StartRun() {
    Record()->isShowXinShouYinD = true;
    if (HomePanel* home = world.FindObjectOfType<HomePanel>()) home->StartGame();
    for (int i = 0; i < 300 && !(LevelMgr::Instance() && Model()->CurState.Value() == GameState::LevelPlaying); ++i)
      Frames(1);
  }
  void Push(InputEventType type, KeyCode key = KeyCode::None) {
    InputEvent e{};
    e.type = type;
    e.key = key;
    world.input().Push(std::move(e));
  }
  void Key(KeyCode key) {
    Push(InputEventType::KeyDown, key);
    Push(InputEventType::KeyUp, key);
    Frames(1);
  }
  // A finger tapping the middle of a widget, once its screen takes taps.
  void Tap(UiBehaviour* widget) {
    ASSERT_NE(widget, nullptr);
    Frames(static_cast<int>(Canvas::kOpeningGuardSeconds * 60.0) + 1);
    Canvas* canvas = nullptr;
    for (Transform* t = widget->transform(); t; t = t->parent())
      if (auto* c = t->gameObject()->GetComponent<Canvas>()) canvas = c;
    ASSERT_NE(canvas, nullptr);
    const Rect& r = widget->rectTransform()->worldRect();
    const Vector2 at = Vector2{r.x + r.w * 0.5f, r.y + r.h * 0.5f} * canvas->ScaleFactor(world.screenSize());
    for (InputEventType type : {InputEventType::TouchDown, InputEventType::TouchUp}) {
      InputEvent e{};
      e.type = type;
      e.pointerId = 7;
      e.position = at;
      world.input().Push(std::move(e));
      Frames(1);
    }
  }
  // The button showing a term, or null.
  Button* ButtonOf(const std::string& term) {
    for (LocalizedText* t : world.FindObjectsOfType<LocalizedText>())
      if (t->term() == term)
        if (Transform* parent = t->transform()->parent())
          if (auto* b = parent->gameObject()->GetComponent<Button>()) return b;
    return nullptr;
  }
  template <class T>
  T* Find() {
    return world.FindObjectOfType<T>();
  }
  // Whether the object of the first T (inactive ones too) is shown.
  template <class T>
  bool Shown() {
    auto all = world.FindObjectsOfType<T>(true);
    return !all.empty() && all.front()->gameObject()->activeInHierarchy();
  }
  bool PauseShown() {
    LevelMgr* levels = LevelMgr::Instance();
    return levels && levels->pausePanel && levels->pausePanel->activeSelf();
  }

  HeadlessBackend backend;
  UserSettings* settings = nullptr;
  UiSystem* ui = nullptr;
};

}  // namespace rift::testing
