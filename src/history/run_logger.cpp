/*
 * Copies the latest run record into the history once per logger, with the loadout noted at start,
 * from whichever comes first: the GameEnd state or the component's destruction. Saving comes
 * before the recordings folder is swept, so files are judged against the history just updated.
 */
#include "history/run_logger.h"

#include <filesystem>

#include "combat/player.h"
#include "frame/run_record.h"
#include "frame/run_setup.h"
#include "frame/runtime_data_model.h"
#include "history/run_history.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/save_store.h"

namespace rift {

void RunLogger::Start() {
  // The ship has started by now (it is made first); it may be gone before a
  // run cut off by the program closing is logged.
  if (Player* ship = Player::instance.get()) loadout_ = ship->startingLoadout;
  // The callback captures this, so it must not outlive the game object.
  GetModel<RuntimeDataModel>()->CurState.Register([this](GameState s) {
    if (s == GameState::GameEnd) LogRun();
  }).UnRegisterWhenGameObjectDestroyed(gameObject());
}

void RunLogger::OnDestroy() { LogRun(); }

void RunLogger::LogRun() {
  if (logged_) return;
  // Set before the checks below, so a run they turn away is not tried again in OnDestroy.
  logged_ = true;
  RunSetup& setup = RunSetup::Current();
  const RunRecord& record = RunRecord::Latest();
  if (setup.playback || !record.started || !SaveStore::HasCurrent()) return;
  RunEntry entry = RunEntry::FromRecord(record);
  entry.loadout = loadout_;
  RunHistory& history = RunHistory::Current();
  history.Add(std::move(entry));
  history.Save(SaveStore::Current());
  RemoveUnkeptRecordings();
  RunSetup::ClearRunChoices();
}

std::filesystem::path RecordingsFolder() { return SaveStore::Current().folder() / "recordings"; }

void RemoveUnkeptRecordings(const std::string& keepAlso) {
  if (!SaveStore::HasCurrent()) return;
  const RunHistory& history = RunHistory::Current();
  std::error_code ec;
  // A missing or unreadable folder sets ec and skips the loop instead of throwing.
  for (std::filesystem::directory_iterator it(RecordingsFolder(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (it->path().extension() != ".rpl" || name == keepAlso || history.Keeps(name)) continue;
    // Kept apart from ec, so one file that cannot be removed does not end the scan.
    std::error_code removeError;
    std::filesystem::remove(it->path(), removeError);
    if (removeError) Log::Warning("records: cannot remove " + name + ": " + removeError.message());
  }
}

}  // namespace rift
