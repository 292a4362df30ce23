// Linked into every test binary: points the engine at the source tree's data
// and keeps SDL (when a test opens it) off any real display or sound card, so
// each test runs the same from CTest, an IDE or a shell in any folder.
#include <cstdlib>

#include "platform/assets.h"

namespace {
struct TestEnvironment {
  TestEnvironment() {
    rift::Assets::SetRoot(RIFTSHOT_SOURCE_ASSETS);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
};
const TestEnvironment kEnvironment;
}  // namespace
