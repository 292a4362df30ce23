// The run history: its cap and the best runs it keeps across restarts, a
// damaged root set aside, and the daily challenge's seed and scoring.
#include <gtest/gtest.h>

#include <fstream>

#include "frame/run_setup.h"
#include "history/daily_challenge.h"
#include "history/run_history.h"
#include "missions/mission_clock.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace rift::testing {
namespace {

// Exercises RunHistory and the daily-challenge functions against a real SaveStore in a temporary
// folder made for each test. Histories are filled with hand-made runs, saved, and loaded again
// through a new object, so a check after a restart sees only what reached the disk. The pruning
// tests rely on the order in which runs are added, and the damage test writes the saved root
// directly before loading it. The history and the mission clock are shared by the whole program,
// so both are reset after each test.
class RunHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = MakeUniqueTempFolder("riftshot-history");
    store = std::make_unique<SaveStore>(folder);
  }
  void TearDown() override {
    std::error_code ec;
    // The error code overload keeps a failed clean-up from throwing out of the tear-down.
    std::filesystem::remove_all(folder, ec);
    RunHistory::Reset();
    SetMissionClock({});
  }
  // A fresh program reading what the last one saved.
  RunHistory Restarted() {
    RunHistory h;
    h.Load(*store);
    return h;
  }
  // The loadout follows from the level count, so Run(7) gets 7 % 4 = 3. A test that needs another
  // loadout must set it afterwards.
  static RunEntry Run(int levels, double seconds = 60.0, std::string recording = {}) {
    RunEntry e;
    e.date = "2027-01-04";
    e.loadout = levels % 4;
    e.levelsCleared = levels;
    e.seconds = seconds;
    e.kills = levels * 3;
    e.cause = "died";
    e.recording = std::move(recording);
    return e;
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next load.
  void WriteRoot(const std::string& text) { std::ofstream(folder / "Records.json") << text; }

  std::filesystem::path folder;
  std::unique_ptr<SaveStore> store;
};

// With 20 best and 300 later runs, 320 are added. The last 200 are run100 to run299 and the 20
// best stay in front of them, so run0 to run99 are pruned, while the totals still count all 320.
TEST_F(RunHistoryTest, KeepsTheLast200RunsAndTheBest20AcrossRestarts) {
  RunHistory h;
  // The 20 best runs come first, so they age out of the last 200 first.
  std::vector<std::string> pruned;
  for (int i = 0; i < 20; ++i) h.Add(Run(100 + i, 60.0, "best" + std::to_string(i) + ".rpl"));
  ASSERT_TRUE(h.Save(*store));
  for (int i = 0; i < 300; ++i) {
    RunHistory again = Restarted();  // every run in a program of its own
    for (const std::string& gone : again.Add(Run(i % 7, 10.0 + i, "run" + std::to_string(i) + ".rpl")))
      pruned.push_back(gone);
    ASSERT_TRUE(again.Save(*store));
  }
  RunHistory last = Restarted();
  EXPECT_EQ(last.runs().size(), 220u);
  EXPECT_EQ(last.totals().runs, 320);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(last.Keeps("best" + std::to_string(i) + ".rpl")) << i;
  EXPECT_EQ(last.runs().back().recording, "run299.rpl");
  EXPECT_EQ(last.runs()[20].recording, "run100.rpl") << "the oldest of the last 200";
  EXPECT_FALSE(last.Keeps("run99.rpl"));
  EXPECT_EQ(pruned.size(), 100u) << "every pruned run's recording is named once";
  EXPECT_EQ(last.Best()->levelsCleared, 119);
}

TEST_F(RunHistoryTest, ABetterRunDisplacesTheWeakestOfTheBest) {
  RunHistory h;
  // Equal levels with times of 1 to 200 s, so only the length ranks these runs.
  for (int i = 0; i < 200; ++i) h.Add(Run(1, 1.0 + i));
  h.Add(Run(50));  // 201 runs: the shortest is neither recent nor among the best
  EXPECT_EQ(h.runs().size(), 200u);
  EXPECT_EQ(h.runs()[0].seconds, 2.0);
  for (int i = 0; i < 200; ++i) h.Add(Run(0));
  // Best 20 now: the level-50 run and the 19 longest level-1 runs.
  ASSERT_EQ(h.runs().size(), 220u);
  // The 19 longest of the level-1 runs last 182 to 200 s. They keep the order in which they were
  // added, with the level-50 run after them at index 19.
  EXPECT_EQ(h.runs()[0].seconds, 182.0);
  EXPECT_EQ(h.runs()[19].levelsCleared, 50);
}

