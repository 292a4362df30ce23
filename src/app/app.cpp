#include "app/app.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include "app/run_loop.h"
#include "app/scenes.h"
#include "frame/game_boot.h"
#include "platform/assets.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/world.h"

namespace rift {

bool HasDisplay() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

namespace {
// The data next to the installed program, else the source tree it was built from.
std::filesystem::path DefaultAssetsRoot() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (auto candidate : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"})
      if (std::filesystem::is_directory(candidate / "tables")) return candidate;
  }
  return RIFTSHOT_SOURCE_ASSETS;
}

// Length of the demo run shown when there is no display to open a window on.
constexpr double kNoDisplayDemoSeconds = 10.0;

int RunHeadless(World& world, const Options& o, bool demo) {
  HeadlessBackend backend;
  LoopSettings s;
  s.frames = o.frames;
  s.seconds = o.seconds;
  s.speed = o.speed;
  if (demo && !s.frames && !s.seconds) {
    s.seconds = kNoDisplayDemoSeconds;
    s.speed = 0;
  }
  LoopResult r = RunLoop(world, backend, s, nullptr);
  std::printf("riftshot: ran %ld frames (%.1f s of game time) headless\n", r.frames, r.seconds);
  return 0;
}
}  // namespace

int RunApp(const Options& o) {
  Random::InitState(o.seed.value_or(static_cast<unsigned>(std::time(nullptr))));
  Assets::SetRoot(o.assetsDir.empty() ? DefaultAssetsRoot() : std::filesystem::path(o.assetsDir));
  World world;
  // Save folder, tuning tables, saves on suspension and on SIGINT/SIGTERM.
  if (std::string error = BootGame(world, o.dataDir); !error.empty()) {
    std::fprintf(stderr, "riftshot: %s\n", error.c_str());
    return 1;
  }
  RegisterScenes(world, o);
  world.LoadScene(o.scene.empty() ? std::string(kFirstScene) : o.scene);

  if (o.headless) return RunHeadless(world, o, false);
  if (!HasDisplay()) {
    std::fprintf(stderr, "riftshot: no display found; running a short headless demo instead\n");
    return RunHeadless(world, o, true);
  }
  std::fprintf(stderr, "riftshot: the window front-end is not available in this build; running headless\n");
  return RunHeadless(world, o, true);
}

}  // namespace rift
