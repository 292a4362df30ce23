#pragma once
// The game's architecture root: owns the models and game systems for the
// life of the application, runs commands and queries, and keeps the player
// record in the save store.
//
// Start-up (first access): log "注册", read the record, register the run
// model, the record, then the game systems plugged in from the floors above
// (the buff system and the mission board, in that order: `system_plugs.h`),
// hook the record's save to the update hub's end, then the framework runs
// their init steps in the same order.
#include <memory>

#include "platform/architecture.h"
#include "platform/event.h"

namespace rift {

class PlayerData;

class CVgame : public Architecture<CVgame> {
 public:
  CVgame() = default;
  ~CVgame() override;

  // Reads the record from the save store root "PlayerData". A failure is
  // logged and leaves the record empty (defaults follow); a stored file that
  // cannot be used is moved aside rather than overwritten later.
  void Load();
  // Writes the record to the save store and commits the root.
  void Save();
  // Whether the latest save failed (it was logged then); the program exits
  // with an error when its final save did.
  bool lastSaveFailed() const { return lastSaveFailed_; }

  // Saves every record now, at the end of the application too. Besides
  // then, the game saves when a run ends and when the app loses focus or is
  // sent to the background, so a killed app keeps what the player earned.
  // Systems with records of their own add their save to `onSavePoint`. The
  // records of one save point are committed together (a SaveBatch): a change
  // that spans two of them, such as a mission's reward paid into the player
  // record, is kept whole or not at all, whenever the program dies.
  void SaveCheckpoint();

  // While a recorded run is watched, the run reads the record it was played
  // with; the player's own stays registered with everything that bound it
  // (the mission board) and is the one saved.
  void WatchWithRecord(std::shared_ptr<rift::PlayerData> recorded);
  void BackToOwnRecord();
  Event<> onSavePoint;

 private:
  friend class Architecture<CVgame>;
  void Init() override;

  std::shared_ptr<rift::PlayerData> playerData_;  // none when nothing could be read
  // Set when the stored record could not be read and is still in place:
  // saving then would destroy it.
  bool storedRecordUnreadable_ = false;
  bool lastSaveFailed_ = false;
  EventToken saveAtExit_;
  EventToken saveAtSavePoint_;
};

}  // namespace rift
