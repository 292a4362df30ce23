#include "app/app.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include "app/engine_setup.h"
#include "app/run_loop.h"
#include "app/run_summary.h"
#include "app/scenes.h"
#include "combat/player_settings.h"
#include "frame/cv_game.h"
#include "frame/game_boot.h"
#include "levels/autoplay_bot.h"
#include "levels/play_templates.h"
#include "platform/assets.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/world.h"
#ifdef RIFTSHOT_HAVE_SDL
#include "platform/sdl/sdl_backend.h"
#endif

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

// With --autoplay (and in the demo) the game plays itself and the program
// ends when the run is over; the answer is the loop's go-on test.
// With --runs, every run is booked in `played` as it ends; the summary lists
// them.
std::vector<PlayedRun> g_played;
long g_residentAtStartKb = 0;
Handle<AutoplayDirector> g_director;

std::function<bool()> StartAutoplay(World& world, bool on, int runs) {
  if (!on) return nullptr;
  AutoplayDirector* director = InstallAutoplay(world, runs);
  g_residentAtStartKb = ResidentKb();
  if (runs > 1) director->onRunEnded = [](const RunRecord& r) { g_played.push_back({r, true, ResidentKb()}); };
  g_director = Handle<AutoplayDirector>(director);
  return [] { return !(g_director && g_director->finished()); };
}

// The run under way when --frames or --seconds stopped the loop, if any.
void BookUnfinishedRun(int runs) {
  if (runs > 1 && g_director && g_director->runInProgress())
    g_played.push_back({RunRecord::Latest(), false, ResidentKb()});
}

int RunHeadless(World& world, EngineServices& services, const Options& o, bool demo) {
  HeadlessBackend backend;
  InstallEngineServices(world, backend, services, false);
  // A bot run at full speed would drown the console in information lines;
  // errors still show.
  if (o.autoplay) Log::SetVerbose(false);
  LoopSettings s;
  s.frames = o.frames;
  s.seconds = o.seconds;
  s.speed = o.speed;
  if (demo && !s.frames && !s.seconds) {
    s.seconds = kNoDisplayDemoSeconds;
    s.speed = 0;
  }
  LoopResult r = RunLoop(world, backend, s, nullptr, StartAutoplay(world, o.autoplay || demo, o.runs));
  BookUnfinishedRun(o.runs);
  std::printf("riftshot: ran %ld frames (%.1f s of game time) headless\n", r.frames, r.seconds);
  return 0;
}

#ifdef RIFTSHOT_HAVE_SDL
// Frames a scene gets to settle (layout, first tweens, text textures) before
// a screenshot is taken.
constexpr long kScreenshotFrames = 30;

void LogFrameStats(const FrameStats& st) {
  if (st.frames < 2) return;
  auto ms = [](double seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f ms", seconds * 1000.0);
    return std::string(buf);
  };
  double n = static_cast<double>(st.frames);
  double fps = (n - 1.0) / std::max(st.lastPresent - st.firstPresent, 1e-9);
  char rate[32];
  std::snprintf(rate, sizeof rate, "%.1f", fps);
  Log::Info("frames: " + std::to_string(st.frames) + " at " + rate + " fps; per frame: draw " + ms(st.drawSeconds / n) +
            ", present " + ms(st.presentSeconds / n) + ", longest gap " + ms(st.worstFrame) + "; " +
            std::to_string(st.drawCalls) + " draw calls");
}

