// Every run is recorded, and the records screen plays a recording back in
// the game: the watched run ends as the recorded one did and leaves the
// player's records as they were. Files that are damaged, too large or of
// another build are refused.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <utility>

#include "app/options.h"
#include "app/run_loop.h"
#include "app/run_recorder.h"
#include "app/run_sharing.h"
#include "app/run_theater.h"
#include "app/scenes.h"
#include "combat/player_settings.h"
#include "frame/cv_game.h"
#include "frame/player_data.h"
#include "frame/run_record.h"
#include "frame/run_setup.h"
#include "history/run_history.h"
#include "history/run_logger.h"
#include "levels/level_mgr.h"
#include "missions/mission_clock.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/replay/replay_file.h"
#include "platform/save_store.h"
#include "platform/world.h"
#include "platform/world_module.h"
#include "support/temp_folder.h"
#include "ui/home_panel.h"
#include "ui/records_panel.h"

namespace rift::testing {
namespace {

// Plays scripted runs through the real scenes, then watches their recordings and compares the two
// sets of results. The scripted backend feeds input by frame number, the recorder wraps that
// backend, and the theater and the stepper both work through the recorder's wrapper. After each
// step a callback ends the run if its last frame has come, then lets the recorder and the theater
// look, in that order. RecordRun needs the home screen to be up and leaves an entry in RunHistory
// whose recording the tests then watch, alter or import. Game state is global, so the fixture
// clears it before and after each test.
InputEvent Event(InputEventType type, KeyCode key = KeyCode::None, Vector2 at = {}) {
  InputEvent e;
  e.type = type;
  e.key = key;
  e.position = at;
  return e;
}

// A player at a keyboard and mouse, from the frame the run starts: flies in
// a square, sweeps the aim, fires in bursts and opens wormholes now and then.
class ScriptedPlayer final : public Backend {
 public:
  // Doubles as the on switch: RecordRun sets it to 0 so that the first pumped frame is frame 1,
  // and sets it back to -1 so that no input is pushed on menu frames or while a recording plays.
  long runFrame = -1;  // frames since the run started; -1 before
  bool touch = false;  // a phone: the stick and the fire buttons instead
  const char* name() const override { return "scripted"; }
  void PumpEvents(InputState& input) override {
    // Told on each pump, before the early return, so that the touch state is known on menu frames
    // too; the touch test relies on this before its run starts.
    input.touchSupported(touch);
    if (runFrame < 0) return;
    const long n = ++runFrame;
    if (touch) return Touches(n, input);
    // Enter closes the first-play guide when it shows.
    if (n == 30) input.Push(Event(InputEventType::KeyDown, KeyCode::Return));
    if (n == 31) input.Push(Event(InputEventType::KeyUp, KeyCode::Return));
    constexpr KeyCode keys[4] = {KeyCode::W, KeyCode::D, KeyCode::S, KeyCode::A};
    // Each key is held for 50 frames and released as the next goes down. At n = 1 the index is 0,
    // so A is released and W pressed; at n = 51 W is released and D pressed; after 200 frames the
    // square starts over.
    if (n % 50 == 1) {
      input.Push(Event(InputEventType::KeyUp, keys[(n / 50 + 3) % 4]));
      input.Push(Event(InputEventType::KeyDown, keys[(n / 50) % 4]));
    }
    // The aim follows an ellipse around (640, 360), the middle of the 1280 by 720 screen, and
    // takes about 209 frames to go round.
    if (n % 4 == 0)
      input.Push(Event(InputEventType::MouseMove, KeyCode::None,
                       {640.f + 300.f * std::cos(n * 0.03f), 360.f + 200.f * std::sin(n * 0.03f)}));
    // The button is down from frame 5 to frame 30 of every 40, so fire has both held stretches and
    // pauses to reproduce.
    if (n % 40 == 5) input.Push(Event(InputEventType::MouseDown, KeyCode::None, {700.f, 400.f}));
    if (n % 40 == 30) input.Push(Event(InputEventType::MouseUp, KeyCode::None, {700.f, 400.f}));
    if (n % 150 == 75) input.Push(Event(InputEventType::KeyDown, KeyCode::Space));
    if (n % 150 == 80) input.Push(Event(InputEventType::KeyUp, KeyCode::Space));
  }
  // A thumb on the stick going round, another tapping the main fire button.
  static void Touches(long n, InputState& input) {
    auto finger = [&](InputEventType type, int id, Vector2 at) {
      InputEvent e = Event(type, KeyCode::None, at);
      // The pointer id keeps the fingers apart: 1 stays on the stick and 2 taps the button, so
      // lifting the second does not end the first one's drag.
      e.pointerId = id;
      input.Push(e);
    };
    const Vector2 stick{160.f, 130.f};
    if (n == 10) finger(InputEventType::TouchDown, 1, stick);
    // The thumb goes down once at frame 10 and is never lifted; from frame 12 it moves every third
    // frame on a circle of radius 60 around the point where it landed.
    if (n > 10 && n % 3 == 0)
      finger(InputEventType::TouchMove, 1, {stick.x + 60.f * std::cos(n * 0.02f), stick.y + 60.f * std::sin(n * 0.02f)});
    if (n % 45 == 20) finger(InputEventType::TouchDown, 2, {1130.f, 120.f});
    if (n % 45 == 26) finger(InputEventType::TouchUp, 2, {1130.f, 120.f});
  }
  void Present(const DrawList&) override {}
  AudioOut& audio() override { return silent_; }
  Vector2 screenSize() const override { return {1280.f, 720.f}; }
  bool hasTouchScreen() const override { return touch; }
  // A constant clock, so that nothing read from it can differ between the recorded run and the
  // watched one.
  double Now() const override { return 0.0; }

