// The daily board: the draw on a new day, restoring on the same day, the
// stored form, collecting, replacement and the run snapshot.
#include <set>

#include "frame/economy_commands.h"
#include "frame/set_game_state_cmd.h"
#include "mission_fixture.h"
#include "missions/mission_json.h"

namespace rift::testing {
namespace {

using Lv = MissionItem::Lv;

// A set drops duplicates, so a size of 3 also proves that no two slots hold the same mission.
std::set<int> Ids(MissionBoard& b) {
  std::set<int> ids;
  for (auto& m : b.MissionItems) ids.insert(m->MissionItemConfig.id);
  return ids;
}

TEST_F(MissionTest, FirstStartEverDrawsThreeDifferentEasyMissionsAndClearsTheCounters) {
  // A record from an earlier day, with counters the new day must clear.
  WriteText(RecordFile(), R"({"PlayerData": {"GoldToday": {"Value": 75}, "TimePlayToday": {"Value": 30.5},
                               "JiQiangOutputToday": {"Value": 9}, "diamond": {"Value": 3}}})");
  Root();
  EXPECT_EQ(Ids(*Board()).size(), 3u);
  for (auto& m : Board()->MissionItems) {
    EXPECT_EQ(m->lv, Lv::简单);
    EXPECT_EQ(m->TotalJinDu, 0.f);
    EXPECT_EQ(m->StartNum(), 0.f);
  }
  EXPECT_EQ(Record()->GoldToday.Value(), 0);
  EXPECT_EQ(Record()->TimePlayToday.Value(), 0.f);
  EXPECT_EQ(Record()->JiQiangOutputToday.Value(), 9) << "never cleared";
  EXPECT_EQ(Record()->diamond.Value(), 3);
  EXPECT_EQ(Board()->lastTime, day);

  // With no mission file yet, exactly one error naming it is expected. The quotes are part of the
  // search text, so longer names that merely contain the word do not count.
  int missionErrors = 0;
  for (const auto& e : log.Texts(LogLevel::Error)) missionErrors += e.find("\"Mission\"") != std::string::npos;
  EXPECT_EQ(missionErrors, 1);
  EXPECT_TRUE(log.Has("lastTime:0001-01-01T00:00:00"));
  // One draw line per slot, each carrying the id that the slot really holds.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(log.Count("任务" + std::to_string(i) + " id:" + std::to_string(Slot(i).MissionItemConfig.id)), 1);
}

TEST_F(MissionTest, TheSameDayRestoresTheMissionsWithTheirLevelsAndProgress) {
  Root();
  Send(AddGoldCmd(60));  // every slot follows the gold counter
  // At the easy level one video is worth a full 1.0, which is what the restart must bring back for
  // this slot.
  Slot(1).WatchAdSucceed();
  const std::set<int> ids = Ids(*Board());
  const float userBefore = Slot(0).UserJindu();
  Restart();

  EXPECT_EQ(Ids(*Board()), ids);
  EXPECT_EQ(Slot(0).UserJindu(), userBefore) << "recomputed from the saved counter";
  EXPECT_EQ(Slot(1).JinduByAD(), 1.f);
  EXPECT_EQ(Record()->GoldToday.Value(), 60) << "no clearing on the same day";
  EXPECT_EQ(log.Count("读取上次的任务" + std::to_string(Slot(0).MissionItemConfig.id)), 1);
  EXPECT_FALSE(log.Has("任务0 id:" + std::to_string(Slot(0).MissionItemConfig.id)));

  Send(AddGoldCmd(10));  // still following the counter after the restart
  // Both additions count from the same start value: 60 before the restart and 10 after it give 70.
  // A start value moved by the restart would leave only 10.
  EXPECT_FLOAT_EQ(Slot(0).UserJindu(), 70.f / Slot(0).reqNum);
}

