#pragma once
// The play scene in a real SDL window (the dummy video driver, so no display
// is needed) of a chosen size, with the HUD, driven frame by frame through
// the back-end: fingers go in as SDL events and come out as the game sees
// them, and frames can be saved as PNGs.
#ifdef RIFTSHOT_HAVE_SDL
#include <SDL.h>

#include <memory>
#include <string>

#include "combat/player.h"
#include "combat/player_settings.h"
#include "levels/play_fixture.h"
#include "platform/i18n/localization.h"
#include "platform/render/render_system.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "ui/endless_game_scene.h"
#include "ui/gaming_panel.h"

namespace rift::testing {

class HudWindowTest : public PlayTest {
 protected:
  // Opens a window of `size` pixels and builds the play scene in it with the
  // given controls. False (and the test should skip) without SDL video or a font.
  bool Open(Vector2 size, ControlPreference controls, const std::string& language = "Chinese") {
    SdlOptions options;
    options.width = static_cast<int>(size.x);
    options.height = static_cast<int>(size.y);
    options.hidden = true;
    options.pace = false;
    options.allowOffscreen = true;
    std::string error;
    backend = SdlBackend::Create(options, error);
    if (!backend) {
      why = error;
      return false;
    }
    PlayerSettings::Current().controls = controls;
    Localization::Instance().CurrentLanguage(language);
    // A returning player: the first-play guide stays closed.
    Record()->isShowXinShouYinD = true;
    render = &world.AddModule<RenderSystem>(list);
    ui = &world.AddModule<UiSystem>(render);
    world.screenSize(backend->screenSize());
    Send(GameState::GameStart);  // as the home screen does when it loads the scene
    BuildEndlessGameScene(world);
    hud = GamingPanel::Instance.get();
    Step(3);  // the ship's and the HUD's first frames, one layout
    ship = Player::instance.get();
    return hud && ship;
  }
  void TearDown() override {
    PlayTest::TearDown();
    backend.reset();
    Localization::Instance().CurrentLanguage("Chinese");
  }

  // One frame as the program runs it: device events, the frame, the picture.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      backend->PumpEvents(world.input());
      world.screenSize(backend->screenSize());
      world.Frame(1.f / 60.f);
      backend->Present(list);
    }
  }

  // Where a widget's centre is on the window, in engine pixels (y up).
  Vector2 PixelsOf(const RectTransform* rect) const {
    const Canvas* canvas = hud->gameObject()->GetComponent<Canvas>();
    return rect->worldRect().center() * canvas->ScaleFactor(world.screenSize());
  }
  Rect PixelRectOf(const RectTransform* rect) const {
    const float k = hud->gameObject()->GetComponent<Canvas>()->ScaleFactor(world.screenSize());
    const Rect& r = rect->worldRect();
    return {r.x * k, r.y * k, r.w * k, r.h * k};
  }
  // A finger event through SDL's queue, at engine pixels.
  void Finger(Uint32 type, SDL_FingerID finger, Vector2 at) {
    const Vector2 size = backend->screenSize();
    SDL_Event ev{};
    ev.type = type;
    ev.tfinger.touchId = 1;
    ev.tfinger.fingerId = finger;
    ev.tfinger.x = at.x / size.x;
    ev.tfinger.y = 1.f - at.y / size.y;  // SDL counts from the top
    ev.tfinger.pressure = 1.f;
    SDL_PushEvent(&ev);
  }
  void Down(SDL_FingerID f, Vector2 at) { Finger(SDL_FINGERDOWN, f, at), Step(); }
  void Move(SDL_FingerID f, Vector2 at) { Finger(SDL_FINGERMOTION, f, at), Step(); }
  void Up(SDL_FingerID f, Vector2 at) { Finger(SDL_FINGERUP, f, at), Step(); }
  void Tap(SDL_FingerID f, Vector2 at) {
    Down(f, at);
    Step(2);
    Up(f, at);
  }

  // Writes the last frame to `name` in the test's working folder.
  void Save(const std::string& name) { EXPECT_TRUE(backend->SaveScreenshot(name)) << name; }

  std::unique_ptr<SdlBackend> backend;
  DrawList list;
  RenderSystem* render = nullptr;
  UiSystem* ui = nullptr;
  GamingPanel* hud = nullptr;
  std::string why;
};

}  // namespace rift::testing
#endif
