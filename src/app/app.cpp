#include "app/app.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <tuple>

#include "app/engine_setup.h"
#include "app/fps_overlay.h"
#include "app/replay_session.h"
#include "app/run_recorder.h"
#include "app/run_theater.h"
#include "app/screenshot_key.h"
#include "app/loop_driver.h"
#include "app/run_loop.h"
#include "app/run_summary.h"
#include "app/scenes.h"
#include "app/tour.h"
#include "combat/player.h"
#include "combat/player_settings.h"
#include "frame/cv_game.h"
#include "frame/game_boot.h"
#include "frame/run_setup.h"
#include "levels/autoplay_bot.h"
#include "levels/play_templates.h"
#include "missions/mission_clock.h"
#include "platform/assets.h"
#include "platform/float_to_int.h"
#include "platform/headless/headless_backend.h"
#include "platform/i18n/localization.h"
#include "platform/log.h"
#include "platform/render/render_system.h"
#include "platform/fx_random.h"
#include "platform/random.h"
#include "platform/save_store.h"
#include "platform/window_mode.h"
#include "platform/world.h"
#include "ui/console.h"
#include "ui/game_systems.h"
#ifdef RIFTSHOT_HAVE_WINDOW
#include "platform/settings/user_settings.h"
#include "platform/window_backend.h"
#endif
#ifdef RIFTSHOT_WINDOW_BUILT_IN
#include "platform/sdl/sdl_backend.h"
#endif