TEST_F(MissionTest, TheNextDayClearsTheCountersAndDrawsAgain) {
  Root();
  // 500 gold exceeds the easy 100, and the row has a medium level to move to. The slot therefore
  // differs visibly from a fresh easy one before the day changes.
  Slot(0).MissionItemConfig = GoldRow(9, 100, 200, 300);
  Send(AddGoldCmd(500));
  Slot(0).FinishMission();  // now at the medium level
  ASSERT_EQ(Slot(0).lv, Lv::中等);
  SetDay(2026, 5, 2);
  Restart();

  EXPECT_EQ(Record()->GoldToday.Value(), 0);
  EXPECT_EQ(Board()->lastTime, day);
  for (auto& m : Board()->MissionItems) {
    EXPECT_EQ(m->lv, Lv::简单);
    EXPECT_EQ(m->TotalJinDu, 0.f);
  }
  int draws = 0;
  // Only draw lines begin with this word. The line for a restored mission has it further in, so a
  // restore would not be counted, and Restart has already cleared the lines of the first start.
  for (const auto& line : log.Texts(LogLevel::Info)) draws += line.starts_with("任务");
  EXPECT_EQ(draws, 3);
}

// A new day must be later than the stored one, not merely different. With the 10th stored, the 3rd
// and the 10th both restore the board, and the 11th is the first to clear it.
TEST_F(MissionTest, AClockSetBackKeepsTheStoredDayAndMissionsUntilThatDayHasPassed) {
  SetDay(2026, 5, 10);
  Root();
  Send(AddGoldCmd(40));
  const std::set<int> ids = Ids(*Board());
  SetDay(2026, 5, 3);
  Restart();
  EXPECT_EQ(Ids(*Board()), ids);
  EXPECT_EQ(Record()->GoldToday.Value(), 40);
  EXPECT_EQ(Board()->lastTime, LocalMidnight(2026, 5, 10)) << "the later stored day stays";

  SetDay(2026, 5, 10);
  Restart();
  EXPECT_EQ(Record()->GoldToday.Value(), 40) << "the stored day itself is not new";
  SetDay(2026, 5, 11);
  Restart();
  EXPECT_EQ(Record()->GoldToday.Value(), 0);
}

// One start with the clock far ahead must not freeze the board for decades:
// a stored day more than a week ahead of the clock is a new day.
TEST_F(MissionTest, AStoredDayFarAheadOfTheClockDoesNotHoldTheBoard) {
  SetDay(2099, 1, 1);
  Root();
  Send(AddGoldCmd(40));
  SetDay(2026, 5, 3);
  Restart();
  EXPECT_EQ(Record()->GoldToday.Value(), 0) << "a new day";
  EXPECT_EQ(Board()->lastTime, LocalMidnight(2026, 5, 3));
  const auto warnings = log.Texts(LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("more than 7 days ahead of the clock"), std::string::npos) << warnings[0];
  SetDay(2026, 5, 4);
  Send(AddGoldCmd(10));
  Restart();
  EXPECT_EQ(Record()->GoldToday.Value(), 0) << "and the days after draw as usual";
  EXPECT_EQ(DaysBetween(LocalMidnight(2026, 3, 1), LocalMidnight(2024, 2, 28)), 732);
}

// A board stored today that lacks a mission keeps the missions it has and
// today's counters, and draws only the missing one.
TEST_F(MissionTest, ABoardStoredTodayWithoutAMissionDrawsOnlyThatOne) {
  Root();
  Send(AddGoldCmd(40));
  const int kept = Slot(0).MissionItemConfig.id;
  Root().SaveCheckpoint();
  SaveJson stored = SaveJson::parse(ReadText(MissionFile()));
  stored.erase("m3");
  WriteText(MissionFile(), stored.dump());
  CVgame::Dispose();
  Root();
  EXPECT_EQ(Record()->GoldToday.Value(), 40);
  EXPECT_EQ(Slot(0).MissionItemConfig.id, kept);
  EXPECT_EQ(Ids(*Board()).size(), 3u) << "three different missions";
  EXPECT_FALSE(Board()->drewAtStart);
}