 private:
  SilentAudio silent_;
};

// Runs a call at the next frame's start, where the screens take presses.
struct Presses final : WorldModule {
  std::function<void()> next;
  void OnFrameBegin(World&) override {
    // The exchange empties the slot before the call runs, so a press happens once, and a call that
    // sets a new press has it kept for the following frame.
    if (next) std::exchange(next, nullptr)();
  }
};

LoopSettings AsFastAsPossible() {
  LoopSettings s;
  s.speed = 0.0;
  return s;
}

class RunPlaybackTest : public ::testing::Test {
 protected:
  // The body runs after all members are built, so the data folder, recorder and theater exist by
  // now. The globals are cleared and the save store pointed at the temporary folder before the
  // menu loads, so that no scene starts from an earlier test's state.
  RunPlaybackTest() {
    Random::InitState(99);
    CVgame::Dispose();
    RunHistory::Reset();
    RunSetup::Current() = {};
    PlayerSettings::Current() = {};
    PlayerSettings::Current().controls = ControlPreference::Desktop;
    SaveStore::Use(dataDir);
    world.AddModule<UiSystem>();  // presses and keys reach the screens as in the program
    RegisterScenes(world, Options{});
    world.LoadScene("menu");
    stepper.holdWhile([this] { return theater.Hold(); });
    Frames(3);
    // Set once the menu has had its frames. Tests that want the guide must set it back to false
    // before they record.
    CVgame::Interface().GetModel<PlayerData>()->isShowXinShouYinD = true;  // no first-play guide
  }
  ~RunPlaybackTest() override {
    // The world goes down first, while the game state and save store its scenes use are still
    // there; the folder is removed last, after the store has let go of it.
    world.Shutdown();
    CVgame::Dispose();
    SaveStore::Reset();
    RunHistory::Reset();
    RunSetup::Current() = {};
    std::filesystem::remove_all(dataDir);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) stepper.Step();
  }
  // Plays a run of `frames` frames from home and ends it there, as the
  // pause screen's quit would.
  // `pressed`: asked for inside a frame, as a press on the button does.
  void RecordRun(long frames, bool daily = false, bool pressed = false) {
    // A failed assertion in this helper leaves only the helper, not the test that called it. The
    // panel is looked up afresh for each run, as scenes come and go.
    HomePanel* home = world.FindObjectOfType<HomePanel>();
    std::function<void()> start = [home, daily] { daily ? home->StartDaily() : home->StartGame(); };
    if (pressed) {
      presses.next = start;
      Frames(1);  // the press's frame: the run begins with the next
    } else {
      start();
    }
    player.runFrame = 0;
    endAt = frames;
    // Not every step need pump input, so 60 spare steps are allowed: a run of 120 frames may take
    // up to 180. The assertion after the loop catches a run that stalled.
    for (long i = 0; i < frames + 60 && player.runFrame < frames; ++i) ASSERT_TRUE(stepper.Step());
    ASSERT_EQ(player.runFrame, frames);
    // The player goes quiet before the closing frames, so that no scripted key reaches the menu
    // while the run is being wrapped up.
    player.runFrame = -1;
    Frames(3);
  }

