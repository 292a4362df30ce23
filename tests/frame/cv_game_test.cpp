// Start-up of the game root, the record's load and save, and the save points.
#include <csignal>

#include "buffs/buff_system.h"
#include "frame/economy_commands.h"
#include "frame/lifecycle_saves.h"
#include "frame/set_game_state_cmd.h"
#include "frame_fixture.h"
#include "missions/mission_board.h"

namespace rift::testing {
namespace {

using Lines = std::vector<std::string>;

// Drives the game root through commands and checks what reaches the log and PlayerData.json in the
// test's own folder. The first call to Root() after a Dispose registers the root and loads the
// stored record. Changes then live in memory until a save point: a direct Save, the end of a run,
// a lost focus or move to the background, or the end of the application. Tests that look at the
// file therefore depend on the order of command, save point and check.
class CVgameTest : public FrameTest {};

// The root's own lines: the mission board, started by the root, logs its
// draw and storage too (tested with the board).
Lines RootLines(const LogCapture& log, LogLevel level) {
  Lines out;
  for (const std::string& line : log.Texts(level)) {
    // The texts are matched by their opening words, except for the quoted key "Mission", which may
    // stand anywhere in a line. With an empty store this leaves one error, the one about
    // "PlayerData".
    const bool board = line.starts_with("lastTime:") || line.starts_with("任务") || line.starts_with("读取上次的任务") ||
                       line.starts_with("保存任务进度") || line.find("\"Mission\"") != std::string::npos;
    if (!board) out.push_back(line);
  }
  return out;
}

TEST_F(CVgameTest, FirstRunWithAnEmptyStoreStartsFromDefaultsAndWritesTheRecordAtExit) {
  Root();
  ASSERT_EQ(RootLines(log, LogLevel::Info), Lines{"注册"});
  Lines errors = RootLines(log, LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"PlayerData\" does not exist"), std::string::npos) << errors[0];

  EXPECT_EQ(Record()->diamond.Value(), 0);
  EXPECT_EQ(Record()->NextHPUpgradeLevel.Value(), 1);
  EXPECT_EQ(Record()->NextATKUpgradeLevel.Value(), 1);
  EXPECT_EQ(Record()->NextEPUpgradeLevel.Value(), 1);
  EXPECT_EQ(Record()->NextGoldUpgradeLevel.Value(), 1);
  EXPECT_EQ(Model()->CurState.Value(), GameState::Home);
  EXPECT_TRUE(Root().GetSystem<BuffSystem>());
  EXPECT_TRUE(Root().GetSystem<MissionBoard>());
  EXPECT_FALSE(std::filesystem::exists(RecordFile())) << "nothing is written before a save point";

  Send(AddDiamondCmd(7));
  // Until here the 7 diamonds exist in memory alone. Shutting down the world takes the update hub
  // with it, and that triggers the exit save.
  world.Shutdown();  // the application ends
  EXPECT_TRUE(log.Has("保存玩家数据"));
  SaveJson stored = StoredRecord();
  EXPECT_EQ(stored.at("diamond").at("Value"), 7);
  EXPECT_EQ(stored.at("NextHPUpgradeLevel").at("Value"), 1);
  EXPECT_EQ(stored.at("LastPlayTime").at("Value"), "0001-01-01T00:00:00");
  // The mission board may store its own file beside the record, so that one name is accepted; the
  // loop also passes when the folder holds nothing else.
  for (const auto& other : OtherFiles())
    EXPECT_EQ(other.filename(), "Mission.json") << "no temporary file is left behind";
}

TEST_F(CVgameTest, TheNextStartReadsTheSavedRecordBack) {
  Send(AddDiamondCmd(40));
  Record()->isAgreeYinSi = true;
  Root().Save();
  // Dropping the root discards the record in memory, so the 40 diamonds checked below can come
  // from the file alone. Clearing the log afterwards leaves just the second start's lines to
  // compare.
  CVgame::Dispose();
  log.Clear();

  EXPECT_EQ(Record()->diamond.Value(), 40);
  EXPECT_TRUE(Record()->isAgreeYinSi);
  EXPECT_EQ(RootLines(log, LogLevel::Info), (Lines{"注册", "读取玩家数据"}));
  EXPECT_TRUE(RootLines(log, LogLevel::Error).empty());
}

// A stored file the game cannot use is kept for the player; the game goes on
// with defaults and later saves never overwrite the kept copy.
struct UnusableRecord {
  const char* name;
  const char* text;
};

class UnusableRecordTest : public CVgameTest, public ::testing::WithParamInterface<UnusableRecord> {};

TEST_P(UnusableRecordTest, IsKeptAsideReportedAndNeverOverwritten) {
  WriteText(RecordFile(), GetParam().text);
  Root();
  Lines errors = RootLines(log, LogLevel::Error);
  // One error stands for the whole incident. The ASSERT also guards errors[0] below, which must
  // not be read from an empty list.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("PlayerData.json.unreadable-"), std::string::npos) << errors[0];
  EXPECT_FALSE(log.Has("读取玩家数据"));
  EXPECT_EQ(Record()->diamond.Value(), 0);

  // Listed before the save, so the single entry is the copy set aside at loading. The same path is
  // read again after the save to show that its text is unchanged.
  std::vector<std::filesystem::path> kept = OtherFiles();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadText(kept[0]), GetParam().text);