namespace rift {

bool HasDisplay() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return PageDrivesFrames() || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

namespace {
// A folder made on request and removed with everything in it at the end.
class TempFolder {
 public:
  std::string Make() {
    std::string pattern = (std::filesystem::temp_directory_path() / "riftshot-tour-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
    return path_;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }

 private:
  std::string path_;
};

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

constexpr const char* kLogFileName = "riftshot.log";
constexpr std::size_t kPageLogBytes = 256 * 1024;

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

// Every run recorded, and recorded runs watched inside the game, in front of
// the back-end the session chose. On the heap for the program's life: in a
// page the frames outlive the function that set them going.
struct RunRecordings {
  std::unique_ptr<RunRecorder> recorder;
  std::unique_ptr<RunTheater> theater;
};
RunRecordings& Recordings() {
  static RunRecordings held;
  return held;
}

// A session recorded or played whole (--record, --replay) keeps to its own
// recording: a run's recorder in front of it would hide the game's own
// input from it. The bot's runs are not recorded either: its input is the
// game's own, which a watched run would not send again.
bool RecordsRuns(const ReplaySession& session, bool autoplay) {
  return !session.replaying() && !session.recording() && !autoplay;
}

Backend& AttachRunRecordings(World& world, Backend& used, bool recordRuns) {
  RunRecordings& r = Recordings();
  r.theater.reset();
  r.recorder = std::make_unique<RunRecorder>(world, used);
  r.recorder->enabled = recordRuns;
  r.theater = std::make_unique<RunTheater>(world, r.recorder->backend());
  return r.recorder->backend();
}

void RunRecordingsAfterFrame() {
  RunRecordings& r = Recordings();
  if (r.recorder) r.recorder->AfterFrame();
  if (r.theater) r.theater->AfterFrame();
}

bool RunRecordingsHold() { return Recordings().theater && Recordings().theater->Hold(); }

std::function<bool(const LoopResult&)> WithRunRecordings(std::function<bool(const LoopResult&)> inner) {
  return [inner = std::move(inner)](const LoopResult& result) {
    RunRecordingsAfterFrame();
    return inner ? inner(result) : true;
  };
}

std::unique_ptr<FrameStepper> Stepper(World& world, Backend& backend, const LoopSettings& s, const DrawList* list,
                                      std::function<bool()> keepGoing,
                                      std::function<bool(const LoopResult&)> afterFrame) {
  auto stepper = std::make_unique<FrameStepper>(world, backend, s, list, std::move(keepGoing),
                                                WithRunRecordings(std::move(afterFrame)));
  stepper->holdWhile(RunRecordingsHold);
  return stepper;
}

void DetachRunRecordings() {
  RunRecordings& r = Recordings();
  r.theater.reset();
  if (r.recorder) r.recorder->Finish();
}

int RunHeadless(World& world, EngineServices& services, const Options& o, bool demo, ReplaySession& session) {
  HeadlessBackend device;
  std::string error;
  Backend* backend = session.Attach(device, o.autoplay || demo, error);
  if (!backend) {
    std::fprintf(stderr, "riftshot: %s\n", error.c_str());
    return 1;
  }
  backend = &AttachRunRecordings(world, *backend, RecordsRuns(session, o.autoplay || demo));
  InstallEngineServices(world, *backend, services, false);
  LoopSettings s;
  s.frames = o.frames;
  s.seconds = o.seconds;
  s.speed = o.speed;
  if (demo && !s.frames && !s.seconds) {
    s.seconds = kNoDisplayDemoSeconds;
    s.speed = 0;
  }
  auto stepper = Stepper(world, *backend, s, nullptr,
                         session.KeepGoing(StartAutoplay(world, o.autoplay || demo, o.runs)), session.AfterFrame(world));
  while (stepper->Step()) {
  }
  const LoopResult r = stepper->result();
  DetachRunRecordings();
  BookUnfinishedRun(o.runs);
  // A plain headless run says nothing; --verbose tells how far it went.
  if (o.verbose) std::printf("riftshot: ran %ld frames (%.1f s of game time) headless\n", r.frames, r.seconds);
  return session.Finish(world, r, *o.seed, 0);
}

#ifdef RIFTSHOT_HAVE_WINDOW
// The browser build has its window back-end linked in; the desktop loads it
// as a module, only when a window is wanted.
std::unique_ptr<WindowBackend> OpenWindow(const WindowOptions& options, std::string& error, bool* noVideo = nullptr) {
#ifdef RIFTSHOT_WINDOW_BUILT_IN
  return SdlBackend::Create(options, error, noVideo);
#else
  return OpenWindowModule(options, error, noVideo);
#endif
}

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
            ", present " + ms(st.presentSeconds / n) + ", p99 gap " + ms(st.P99Gap()) + " (of the last " + std::to_string(st.gapsKept) +
            "), longest gap " + ms(st.worstFrame) + "; " +
            std::to_string(st.drawCalls) + " draw calls");
}

// The window's place and size, in the settings between runs.
constexpr const char* kWindowKeys[4] = {"windowX", "windowY", "windowWidth", "windowHeight"};

std::optional<WindowRect> StoredWindow() {
  UserSettings stored(SaveStore::HasCurrent() ? &SaveStore::Current() : nullptr);
  float v[4];
  for (int i = 0; i < 4; ++i) v[i] = stored.GetFloat(kWindowKeys[i], -1.f);
  if (v[2] <= 0.f || v[3] <= 0.f) return std::nullopt;
  return WindowRect{TruncToInt(v[0]), TruncToInt(v[1]), TruncToInt(v[2]), TruncToInt(v[3])};
}

void StoreWindow(UserSettings& settings, const WindowRect& r) {
  const int v[4] = {r.x, r.y, r.w, r.h};
  for (int i = 0; i < 4; ++i) settings.SetFloat(kWindowKeys[i], static_cast<float>(v[i]));
}

// In a page, a line with the ship's place twice a second while it moves: the
// page's console is the only window into a run there (the browser tests read it).
void ReportShipInPage() {
  static long frames = 0;
  static Vector2 last;
  static bool known = false;
  if (!PageDrivesFrames() || ++frames % 30 != 0) return;
  Player* ship = Player::instance.get();
  if (!ship) {
    known = false;
    return;
  }
  const Vector2 at = ship->transform()->position();
  if (known && Vector2::Distance(at, last) < 0.01f) return;
  last = at;
  known = true;
  std::printf("riftshot: ship at (%.2f, %.2f)\n", static_cast<double>(at.x), static_cast<double>(at.y));
  std::fflush(stdout);
}

int RunWindow(World& world, EngineServices& services, const Options& o, ReplaySession& session) {
  WindowOptions so;
  so.fontPath = o.fontPath;
  const bool screenshot = !o.screenshotPath.empty();
  // A screenshot always shows the fitted window, whatever the player last chose.
  if (!screenshot) so.placement = StoredWindow();
  // RIFTSHOT_UNPACED=1 (with SDL_RENDER_VSYNC=0) runs flat out, to measure
  // how much of a frame the work really takes.
  const char* unpaced = std::getenv("RIFTSHOT_UNPACED");
  // A replay paces itself at --speed times the recorded steps; in a page the
  // browser paces the frames.
  so.pace = !screenshot && !(unpaced && *unpaced == '1') && !session.replaying() && !PageDrivesFrames();
  so.vsync = !session.replaying() || o.speed == 1.0;
  so.allowOffscreen = screenshot;
  if (auto size = session.recordedScreen()) std::tie(so.width, so.height) = *size;
  std::string error;
  bool noVideo = false;
  std::unique_ptr<WindowBackend> backend = OpenWindow(so, error, &noVideo);
  if (!backend) {
    std::fprintf(stderr, "riftshot: %s\n", error.c_str());
    if (!noVideo || screenshot) return 1;
    // The display is there by name only (a stale DISPLAY): play as without one.
    std::fprintf(stderr, "riftshot: running a short headless demo instead\n");
    return RunHeadless(world, services, o, !session.replaying(), session);
  }
  std::string attachError;
  Backend* used = session.Attach(*backend, o.autoplay, attachError);
  if (!used) {
    std::fprintf(stderr, "riftshot: %s\n", attachError.c_str());
    return 1;
  }
  used = &AttachRunRecordings(world, *used, RecordsRuns(session, o.autoplay));
  InstallEngineServices(world, *used, services, true);
  // On the heap for the program's life: in a page the frames outlive this function.
  static std::unique_ptr<FpsOverlay> fps;
  if (o.fps) {
    fps = std::make_unique<FpsOverlay>([b = backend.get()] { return b->Now(); });
    RenderSystem::Of(world)->AddLayer(fps.get());
  }
  // A screenshot keeps the window's own size, whatever the player chose.
  if (screenshot) WindowMode::fullscreen(false);
  LoopSettings s;
  // A screenshot is taken when the run stops: after --frames or --seconds of
  // fixed frames when given (a moment in the middle of a fight), else once
  // the scene has settled.
  const bool stopGiven = o.frames || o.seconds;
  s.frames = screenshot && !stopGiven ? std::optional<long>(kScreenshotFrames) : o.frames;
  s.seconds = o.seconds;
  s.realTime = !screenshot && !session.replaying();
  s.speed = 0;  // a screenshot renders its frames as fast as it can
  if (session.replaying() && !screenshot) s.speed = o.speed;  // recorded steps, paced at --speed
  LoopResult r = DriveFrames(Stepper(world, *used, s, &services.drawList,
                                     session.KeepGoing(StartAutoplay(world, o.autoplay, o.runs)), session.AfterFrame(world)),
                             [&world, device = backend.get()] {
                               KeepSavesInPage();
                               ReportShipInPage();
                               if (!PageDrivesFrames()) ScreenshotOnKey(world, *device);
                               ScreenshotOnRequest(*device);
                             });
  DetachRunRecordings();
  BookUnfinishedRun(o.runs);
  if (fps) RenderSystem::Of(world)->RemoveLayer(fps.get());
  LogFrameStats(backend->stats());
  if (!screenshot && !session.replaying()) StoreWindow(*services.settings, backend->placement());
  if (int code = session.Finish(world, r, *o.seed, 0); code != 0) return code;
  if (screenshot) {
    if (!backend->SaveScreenshot(o.screenshotPath)) return 1;
    std::printf("riftshot: wrote %s\n", o.screenshotPath.c_str());
    return 0;
  }
  return 0;
}
#endif

// The log's lines of this run go to riftshot.log in the data folder, next
// to the saved records; the terminal keeps warnings and errors. A page keeps
// its newest lines in memory instead: its data folder is copied to the
// browser's storage at every save, and a log there would be copied with it.
void OpenLogFile() {
  if (PageDrivesFrames()) {
    Log::KeepInMemory(kPageLogBytes);
    return;
  }
  std::string error;
  if (!Log::OpenFile(SaveStore::Current().folder() / kLogFileName, error))
    Log::Warning("log: " + error + "; information lines are not kept");
}
#ifdef RIFTSHOT_HAVE_WINDOW
// Shoots every screen of TourScreens() in every language at both sizes.
int RunTour(World& world, EngineServices& services, const Options& o) {
  WindowOptions so;
  so.fontPath = o.fontPath;
  so.pace = false;
  so.allowOffscreen = true;
  so.hidden = true;
  std::string error;
  std::unique_ptr<WindowBackend> backend = OpenWindow(so, error);
  if (!backend) {
    std::fprintf(stderr, "riftshot: %s\n", error.c_str());
    return 1;
  }
  // The tour's runs are recorded, so the in-game player has one to show.
  Backend& relay = AttachRunRecordings(world, *backend, true);
  InstallEngineServices(world, relay, services, true);
  WindowMode::fullscreen(false);
  Log::SetVerbose(false);
  const std::filesystem::path dir(o.tourDir);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "riftshot: cannot make the folder %s: %s\n", o.tourDir.c_str(), ec.message().c_str());
    return 1;
  }

  struct Stage final : TourStage {
    Stage(World& w, Backend& b, const DrawList& l) : w_(w), b_(b), list_(l) {}
    World& world() override { return w_; }
    void Frames(int n) override {
      for (int i = 0; i < n; ++i) {
        if (RunRecordingsHold()) {
          b_.Present(list_);
          continue;
        }
        const float dt = b_.FrameStep(1.f / 60.f);
        b_.PumpEvents(w_.input());
        w_.screenSize(b_.screenSize());
        w_.display(b_.display());
        w_.Frame(dt);
        b_.Present(list_);
        RunRecordingsAfterFrame();
      }
    }
    World& w_;
    Backend& b_;
    const DrawList& list_;
  } stage(world, relay, services.drawList);

  constexpr struct { int w, h; } kSizes[] = {{1280, 720}, {390, 844}, {844, 390}};
  Localization& l10n = Localization::Instance();
  const std::string language = l10n.CurrentLanguage();
  int written = 0;
  for (const TourScreen& screen : TourScreens()) {
    backend->RenderOffscreen(kSizes[0].w, kSizes[0].h);
    if (!screen.show(stage)) {
      std::printf("riftshot: no %s screen in this build; skipped\n", screen.name.c_str());
      continue;
    }
    for (const std::string& lang : Localization::Languages()) {
      l10n.CurrentLanguage(lang);
      for (auto size : kSizes) {
        if (!backend->RenderOffscreen(size.w, size.h)) return 1;
        stage.Frames(3);  // layout and text for the new size and language
        std::string lower;
        for (char c : lang) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        const std::filesystem::path file =
            dir / (screen.name + "_" + lower + "_" + std::to_string(size.w) + "x" + std::to_string(size.h) + ".png");
        if (!backend->SaveScreenshot(file.string())) return 1;
        ++written;
      }
    }
  }
  l10n.CurrentLanguage(language);
  DetachRunRecordings();
  backend->RenderOffscreen(0, 0);
  std::printf("riftshot: wrote %d screenshots to %s\n", written, o.tourDir.c_str());
  return 0;
}
#endif

