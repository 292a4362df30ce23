// Linked into every test binary: points the engine at the source tree's data,
// plugs the game systems into the root as the program does,
// and keeps SDL (when a test opens it) off any real display or sound card, so
// each test runs the same from CTest, an IDE or a shell in any folder.
#include <cstdlib>

#include "platform/assets.h"
#include "ui/game_systems.h"

namespace {
struct TestEnvironment {
  TestEnvironment() {
    rift::Assets::SetRoot(RIFTSHOT_SOURCE_ASSETS);
    rift::PlugInGameSystems();
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
};
const TestEnvironment kEnvironment;
}  // namespace