// Stored numbers out of range are brought into range (and the board kept):
// a value beyond float range, rewards that would take diamonds below zero or
// to the int maximum, a level that does not exist.
TEST_F(MissionTest, StoredMissionNumbersOutOfRangeSaturateAndTheBoardIsKept) {
  Root();
  const std::set<int> ids = Ids(*Board());
  Root().SaveCheckpoint();
  SaveJson stored = SaveJson::parse(ReadText(MissionFile()));
  SaveJson& m1 = stored["m1"];
  m1["_startNum"] = 1e39;
  m1["lv"] = 7;
  m1["MissionItemConfig"]["困难奖励"] = -1000;
  m1["MissionItemConfig"]["简单奖励"] = 1e20;
  m1["MissionItemConfig"]["简单要求"] = 0;
  WriteText(MissionFile(), stored.dump());
  CVgame::Dispose();
  Root();
  EXPECT_EQ(Ids(*Board()), ids) << "no fresh board";
  MissionItem& m = Slot(0);
  EXPECT_EQ(m.StartNum(), 2147483648.f);
  EXPECT_EQ(m.lv, Lv::困难);
  EXPECT_EQ(m.MissionItemConfig.困难奖励, 0);
  EXPECT_EQ(m.MissionItemConfig.简单奖励, 1'000'000);
  EXPECT_EQ(m.MissionItemConfig.简单要求, 1);
  const auto warnings = log.Texts(LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("_startNum 1e+39 -> 2147483648"), std::string::npos) << warnings[0];
  Root().SaveCheckpoint();
  EXPECT_TRUE(SaveJson::parse(ReadText(MissionFile()))["m1"]["_startNum"].is_number()) << "never written as null";
}

TEST_F(MissionTest, ProgressIsMeasuredFromTheLevelsStartAndAVideoFillsItsShare) {
  Root();
  MissionItem& m = Slot(0);
  m.MissionItemConfig = GoldRow(9, 100, 200, 300);
  m.lv = Lv::简单;
  m.StartNum(40.f);
  Record()->GoldToday.Value(90);
  // Progress is the counter minus the start value, over the requirement: (90 - 40) / 100 = 0.5.
  EXPECT_FLOAT_EQ(m.TotalJinDu, 0.5f);
  m.WatchAdSucceed();
  // The video's share is added to the player's own progress, and the total is not capped at 1.
  EXPECT_FLOAT_EQ(m.TotalJinDu, 1.5f);
  // The line is written with the values before the credit: level 0 and no video progress yet.
  EXPECT_TRUE(log.Has("lv:0,adjindu:0"));

  // Two videos fill a medium level and three a hard one.
  for (auto [level, videos] : {std::pair{Lv::中等, 2}, std::pair{Lv::困难, 3}}) {
    m.lv = level;
    // Both parts are zeroed because the easy video's 1.0 would otherwise fill the next level
    // before its first video.
    m.JinduByAD(0.f);
    m.UserJindu(0.f);
    for (int i = 0; i < videos; ++i) {
      EXPECT_LT(m.TotalJinDu, 1.f) << static_cast<int>(level) << " after " << i;
      m.WatchAdSucceed();
    }
    EXPECT_GE(m.TotalJinDu, 1.f);
  }
  // The loop ends on the hard level, so the n in the description is replaced by 300.
  EXPECT_EQ(m.des(), "获得300金币");
}

// The counter itself is never reset between levels; only the start value moves. Collecting at 120
// makes 120 the new start, so the 20 gold above the easy requirement is not carried over, and the
// medium level fills at 120 + 200 = 320.
TEST_F(MissionTest, CollectingAFullLevelPaysOnceAndMovesToTheNextLevel) {
  Root();
  MissionItem& m = Slot(0);
  m.MissionItemConfig = GoldRow(9, 100, 200, 300, 5, 10, 20);
  m.StartNum(0.f);
  Send(AddGoldCmd(120));
  ASSERT_GE(m.TotalJinDu, 1.f);
  int changes = 0;
  m.onMissionChanged.Add([&](MissionItem&) { ++changes; });

  m.FinishMission();
  EXPECT_EQ(Record()->diamond.Value(), 5);
  EXPECT_EQ(Record()->DiamondByMissionToday.Value(), 5);
  EXPECT_EQ(m.lv, Lv::中等);
  EXPECT_EQ(m.StartNum(), 120.f);
  EXPECT_EQ(m.reqNum, 200.f);
  EXPECT_EQ(m.TotalJinDu, 0.f);
  EXPECT_GT(changes, 0);

  m.FinishMission();  // not full: asks for a video, pays nothing
  EXPECT_EQ(Record()->diamond.Value(), 5);
  EXPECT_EQ(m.lv, Lv::中等);

  Send(AddGoldCmd(200));
  EXPECT_FLOAT_EQ(m.TotalJinDu, 1.f);
}