int RunFrontEnd(World& world, EngineServices& services, const Options& o, ReplaySession& session) {
  if (!o.tourDir.empty()) {
#ifdef RIFTSHOT_HAVE_WINDOW
    if (!HasDisplay()) {
      std::fprintf(stderr, "riftshot: --tour needs a display (run it under xvfb-run -a)\n");
      return 1;
    }
    return RunTour(world, services, o);
#else
    std::fprintf(stderr, "riftshot: --tour needs the window front-end, which this build lacks\n");
    return 1;
#endif
  }
  if (o.headless) return RunHeadless(world, services, o, false, session);
  if (!HasDisplay()) {
    // A replay needs no window to be checked.
    if (session.replaying() && o.screenshotPath.empty()) return RunHeadless(world, services, o, false, session);
    if (!o.screenshotPath.empty()) {
      std::fprintf(stderr, "riftshot: --screenshot needs a display (run it under xvfb-run -a)\n");
      return 1;
    }
    std::fprintf(stderr, "riftshot: no display found; running a short headless demo instead\n");
    return RunHeadless(world, services, o, true, session);
  }
#ifdef RIFTSHOT_HAVE_WINDOW
  return RunWindow(world, services, o, session);
#else
  std::fprintf(stderr, "riftshot: the window front-end is not available in this build; running headless\n");
  return RunHeadless(world, services, o, !session.replaying(), session);
#endif
}
}  // namespace