  std::filesystem::path dataDir = MakeUniqueTempFolder("riftshot-playback");
  LogCapture log;
  World world;
  // Declaration order matters from here on: the recorder is built from the world and this player,
  // and the theater and the stepper from the recorder's backend, so each must come after what it
  // uses.
  ScriptedPlayer player;
  RunRecorder recorder{world, player};
  RunTheater theater{world, recorder.backend()};
  Presses& presses = world.AddModule<Presses>();
  long endAt = -1;
  FrameStepper stepper{world, recorder.backend(), AsFastAsPossible(), nullptr, nullptr,
                       [this](const LoopResult&) {
                         // The run's end falls inside its last frame, before the recorder looks.
                         if (endAt > 0 && player.runFrame == endAt) {
                           endAt = -1;
                           LevelMgr::Instance()->BackToMainMenu();
                         }
                         recorder.AfterFrame();
                         theater.AfterFrame();
                         return true;
                       }};
};

TEST_F(RunPlaybackTest, TheRunWatchedFromTheRecordsScreenEndsAsTheRecordedOne) {
  RecordRun(25 * 60);
  const RunHistory& history = RunHistory::Current();
  ASSERT_EQ(history.runs().size(), 1u);
  // A copy, so that the entry stays valid whatever watching does to the history.
  const RunEntry run = history.runs()[0];
  ASSERT_FALSE(run.recording.empty());
  EXPECT_TRUE(std::filesystem::is_regular_file(RecordingsFolder() / run.recording));
  EXPECT_GT(run.kills + run.damageBySlot[0], 0) << "a run with something in it";
  // Kept to compare the model itself later: after watching, the very same object must be in place,
  // not another with equal values.
  auto own = CVgame::Interface().GetModel<PlayerData>();
  const std::string ownStored = own->diamond.Value() == 0 ? "fresh" : "kept";

  world.FindObjectOfType<HomePanel>()->OpenRecords();
  Frames(2);
  RecordsPanel* panel = world.FindObjectOfType<RecordsPanel>();
  ASSERT_TRUE(panel && panel->onWatch);
  EXPECT_EQ(panel->onWatch(run.recording).term, "");
  ASSERT_TRUE(theater.watching());
  // The bound of 2400 frames leaves room for the 1500 recorded ones and turns a playback that
  // never ends into a failure instead of a hang.
  for (int i = 0; i < 40 * 60 && theater.watching(); ++i) Frames(1);
  ASSERT_FALSE(theater.watching());
  EXPECT_EQ(theater.watchedResults, theater.recordedResults);
  // Two empty results would also compare equal, so the comparison above counts only with this one.
  EXPECT_NE(theater.recordedResults, "");

  Frames(3);
  EXPECT_EQ(world.activeSceneName(), "menu");
  EXPECT_NE(world.FindObjectOfType<RecordsPanel>(), nullptr) << "back on the records screen";
  EXPECT_EQ(RunHistory::Current().runs().size(), 1u) << "a watched run is not logged";
  EXPECT_EQ(CVgame::Interface().GetModel<PlayerData>(), own) << "the player's own record is back";
  EXPECT_FALSE(RunSetup::Current().playback);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(RecordingsFolder()), {}), 1)
      << "watching records nothing";

  // Paused, nothing runs; restarted, the run plays again from its start.
  ASSERT_EQ(panel = world.FindObjectOfType<RecordsPanel>(), panel);
  world.FindObjectOfType<RecordsPanel>()->onWatch(run.recording);
  Frames(200);
  theater.TogglePause();
  // Taken after the pause, so the exact comparison 30 frames later holds only if the run's clock
  // has not moved at all.
  const float at = RunRecord::Latest().secondsSurvived;
  Frames(30);
  EXPECT_EQ(RunRecord::Latest().secondsSurvived, at);
  theater.TogglePause();
  theater.Restart();
  Frames(5);
  EXPECT_LT(RunRecord::Latest().secondsSurvived, at);
  // The speed may change how soon the run ends but not how, so the same results are expected as at
  // normal speed.
  theater.SetSpeed(4);
  for (int i = 0; i < 40 * 60 && theater.watching(); ++i) Frames(1);
  EXPECT_EQ(theater.watchedResults, theater.recordedResults);
}

TEST_F(RunPlaybackTest, TheFirstRunWithItsGuideEndsTheSameWhenWatched) {
  CVgame::Interface().GetModel<PlayerData>()->isShowXinShouYinD = false;
  RecordRun(10 * 60);
  const RunEntry run = RunHistory::Current().runs().at(0);
  EXPECT_EQ(theater.Watch(RecordingsFolder() / run.recording).term, "");
  for (int i = 0; i < 40 * 60 && theater.watching(); ++i) Frames(1);
  EXPECT_EQ(theater.watchedResults, theater.recordedResults);
  // The search is for a prefix: 0.0 is found, and so would be 0.05, so the run must have lasted at
  // least a tenth of a second. A guide left open would hold the clock at zero.
  EXPECT_EQ(theater.recordedResults.find("\"seconds_survived\":0.0"), std::string::npos) << "the guide was closed";
  EXPECT_TRUE(CVgame::Interface().GetModel<PlayerData>()->isShowXinShouYinD) << "the player's own saw the guide";
}