// A claim changes two records, the reward in the player record and the
// mission's level in the board. The program killed between the renames of the
// two files must still keep the claim whole: never a reward paid with the
// mission still claimable, never a mission moved on without its reward.
TEST_F(MissionTest, AClaimKilledBetweenTheRenamesOfItsTwoRecordsIsKeptWhole) {
  Root();
  Send(AddGoldCmd(120));
  Restart();  // both records on disk, the easy level full
  ASSERT_GE(Slot(0).TotalJinDu, 1.f);
  const int reward = Slot(0).GetRewardNum();
  const int before = Record()->diamond.Value();
  const pid_t child = ::fork();
  if (child == 0) {
    // Dies as a crash would, right after the first record is in place.
    SaveStore::afterBatchRename = [](std::string_view) { ::_exit(9); };
    Slot(0).FinishMission();
    Root().SaveCheckpoint();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9) << "the kill came between the renames";
  CVgame::Dispose();  // this process never claimed: read what the child left
  Root();
  EXPECT_EQ(Record()->diamond.Value(), before + reward) << "paid once";
  EXPECT_LT(Slot(0).TotalJinDu, 1.f) << "and no longer claimable";
  EXPECT_FALSE(std::filesystem::exists(dataDir / "commit.journal"));
}

// A requirement of 0 marks a level the row does not have. The medium reward of 10 is paid and the
// same level starts over from the current counter of 250.
TEST_F(MissionTest, ARowWithoutAHardLevelPlaysTheMediumLevelAgain) {
  Root();
  MissionItem& m = Slot(0);
  m.MissionItemConfig = GoldRow(9, 100, 200, 0, 5, 10, 0);
  m.lv = Lv::中等;
  m.StartNum(0.f);
  Send(AddGoldCmd(250));
  m.FinishMission();
  EXPECT_EQ(Record()->diamond.Value(), 10);
  EXPECT_EQ(m.lv, Lv::中等);
  EXPECT_EQ(m.StartNum(), 250.f);
  EXPECT_EQ(m.TotalJinDu, 0.f);
}

TEST_F(MissionTest, AfterTheHardLevelTheMissionIsReplacedByOneNotOnTheBoard) {
  UseTable({GoldRow(1, 100, 200, 300), GoldRow(2, 110, 220, 330), GoldRow(3, 120, 240, 360), GoldRow(4, 130, 260, 390)});
  Root();
  const std::set<int> before = Ids(*Board());
  // Four rows for three slots leave exactly one candidate, which makes the random replacement
  // predictable.
  int missing = 0;
  for (int id : {1, 2, 3, 4})
    if (!before.contains(id)) missing = id;
  MissionItem& m = Slot(1);
  m.lv = Lv::困难;
  m.StartNum(0.f);
  // Read before collecting, because FinishMission overwrites the row with the new mission's.
  const int hardReward = m.MissionItemConfig.困难奖励;
  Send(AddGoldCmd(1000));
  m.FinishMission();

  EXPECT_EQ(Record()->diamond.Value(), hardReward);
  // The object is refilled in place, so references and listeners held on it stay attached to the
  // slot.
  EXPECT_EQ(&Slot(1), &m) << "the slot keeps its mission object";
  EXPECT_EQ(m.MissionItemConfig.id, missing);
  EXPECT_EQ(m.lv, Lv::简单);
  EXPECT_EQ(m.StartNum(), 1000.f) << "measured from the counter now";
  EXPECT_EQ(m.reqNum, static_cast<float>(m.MissionItemConfig.简单要求));
  EXPECT_EQ(m.TotalJinDu, 0.f);
  EXPECT_EQ(m.des(), "获得" + std::to_string(m.MissionItemConfig.简单要求) + "金币");
  // Only the 13 gold earned after the replacement counts, although the counter stands at 1013.
  Send(AddGoldCmd(13));
  EXPECT_FLOAT_EQ(m.UserJindu(), 13.f / m.reqNum);
}

