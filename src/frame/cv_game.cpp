#include "frame/cv_game.h"

#include <string>

#include "frame/player_data.h"
#include "frame/player_data_json.h"
#include "frame/runtime_data_model.h"
#include "frame/system_plugs.h"
#include "frame/time_system.h"
#include "platform/log.h"
#include "platform/save_store.h"

namespace rift {
namespace {
constexpr const char* kRecordRoot = "PlayerData";
constexpr const char* kRecordKey = "PlayerData";
}  // namespace

SystemPlugs& GameSystemPlugs() {
  static SystemPlugs plugs;
  return plugs;
}

CVgame::~CVgame() {
  // The hub can outlive the root (tests end the root between cases).
  saveAtExit_.UnRegister();
  saveAtSavePoint_.UnRegister();
}

void CVgame::Init() {
  Log::Info("注册");
  Load();
  // The sprite loader needs no start-up step: its cache fills on first use.
  RegisterModel(std::make_shared<RuntimeDataModel>());
  if (!playerData_) playerData_ = std::make_shared<rift::PlayerData>();
  RegisterModel(playerData_);
  const SystemPlugs& plugs = GameSystemPlugs();
  if (plugs.atStartUp.empty()) Log::Error("CVgame: no game systems are plugged in; buffs and missions will not run");
  for (SystemPlugs::Registrar add : plugs.atStartUp) add(*this);

  if (TimeSystem* hub = TimeSystem::Instance()) saveAtExit_ = hub->onDestroy.Add([this] { SaveCheckpoint(); });
  else Log::Error("CVgame: no TimeSystem in the first scene; the player record will not be saved at exit");
  saveAtSavePoint_ = onSavePoint.Add([this] { Save(); });
}

void CVgame::Load() {
  storedRecordUnreadable_ = false;
  try {
    const SaveStore& store = SaveStore::Current();
    SaveRoot root = store.OpenForReading(kRecordRoot);
    auto record = std::make_shared<rift::PlayerData>();
    try {
      ReadPlayerData(root.Read(kRecordKey), *record);
    } catch (const std::exception& e) {
      // The file parses but holds no record we can use: keep it for the
      // player and start afresh.
      std::string why = e.what();
      throw SaveStoreError(why + "; the stored file was kept as " + store.KeepAside(kRecordRoot).filename().string());
    }
    playerData_ = std::move(record);
    Log::Info("读取玩家数据");
  } catch (const std::exception& e) {
    LogReadFailure(e);
    // A stored file that is still in place after a failed read (it could not
    // be opened, or not be moved aside) is left alone: saving over it would
    // lose it.
    storedRecordUnreadable_ = SaveStore::HasCurrent() && SaveStore::Current().Exists(kRecordRoot);
  }
}

void CVgame::SaveCheckpoint() {
  if (!SaveStore::HasCurrent()) {
    onSavePoint.Raise();  // each save reports the missing folder itself
    return;
  }
  SaveBatch batch(SaveStore::Current());
  onSavePoint.Raise();
  if (std::string error; !batch.Finish(error)) {
    lastSaveFailed_ = true;
    Log::Error(error);
  }
}

void CVgame::Save() {
  try {
    const SaveStore& store = SaveStore::Current();
    // Once the player has moved the unreadable file away, saving resumes.
    storedRecordUnreadable_ = storedRecordUnreadable_ && store.Exists(kRecordRoot);
    if (storedRecordUnreadable_)
      throw SaveStoreError("save store: the player record is not saved, so that the unreadable " +
                           std::string(kRecordRoot) + ".json is not overwritten; move it away to save again");
    SaveRoot root = store.OpenForWriting(kRecordRoot);
    // The player's own record, also while a recorded run is watched.
    root.Write(kRecordKey, PlayerDataToJson(playerData_ ? *playerData_ : *GetModel<rift::PlayerData>()));
    store.Commit(root);
    lastSaveFailed_ = false;
    Log::Info("保存玩家数据");
  } catch (const std::exception& e) {
    lastSaveFailed_ = true;
    Log::Error(e.what());
  }
}

void CVgame::WatchWithRecord(std::shared_ptr<rift::PlayerData> recorded) { RegisterModel(std::move(recorded)); }

void CVgame::BackToOwnRecord() {
  if (playerData_) RegisterModel(playerData_);
}

}  // namespace rift