TEST_F(RunPlaybackTest, ADailyRunStartedAndWatchedByPressesEndsTheSame) {
  // The scene a press asks for is built after the recording's start, on
  // both sides: the guide shows, and the day's loadout flies, in each.
  CVgame::Interface().GetModel<PlayerData>()->isShowXinShouYinD = false;
  RecordRun(10 * 60, true, true);
  const RunEntry run = RunHistory::Current().runs().at(0);
  // Watch is called from inside a frame here, not between two frames as in the other tests. The
  // captured locals are still alive because the next line runs the call.
  presses.next = [&] { EXPECT_EQ(theater.Watch(RecordingsFolder() / run.recording).term, ""); };
  Frames(1);
  ASSERT_TRUE(theater.watching());
  for (int i = 0; i < 40 * 60 && theater.watching(); ++i) Frames(1);
  EXPECT_EQ(theater.watchedResults, theater.recordedResults);
  EXPECT_EQ(theater.recordedResults.find("\"seconds_survived\":0.0"), std::string::npos) << "the guide was closed";
}

TEST_F(RunPlaybackTest, ARunPlayedByTouchEndsTheSameWhenWatched) {
  player.touch = true;
  // The fixture forces desktop controls; Auto lets the touch screen decide.
  PlayerSettings::Current().controls = ControlPreference::Auto;
  Frames(1);  // the device has said it has a touch screen before the run
  RecordRun(20 * 60);
  const RunEntry run = RunHistory::Current().runs().at(0);
  EXPECT_EQ(theater.Watch(RecordingsFolder() / run.recording).term, "");
  player.touch = false;  // the viewer's device is another
  for (int i = 0; i < 40 * 60 && theater.watching(); ++i) Frames(1);
  EXPECT_EQ(theater.watchedResults, theater.recordedResults);
  EXPECT_EQ(theater.recordedResults.find("\"seconds_survived\":0.0"), std::string::npos) << theater.recordedResults;
  // The comma makes this match a plain zero only; a value such as 0.5 or 12 would not be found.
  EXPECT_EQ(theater.recordedResults.find("\"main\":0,"), std::string::npos) << "the fire button fired";
}

// Writes `source`'s frames again under `header`.
void Rewrite(const std::filesystem::path& source, const std::filesystem::path& to, nlohmann::json header) {
  std::string error;
  auto reader = ReplayReader::Open(source.string(), error);
  auto writer = ReplayWriter::Create(to.string(), header, error);
  ReplayFrame f;
  long n = 0;
  while (reader->NextFrame(f)) {
    writer->Frame(f);
    ++n;
  }
  // The frame count and closing part are carried over, so the copy differs from its source in the
  // header alone and a refusal must come from there.
  writer->Finish(n, reader->closing());
}