TEST_F(MissionTest, RefreshReplacesEveryMission) {
  UseTable({GoldRow(1, 100, 0, 0), GoldRow(2, 100, 0, 0), GoldRow(3, 100, 0, 0), GoldRow(4, 100, 0, 0),
            GoldRow(5, 100, 0, 0), GoldRow(6, 100, 0, 0), GoldRow(7, 100, 0, 0)});
  Root();
  const std::set<int> before = Ids(*Board());
  std::array<int, 3> old{};
  for (int i = 0; i < 3; ++i) old[i] = Slot(i).MissionItemConfig.id;
  Board()->RefreshMission();
  // Each slot in turn takes a mission not on the board at that moment.
  EXPECT_FALSE(before.contains(Slot(0).MissionItemConfig.id));
  // Slots 1 and 2 are compared only with their own old ids. Once slot 0 has given up its row, that
  // row is free again, so a later slot may take it: from 1, 2, 3, slot 0 may get 4 and slot 1 may
  // then get 1.
  for (int i = 0; i < 3; ++i) EXPECT_NE(Slot(i).MissionItemConfig.id, old[i]);
  EXPECT_EQ(Ids(*Board()).size(), 3u);
}

TEST_F(MissionTest, AnUnknownKindIsLoggedAndProgressesOnlyThroughVideos) {
  UseTable({{1, "击败n个敌人", 10, 0, 0, 5, 0, 0, "x"}, GoldRow(2, 100, 0, 0), GoldRow(3, 100, 0, 0), GoldRow(4, 100, 0, 0)});
  Root();
  // The draw takes three of four rows, so the unknown one may be left out. The log line is
  // required only when it is on the board, and the loop below then finds nothing to check
  // otherwise.
  EXPECT_TRUE(log.Has("任务没实现 击败n个敌人") || !Ids(*Board()).contains(1));
  for (auto& m : Board()->MissionItems) {
    if (m->MissionItemConfig.id != 1) continue;
    Send(AddGoldCmd(500));
    EXPECT_EQ(m->TotalJinDu, 0.f);
    m->WatchAdSucceed();
    EXPECT_EQ(m->TotalJinDu, 1.f);
  }
}

TEST_F(MissionTest, EverySavePointWritesTheBoardInItsStoredForm) {
  Root();
  Send(AddGoldCmd(30));
  Send(SetGameStateCmd(GameState::GameStart));
  Send(SetGameStateCmd(GameState::GameEnd));  // the end of a run is a save point
  ASSERT_TRUE(std::filesystem::exists(MissionFile()));
  EXPECT_TRUE(log.Has("保存任务进度"));

  SaveJson stored = SaveJson::parse(ReadText(MissionFile()));
  EXPECT_EQ(stored.at("date"), day.ToIso8601());
  std::vector<std::string> keys;
  for (auto it = stored.at("m1").begin(); it != stored.at("m1").end(); ++it) keys.push_back(it.key());
  // The order is compared as well as the names, so both the writer and the parser must keep
  // members in the order they were written. Values that could be derived, such as TotalJinDu and
  // des, belong to the stored form too.
  EXPECT_EQ(keys, (std::vector<std::string>{"lv", "MissionItemConfig", "_userjindu", "_jinduByAD", "_startNum", "reqNum",
                                            "onDoneAllLv", "TotalJinDu", "onMissionChanged", "des", "NumValue",
                                            "UserJindu", "JinduByAD", "StartNum"}));
  EXPECT_EQ(stored.at("m1").at("NumValue"), 30);
  // The stored row keeps the n placeholder; only des has the number filled in.
  EXPECT_EQ(stored.at("m1").at("MissionItemConfig").at("任务描述"), "获得n金币");
  EXPECT_TRUE(std::filesystem::exists(RecordFile())) << "the player record is saved at the same point";
}

TEST_F(MissionTest, ARestoredMissionKeepsItsStoredRowWhenTheTableChanged) {
  Root();
  Slot(0).lv = Lv::中等;
  // 999 appears in no table row, so finding it after the restart proves that the row came from the
  // file.
  Slot(0).MissionItemConfig.中等要求 = 999;
  const int id = Slot(0).MissionItemConfig.id;
  Restart();
  EXPECT_EQ(Slot(0).MissionItemConfig.id, id);
  EXPECT_EQ(Slot(0).lv, Lv::中等);
  EXPECT_EQ(Slot(0).reqNum, 999.f);
}

