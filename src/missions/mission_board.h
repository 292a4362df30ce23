#pragma once
// The board of three daily missions (RenWu). At root start-up it restores the
// stored missions, or on a new calendar day clears the player record's daily
// counters and draws three different missions. A mission whose hard level is
// collected is replaced by one not on the board. The board is stored in the
// save store's root "Mission" at every save point of the root and at the
// application's end.
//
// A clock set back to an earlier day draws nothing: the stored missions stay
// until a day after the stored one comes. A stored day more than
// kMostDaysAhead ahead of the clock (a clock that was once set far forward)
// does not hold the board: that start is a new day.
//
// A board stored today that lacks a mission (or holds one that cannot be
// read, which keeps the file aside for the player) keeps the missions it has
// and today's counters; only the missing slots are drawn.
#include <array>
#include <memory>

#include "frame/date_time.h"
#include "frame/game_state.h"
#include "frame/tables/mission_table.h"
#include "missions/mission_item.h"
#include "platform/architecture.h"
#include "platform/event.h"

namespace rift {

struct GameTables;

class MissionBoard : public AbstractSystem {
 public:
  static constexpr const char* kRoot = "Mission";
  // Time zones put a stored day at most one ahead of the device's; a clock
  // set back by up to a week keeps its board, and one set far forward once
  // holds it no more than a week.
  static constexpr long kMostDaysAhead = 7;

  MissionBoard() = default;
  ~MissionBoard() override;

  std::array<std::shared_ptr<MissionItem>, 3> MissionItems;
  DateTime lastTime = DateTime::MinValue();  // the day the missions were drawn
  bool drewAtStart = false;                  // this start began a new day

  // Follows the mission's counter by its kind; an unknown kind is logged and
  // then progresses only through videos.
  void Init(MissionItem& missionItem, bool updateStartValue);
  // Puts a mission not on the board into slot `index`.
  void GetNewMission(int index);
  // Replaces all three missions.
  void RefreshMission();
  // At the start of every run: the missions' progress, for the game-over screen.
  void GameStateChange(GameState state);
  // Writes "date" and "m1".."m3" to the root "Mission" and commits it.
  void Save();

 protected:
  void OnInit() override;

 private:
  const MissionItemConfigFile& Table() const;
  const MissionItemConfig* RowOf(int id) const;
  // Reads the stored board; false (logged) when there is none to use.
  bool Load(const DateTime& today);
  void DrawNewDay(const DateTime& today);
  // Draws a mission not on the board into every empty slot.
  void FillEmptySlots();
  // Logs `why` with where the unusable stored file was kept.
  void KeepAsideAfter(std::string why);
  void FollowRunModel();

  std::shared_ptr<const GameTables> tables_;
  bool storedBoardUnreadable_ = false;
  std::array<EventToken, 3> replaceTokens_;
  EventToken stateToken_, saveAtExit_, saveAtSavePoint_;
};

}  // namespace rift