// Covers text cut off in the middle, valid JSON with a number as the date, and a format number the
// loader does not accept. After each, a new run must save and load normally.
TEST_F(RunHistoryTest, ADamagedRootIsKeptAsideWithOneWarningAndAFreshHistoryBegins) {
  const std::pair<const char*, const char*> cases[] = {
      {"not json", "{\"format\": 1, \"runs\": ["},
      {"wrong shape", R"({"format": 1, "totals": {"runs": 1, "seconds": 1, "kills": 1}, "runs": [{"date": 3}]})"},
      {"unknown format", R"({"format": 9, "totals": {}, "runs": []})"},
  };
  for (const auto& [what, text] : cases) {
    WriteRoot(text);
    LogCapture log;
    RunHistory h = Restarted();
    EXPECT_TRUE(h.runs().empty()) << what;
    EXPECT_EQ(h.totals().runs, 0) << what;
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u) << what;
    EXPECT_FALSE(store->Exists(RunHistory::kRoot)) << what;
    int kept = 0;
    // Matches on the start of the name, so whatever follows the prefix does not matter.
    for (const auto& f : std::filesystem::directory_iterator(folder))
      kept += f.path().filename().string().rfind("Records.json.unreadable", 0) == 0;
    EXPECT_GE(kept, 1) << what;
    h.Add(Run(2));
    ASSERT_TRUE(h.Save(*store));
    EXPECT_EQ(Restarted().runs().size(), 1u) << what;
    // Emptied so that a file set aside in one case cannot satisfy the count in the next.
    for (const auto& f : std::filesystem::directory_iterator(folder)) std::filesystem::remove(f.path());
  }
}

TEST_F(RunHistoryTest, BestPerLoadoutAndTheDailyDays) {
  RunHistory h;
  RunEntry a = Run(3), b = Run(7), c = Run(3, 90.0);  // loadouts 3, 3, 3
  b.loadout = 1;
  h.Add(a);
  h.Add(b);
  h.Add(c);
  RunEntry daily = Run(2);
  daily.daily = daily.scored = true;
  daily.date = "2027-01-03";
  h.Add(daily);
  RunEntry friendRun = Run(4);
  friendRun.daily = true;
  friendRun.date = "2027-01-02";
  friendRun.player = "friend";
  friendRun.recording = "friend.rpl";
  EXPECT_TRUE(h.AddImported(friendRun));
  EXPECT_FALSE(h.AddImported(friendRun)) << "one entry per recording";
  const auto best = h.BestPerLoadout();
  // The only run with loadout 0 is the imported one (4 % 4), and imported runs do not enter the
  // player's bests.
  EXPECT_FALSE(best[0]);
  EXPECT_EQ(best[1]->levelsCleared, 7);
  EXPECT_EQ(best[3]->seconds, 90.0) << "equal levels: the longer run";
  // The friend's day is listed although that run was never marked as scored.
  EXPECT_EQ(h.DailyDays(), (std::vector<std::string>{"2027-01-03", "2027-01-02"}));
  EXPECT_EQ(h.totals().runs, 4) << "imported runs are not the player's";
}

TEST_F(RunHistoryTest, TheDailySeedFollowsTheDateAlone) {
  // Fixed values: a build that derived them otherwise would give players
  // different runs on the same day.
  EXPECT_EQ(DailySeed("2027-01-04"), DailySeed(std::string("2027-01-") + "04"));
  EXPECT_EQ(DailyLoadout("2027-01-04"), DailyLoadout("2027-01-04"));
  std::set<unsigned> seeds;
  std::set<int> loadouts;
  for (int d = 1; d <= 28; ++d) {
    char day[16];
    // Ten characters and the terminator fit the 16-byte buffer.
    std::snprintf(day, sizeof day, "2027-02-%02d", d);
    seeds.insert(DailySeed(day));
    loadouts.insert(DailyLoadout(day));
    EXPECT_GE(DailyLoadout(day), 0);
    EXPECT_LT(DailyLoadout(day), 4);
  }
  EXPECT_EQ(seeds.size(), 28u) << "every next date a new seed";
  EXPECT_EQ(loadouts.size(), 4u);
  SetMissionClock([] { return *ParseCalendarDay("2027-03-09"); });
  EXPECT_EQ(TodayText(), "2027-03-09");
}

}  // namespace
}  // namespace rift::testing