// A "Mission" file the game cannot use is kept for the player and a fresh
// board starts; the next save writes a good file beside the kept one.
struct BadBoard {
  // Becomes the last part of the test name, where only letters, digits and underscores may be
  // used.
  const char* name;
  const char* text;
};

class BadMissionFileTest : public MissionTest, public ::testing::WithParamInterface<BadBoard> {};

TEST_P(BadMissionFileTest, IsKeptAsideAndAFreshBoardStarts) {
  std::string text = GetParam().text;
  // The date has to be the current day. With an older one the board would have a reason to draw
  // anew anyway, and the broken mission entries would not be what the test exercises.
  if (auto at = text.find("TODAY"); at != std::string::npos) text.replace(at, 5, day.ToIso8601());
  WriteText(MissionFile(), text);
  Root();
  bool kept = false;
  for (const auto& e : std::filesystem::directory_iterator(dataDir))
    if (e.path().filename().string().starts_with("Mission.json.unreadable-")) {
      kept = true;
      EXPECT_EQ(ReadText(e.path()), text);
    }
  EXPECT_TRUE(kept);
  EXPECT_EQ(Ids(*Board()).size(), 3u);
  EXPECT_EQ(Board()->lastTime, day);
  Root().SaveCheckpoint();
  EXPECT_EQ(SaveJson::parse(ReadText(MissionFile())).at("date"), day.ToIso8601());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadMissionFileTest,
    ::testing::Values(BadBoard{"NotJson", "{\"date\": "}, BadBoard{"DateNotADate", R"({"date": 5})"},
                      BadBoard{"MissionNotAnObject", R"({"date": "TODAY", "m1": 5, "m2": {}, "m3": {}})"},
                      BadBoard{"MissionLacksAMember", R"({"date": "TODAY", "m1": {"lv": 0}, "m2": {}, "m3": {}})"},
                      BadBoard{"SlotUnreadable", R"({"date": "TODAY", "m1": {}})"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(MissionTest, EveryRunStartSnapshotsTheProgressForTheGameOverScreen) {
  Root();
  Send(AddGoldCmd(50));
  Slot(2).WatchAdSucceed();
  Send(SetGameStateCmd(GameState::GameStart));
  EXPECT_FLOAT_EQ(Model()->mission_1startJIndu.Value(), Slot(0).TotalJinDu);
  EXPECT_FLOAT_EQ(Model()->mission_3startJIndu.Value(), Slot(2).TotalJinDu);
  // The snapshot fields live in the run model, which is replaced here. A board still holding the
  // old model would write the second snapshot where no one reads it.
  Send(SetGameStateCmd(GameState::GameEnd));  // a fresh run model
  Send(AddGoldCmd(20));
  Send(SetGameStateCmd(GameState::GameStart));
  EXPECT_FLOAT_EQ(Model()->mission_1startJIndu.Value(), Slot(0).TotalJinDu) << "the board follows the new model";
  // Rules out an equality that holds only because both sides are zero.
  EXPECT_GT(Model()->mission_1startJIndu.Value(), 0.f);
}

TEST(MissionClockTest, ReadsCalendarDaysAndComparesDatesOnly) {
  EXPECT_TRUE(ParseCalendarDay("2024-02-29"));
  // Month and day need two digits, the date must exist in the calendar (2023 has no 29 February),
  // and no time may follow.
  for (const char* bad : {"2023-02-29", "2024-13-01", "2024-1-01", "tomorrow", "", "2024-05-01T00:00:00"})
    EXPECT_FALSE(ParseCalendarDay(bad)) << bad;
  DateTime late = *DateTime::Parse("2024-05-01T23:59:00+14:00");
  DateTime early = *DateTime::Parse("2024-05-01T00:00:00-12:00");
  // Time and offset are ignored, so 23:59 is not a later day than 00:00 of the same date.
  EXPECT_FALSE(IsLaterDay(late, early));
  EXPECT_TRUE(IsLaterDay(*DateTime::Parse("2024-05-02T00:00:00"), late));
}

}  // namespace
}  // namespace rift::testing
