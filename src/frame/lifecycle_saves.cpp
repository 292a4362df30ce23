#include "frame/lifecycle_saves.h"

#include <csignal>
#include <utility>

#include "frame/cv_game.h"
#include "platform/world.h"

namespace rift {
namespace {

volatile std::sig_atomic_t g_quitSignalled = 0;

extern "C" void OnQuitSignal(int signal) {
  g_quitSignalled = 1;
  std::signal(signal, SIG_DFL);
}

}  // namespace

void LifecycleSaves::InstallSignalHandlers() {
  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
}

void LifecycleSaves::OnFrameBegin(World& world) {
  InputState& input = world.input();
  if (g_quitSignalled) {
    g_quitSignalled = 0;
    // Seen by the loop at the end of the next frame, like a window close.
    InputEvent quit;
    quit.type = InputEventType::Quit;
    input.Push(std::move(quit));
  }
  if ((input.focusLostThisFrame() || input.backgroundThisFrame()) && CVgame::Exists())
    CVgame::Interface().SaveCheckpoint();
}

}  // namespace rift