int RunApp(const Options& given) {
  Options o = given;
  Log::SetVerbose(o.verbose);
  Assets::SetRoot(o.assetsDir.empty() ? DefaultAssetsRoot() : std::filesystem::path(o.assetsDir));
  // A replay takes the seed, the controls and the saved records from its
  // recording; a recording writes down what this run starts from.
  ReplaySession session;
  std::string startError = session.OpenReplay(o);
  if (!o.seed) o.seed = static_cast<unsigned>(std::time(nullptr));
  if (startError.empty()) startError = session.PrepareRecording(o);
  if (!startError.empty()) {
    std::fprintf(stderr, "riftshot: %s\n", startError.c_str());
    return 1;
  }
  const unsigned seed = *o.seed;
  Random::InitState(seed);
  FxRandom::InitState(seed);
  RunSetup::Current().seed = seed;
  // The ship's controls: the device decides unless --touch or --desktop forces them.
  // The bot plays with the keyboard and mouse, so it always gets those.
  PlayerSettings::Current().controls = session.replaying() ? session.recordedControls()
                                       : o.autoplay        ? ControlPreference::Desktop
                                       : o.forceTouch      ? ControlPreference::Touch
                                       : o.forceDesktop    ? ControlPreference::Desktop
                                                           : ControlPreference::Auto;
  PlugInGameSystems();
  if (auto day = ParseCalendarDay(o.date)) SetMissionClock([d = *day] { return d; });
  AutoplayBot::buysUpgrades = !o.botSkipsUpgrades;
  AutoplayBot::cannotBeHurt = o.botCannotBeHurt;
  AutoplayBot::idles = o.botIdles;
  AutoplayBot::holdsTrigger = o.botHoldsTrigger;
  // On the heap: in a page the frames run after this function's stack is gone.
  auto servicesHeld = std::make_unique<EngineServices>();  // outlives the world, whose modules use it
  EngineServices& services = *servicesHeld;
  services.language = o.language;
  Console::keyEnabled = o.debug;
  auto worldHeld = std::make_unique<World>();
  World& world = *worldHeld;
  // The tour plays the game through its screens: in a folder of its own
  // unless one is given, so the player's records stay as they were.
  std::string dataDir = o.dataDir;
  TempFolder tourData;
  if (!o.tourDir.empty() && dataDir.empty()) dataDir = tourData.Make();
  // Save folder, tuning tables, saves on suspension and on SIGINT/SIGTERM.
  if (std::string error = BootGame(world, dataDir); !error.empty()) {
    std::fprintf(stderr, "riftshot: %s\n", error.c_str());
    return 1;
  }
  OpenLogFile();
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
  world.LoadScene(std::string(SceneToLoadFirst(o)));

  int code = RunFrontEnd(world, services, o, session);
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