TEST_F(RunPlaybackTest, DamagedOversizedAndOtherBuildRecordingsAreRefusedPlainly) {
  RecordRun(120);
  const std::filesystem::path good = RecordingsFolder() / RunHistory::Current().runs()[0].recording;
  // The untouched file is accepted first, so each refusal below is due to the one thing changed in
  // that copy.
  ASSERT_EQ(RunTheater::Check(good).term, "");
  std::string error;
  nlohmann::json header = ReplayReader::Open(good.string(), error)->header();

  const std::filesystem::path cut = dataDir / "cut.rpl", big = dataDir / "big.rpl", other = dataDir / "other.rpl",
                              data = dataDir / "data.rpl", session = dataDir / "session.rpl";
  {
    std::ifstream in(good, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    // Nine MiB of padding follow a complete recording, so size is what sets this file apart. The
    // streams are temporaries and close at the end of their statements, before the files are read.
    std::ofstream(big, std::ios::binary) << bytes << std::string(9u << 20, '\0');
  }
  nlohmann::json h = header;
  h["version"] = "0.0.1";
  Rewrite(good, other, h);
  // Each variant starts again from the good header, so the changes do not add up.
  h = header;
  h["assets"] = "0123456789abcdef";
  Rewrite(good, data, h);
  h = header;
  h.erase("kind");
  Rewrite(good, session, h);

  const std::pair<std::filesystem::path, const char*> cases[] = {
      {cut, "records.refused_damaged"},   {big, "records.refused_large"},
      {other, "records.refused_build"},   {data, "records.refused_build"},
      {session, "records.refused_damaged"}, {dataDir / "absent.rpl", "records.refused_damaged"},
  };
  for (const auto& [file, term] : cases) {
    EXPECT_EQ(theater.Watch(file).term, term) << file.filename();
    EXPECT_FALSE(theater.watching()) << file.filename();
  }
  EXPECT_NE(theater.Watch(other).why.find("0.0.1"), std::string::npos) << "the message names the other build";
}

// Reads in binary so that comparisons are exact; a file that cannot be opened gives an empty
// string.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(RunPlaybackTest, ASharedDailyRunIsTakenInBesideThePlayersOwnAndBadFilesChangeNothing) {
  // Fixes the day, so the daily run and the imported entry's date can be checked against a known
  // value.
  SetMissionClock([] { return *ParseCalendarDay("2027-06-01"); });
  RecordRun(400, true);
  const RunEntry own = RunHistory::Current().runs().at(0);
  ASSERT_TRUE(own.daily && own.scored);
  const std::filesystem::path recording = RecordingsFolder() / own.recording;
  std::filesystem::create_directories(InboxFolder());
  const std::filesystem::path friendRun = InboxFolder() / "friend.rpl";
  std::filesystem::copy_file(recording, friendRun);

  // Damaged, too large, of another build: each refused, nothing changed.
  const std::string good = Bytes(recording);
  // Only the last nine bytes are missing, so the damage shows at the very end, unlike the half
  // file of the test above.
  std::ofstream(dataDir / "cut.rpl", std::ios::binary) << good.substr(0, good.size() - 9);
  std::ofstream(dataDir / "big.rpl", std::ios::binary) << good << std::string(9u << 20, 'x');
  std::string error;
  nlohmann::json h = ReplayReader::Open(recording.string(), error)->header();
  h["version"] = "9.9.9";
  Rewrite(recording, dataDir / "other.rpl", h);
  const std::string recordsBefore = Bytes(dataDir / "Records.json");
  const std::pair<const char*, const char*> cases[] = {
      {"cut.rpl", "records.refused_damaged"}, {"big.rpl", "records.refused_large"},
      {"other.rpl", "records.refused_build"}};
  for (const auto& [file, term] : cases) {
    EXPECT_EQ(ImportRecording(dataDir / file).term, term) << file;
    // Checked after each file rather than once at the end, so a refusal that still wrote something
    // is pinned to its file.
    EXPECT_EQ(Bytes(dataDir / "Records.json"), recordsBefore) << file;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(RecordingsFolder()), {}), 1) << file;
  }
  EXPECT_TRUE(RunHistory::Current().imported().empty());

  const ScreenMessage taken = ImportInbox();
  EXPECT_EQ(taken.term, "records.imported");
  EXPECT_FALSE(std::filesystem::exists(friendRun)) << "the inbox is emptied of what was taken in";
  // A second history loaded from the store shows that the import was saved and not merely held in
  // memory. The player's name, checked below, is the file's name without its extension.
  RunHistory stored;
  stored.Load(SaveStore::Current());
  ASSERT_EQ(stored.imported().size(), 1u);
  EXPECT_EQ(stored.imported()[0].player, "friend");
  EXPECT_EQ(stored.imported()[0].date, "2027-06-01");
  EXPECT_EQ(stored.imported()[0].levelsCleared, own.levelsCleared);
  EXPECT_EQ(stored.runs().size(), 1u);
  EXPECT_EQ(ImportInbox().term, "records.import_none");

  // The day lists both, and the friend's run plays.
  world.FindObjectOfType<HomePanel>()->OpenRecords();
  Frames(2);
  RecordsPanel* panel = world.FindObjectOfType<RecordsPanel>();
  ASSERT_TRUE(panel->daily[1]->gameObject()->activeSelf());
  EXPECT_EQ(panel->daily[0]->gameObject()->GetComponent<LocalizedText>()->term(), "records.daily_row");
  EXPECT_EQ(panel->daily[1]->gameObject()->GetComponent<LocalizedText>()->term(), "records.daily_other");
  EXPECT_EQ(*panel->daily[1]->Get("PLAYER"), "friend");
  // Raises the row's own button, so the wiring from the records screen to the theater is tested
  // along with the playback.
  panel->dailyWatch[1]->onClick.Raise();
  EXPECT_TRUE(theater.watching());
  for (int i = 0; i < 60 * 60 && theater.watching(); ++i) Frames(1);
  EXPECT_EQ(theater.watchedResults, theater.recordedResults);
  SetMissionClock({});
}

}  // namespace
}  // namespace rift::testing