int RunWindow(World& world, EngineServices& services, const Options& o) {
  SdlOptions so;
  so.fontPath = o.fontPath;
  const bool screenshot = !o.screenshotPath.empty();
  // RIFTSHOT_UNPACED=1 (with SDL_RENDER_VSYNC=0) runs flat out, to measure
  // how much of a frame the work really takes.
  const char* unpaced = std::getenv("RIFTSHOT_UNPACED");
  so.pace = !screenshot && !(unpaced && *unpaced == '1');
  so.allowOffscreen = screenshot;
  std::string error;
  bool noVideo = false;
  std::unique_ptr<SdlBackend> backend = SdlBackend::Create(so, error, &noVideo);
  if (!backend) {
    std::fprintf(stderr, "riftshot: %s\n", error.c_str());
    if (!noVideo || screenshot) return 1;
    // The display is there by name only (a stale DISPLAY): play as without one.
    std::fprintf(stderr, "riftshot: running a short headless demo instead\n");
    return RunHeadless(world, services, o, true);
  }
  InstallEngineServices(world, *backend, services, true);
  LoopSettings s;
  // A screenshot is taken when the run stops: after --frames or --seconds of
  // fixed frames when given (a moment in the middle of a fight), else once
  // the scene has settled.
  const bool stopGiven = o.frames || o.seconds;
  s.frames = screenshot && !stopGiven ? std::optional<long>(kScreenshotFrames) : o.frames;
  s.seconds = o.seconds;
  s.realTime = !screenshot;
  s.speed = 0;  // a screenshot renders its frames as fast as it can
  RunLoop(world, *backend, s, &services.drawList, StartAutoplay(world, o.autoplay, o.runs));
  BookUnfinishedRun(o.runs);
  LogFrameStats(backend->stats());
  if (screenshot) {
    if (!backend->SaveScreenshot(o.screenshotPath)) return 1;
    std::printf("riftshot: wrote %s\n", o.screenshotPath.c_str());
    return 0;
  }
  return 0;
}
#endif

int RunFrontEnd(World& world, EngineServices& services, const Options& o) {
  if (o.headless) return RunHeadless(world, services, o, false);
  if (!HasDisplay()) {
    if (!o.screenshotPath.empty()) {
      std::fprintf(stderr, "riftshot: --screenshot needs a display (run it under xvfb-run -a)\n");
      return 1;
    }
    std::fprintf(stderr, "riftshot: no display found; running a short headless demo instead\n");
    return RunHeadless(world, services, o, true);
  }
#ifdef RIFTSHOT_HAVE_SDL
  return RunWindow(world, services, o);
#else
  std::fprintf(stderr, "riftshot: the window front-end is not available in this build; running headless\n");
  return RunHeadless(world, services, o, true);
#endif
}
}  // namespace

int RunApp(const Options& o) {
  const unsigned seed = o.seed.value_or(static_cast<unsigned>(std::time(nullptr)));
  Random::InitState(seed);
  // The ship's controls: the device decides unless --touch or --desktop forces them.
  // The bot plays with the keyboard and mouse, so it always gets those.
  PlayerSettings::Current().controls = o.autoplay       ? ControlPreference::Desktop
                                       : o.forceTouch   ? ControlPreference::Touch
                                       : o.forceDesktop ? ControlPreference::Desktop
                                                        : ControlPreference::Auto;
  Assets::SetRoot(o.assetsDir.empty() ? DefaultAssetsRoot() : std::filesystem::path(o.assetsDir));
  EngineServices services;  // outlives the world, whose modules use it
  World world;
  // Save folder, tuning tables, saves on suspension and on SIGINT/SIGTERM.
  if (std::string error = BootGame(world, o.dataDir); !error.empty()) {
    std::fprintf(stderr, "riftshot: %s\n", error.c_str());
    return 1;
  }
  // The play scene's templates are checked now, so bad data stops the start.
  try {
    PlayTemplates();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "riftshot: %s\n", e.what());
    return 1;
  }
  if (std::string error; !o.summaryPath.empty() && !CheckSummaryPath(o.summaryPath, error)) {
    std::fprintf(stderr, "riftshot: %s\n", error.c_str());
    return 1;
  }
  RegisterScenes(world, o);
  world.LoadScene(o.scene.empty() ? std::string(kFirstScene) : o.scene);

  int code = RunFrontEnd(world, services, o);
  // Ending the world runs the exit save; a player record that could not be
  // saved is a failed run, whatever else went well.
  world.Shutdown();
  if (CVgame::Exists() && CVgame::Interface().lastSaveFailed()) {
    std::fprintf(stderr, "riftshot: the player record could not be saved (see the error above)\n");
    if (code == 0) code = 1;
  }
  if (!o.summaryPath.empty()) {
    std::string error;
    if (!WriteRunSummary(o.summaryPath, seed, g_played, g_residentAtStartKb, error)) {
      std::fprintf(stderr, "riftshot: %s\n", error.c_str());
      if (code == 0) code = 1;
    }
  }
  return code;
}

}  // namespace rift