  Root().Save();
  EXPECT_EQ(ReadText(kept[0]), GetParam().text);
  EXPECT_EQ(StoredRecord().at("diamond").at("Value"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableRecordTest,
    ::testing::Values(UnusableRecord{"BadJson", "{\"PlayerData\": {\"diamond\": {\"Value\": 12"},
                      UnusableRecord{"EmptyFile", ""},
                      UnusableRecord{"NoRecordKey", "{\"Mission\": {}}"},
                      // A member of the wrong kind costs only that member (see PlayerDataJson).
                      UnusableRecord{"RecordNotAnObject", "{\"PlayerData\": [\"lots\"]}"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(CVgameTest, ARunEndingIsASavePoint) {
  Send(SetGameStateCmd(GameState::GameStart));
  Send(AddDiamondCmd(3));
  EXPECT_FALSE(std::filesystem::exists(RecordFile()));
  Send(SetGameStateCmd(GameState::GameEnd));
  EXPECT_EQ(StoredRecord().at("diamond").at("Value"), 3);
  // AddDiamondCmd raises the daily counter together with the balance, so both hold 3 after one
  // command.
  EXPECT_EQ(StoredRecord().at("DiamondByMissionToday").at("Value"), 3);
}

TEST_F(CVgameTest, LosingFocusOrGoingToTheBackgroundSavesTheRecord) {
  world.AddModule<LifecycleSaves>();
  Root();
  for (InputEventType moment : {InputEventType::FocusLost, InputEventType::WillEnterBackground}) {
    // Each round needs a folder without the record, or the second moment would pass on the file
    // left by the first. In the first round there is nothing to remove, which is no error.
    std::filesystem::remove(RecordFile());
    Send(AddDiamondCmd(1));
    // A frame without an event must not save; only then does the file found after the next frame
    // prove that the event caused it. The balance is 1 in the first round and 2 in the second.
    Frames(1);
    EXPECT_FALSE(std::filesystem::exists(RecordFile()));
    InputEvent e;
    e.type = moment;
    world.input().Push(e);
    Frames(1);
    ASSERT_TRUE(std::filesystem::exists(RecordFile()));
    EXPECT_EQ(StoredRecord().at("diamond").at("Value"), Record()->diamond.Value());
  }
}

TEST_F(CVgameTest, SigtermBecomesAQuitRequestAndNotAnImmediateExit) {
  world.AddModule<LifecycleSaves>();
  LifecycleSaves::InstallSignalHandlers();
  Root();
  std::raise(SIGTERM);  // the handler only notes it; the process goes on
  EXPECT_FALSE(std::filesystem::exists(RecordFile())) << "no file is written inside the handler";
  // The request shows up one frame late: quitRequested is still false after the first frame
  // following the signal and true after the second.
  Frames(1);
  EXPECT_FALSE(world.input().quitRequested());
  Frames(1);
  EXPECT_TRUE(world.input().quitRequested()) << "the loop ends as for a closed window, then the exit save runs";
  std::signal(SIGINT, SIG_DFL);
}

TEST_F(CVgameTest, AFailedSaveIsReportedAndKeepsThePreviousFile) {
  Send(AddDiamondCmd(5));
  Root().Save();
  std::string before = ReadText(RecordFile());
  // A file standing where the temporary file must go makes the commit fail.
  std::filesystem::create_directory(dataDir / "PlayerData.json.tmp");
  // The entry inside makes the folder non-empty, so a plain remove of the temporary path cannot
  // clear the way for the save.
  std::filesystem::create_directory(dataDir / "PlayerData.json.tmp" / "x");
  log.Clear();
  Send(AddDiamondCmd(5));
  Root().Save();
  EXPECT_FALSE(log.Has("保存玩家数据"));
  // Counted over the whole log rather than through RootLines, so the failed save must be the one
  // error from any source.
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  // Memory now holds 10 diamonds while the file still holds the 5 of the first save.
  EXPECT_EQ(ReadText(RecordFile()), before);
  std::filesystem::remove_all(dataDir / "PlayerData.json.tmp");
}

}  // namespace
}  // namespace rift::testing
