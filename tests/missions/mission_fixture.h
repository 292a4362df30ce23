#pragma once
// A game root with a mission table chosen by the test, a fixed calendar day
// and a save store of its own; `Restart` ends the application and starts it
// again on the same data, as a player closing and reopening the game.
#include <memory>

#include "frame/config_center.h"
#include "frame/tables/game_tables.h"
#include "../frame/frame_fixture.h"
#include "missions/mission_board.h"
#include "missions/mission_clock.h"

namespace rift::testing {

inline MissionItemConfig GoldRow(int id, int easy, int medium, int hard, int rewardEasy = 5, int rewardMedium = 10,
                                 int rewardHard = 20) {
  return {id, "获得n金币", easy, medium, hard, rewardEasy, rewardMedium, rewardHard, "mission.gold"};
}

class MissionTest : public FrameTest {
 protected:
  MissionTest() {
    SetDay(2026, 5, 1);
    // Four gold missions: every slot follows GoldToday, and a replacement can
    // only be the one mission not on the board.
    UseTable({GoldRow(1, 100, 200, 300), GoldRow(2, 110, 0, 0), GoldRow(3, 120, 240, 0), GoldRow(4, 130, 260, 390)});
  }
  void TearDown() override {
    FrameTest::TearDown();
    SetMissionClock(nullptr);
  }

  void SetDay(int y, int m, int d) {
    day = LocalMidnight(y, m, d);
    SetMissionClock([this] { return day; });
  }
  // Must come before the root starts.
  void UseTable(std::vector<MissionItemConfig> rows) {
    auto tables = std::make_shared<GameTables>();
    tables->MissionItemConfigFile.allItems = std::move(rows);
    if (centre) world.Destroy(centre->gameObject());  // a centre being destroyed yields to the new one
    centre = Make("ConfigCenter")->AddComponent<ConfigCenter>(tables);
  }

  std::shared_ptr<MissionBoard> Board() { return Root().GetSystem<MissionBoard>(); }
  MissionItem& Slot(int i) { return *Board()->MissionItems[i]; }
  // The application ends (every record saved) and starts again.
  void Restart() {
    Root().SaveCheckpoint();
    CVgame::Dispose();
    log.Clear();
    Root();
  }
  std::filesystem::path MissionFile() const { return dataDir / "Mission.json"; }

  DateTime day;
  ConfigCenter* centre = nullptr;
};

}  // namespace rift::testing
