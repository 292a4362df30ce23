// A run pauses and writes its records when the window loses focus or a phone
// sends the game to the background, told through the SDL back-end itself.
#ifdef RIFTSHOT_HAVE_SDL
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/sdl_backend.h"
#include "shell_fixture.h"
#include "ui/pause_panel.h"

namespace rift::testing {
namespace {

using SuspendBackendTest = ShellTest;

TEST_F(SuspendBackendTest, FocusLossAndTheBackgroundFromTheBackEndPauseAndSave) {
  SdlOptions options;
  options.hidden = true;
  options.pace = false;
  std::string error;
  std::unique_ptr<SdlBackend> sdl = SdlBackend::Create(options, error);
  if (!sdl) GTEST_SKIP() << error;
  Record()->isAgreeYinSi = true;
  Home();
  StartRun();
  ASSERT_NE(LevelMgr::Instance(), nullptr);

  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  for (SDL_Event event : {focus, background}) {
    std::filesystem::remove(RecordFile());
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    sdl->PumpEvents(world.input());
    Frames(1);
    EXPECT_TRUE(PauseShown());
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(std::filesystem::exists(RecordFile()));
    Find<PausePanel>()->Resume();
    Frames(1);
  }
}

}  // namespace
}  // namespace rift::testing
#endif
