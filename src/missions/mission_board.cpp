/*
 * Keeps the daily missions of one root, from restoring to saving. At initialisation OnInit sets
 * the table, then either Load restores a usable stored board or DrawNewDay starts a fresh one;
 * both end in FillEmptySlots. Init ties a mission to a counter in PlayerData, and a mission that
 * raises onDoneAllLv is given a new row by GetNewMission within the same object. Save writes the
 * slots back, unless a stored file that could not be read still stands in their place. A slot may
 * stay null when the table is too short, so users of the slots check for it.
 */
#include "missions/mission_board.h"

#include <vector>

#include "frame/config_center.h"
#include "frame/game_boot.h"
#include "frame/player_data.h"
#include "frame/runtime_data_model.h"
#include "frame/tables/game_tables.h"
#include "frame/time_system.h"
#include "missions/mission_clock.h"
#include "missions/mission_json.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/save_store.h"

namespace rift {
namespace {

constexpr const char* kSlotKeys[3] = {"m1", "m2", "m3"};

// Binds `m` to the record's counter for its kind; false for an unknown kind.
bool BindByKind(MissionItem& m, PlayerData& r, bool updateStartValue) {
  // The kind is matched by its exact text, and a restored mission brings the text saved with it.
  // Rewording a kind here therefore turns missions already stored under the old wording into
  // unknown ones.
  const std::string& kind = m.MissionItemConfig.任务描述;
  // Two binders are needed because the counters have two value types; each picks the matching Bind
  // overload, and passing a counter to the wrong one does not compile.
  auto bindInt = [&](BindableProperty<int>& c) { m.Bind(c, updateStartValue); };
  auto bindFloat = [&](BindableProperty<float>& c) { m.Bind(c, updateStartValue); };
  if (kind == "获得n金币") bindInt(r.GoldToday);
  else if (kind == "使用任意主武器造成伤害n") bindInt(r.AnyMainWeaponOutputToday);
  else if (kind == "使用任意特殊武器造成伤害n") bindInt(r.AnyFinWeaponOutputToday);
  else if (kind == "使用任意虫洞n次") bindInt(r.UseAnyWormholeWeaponCountToday);
  else if (kind == "使用扰动虫洞n次") bindInt(r.RaoDongWeaponCountToday);
  else if (kind == "使用湮灭虫洞n次") bindInt(r.YanMieWeaponCountToday);
  else if (kind == "使用瞬移虫洞n次") bindInt(r.ShunYiWeaponCountToday);
  else if (kind == "使用反弹虫洞n次") bindInt(r.FanTanWeaponCountToday);
  else if (kind == "升级飞机花费n金币") bindFloat(r.GoldOnFeiJiToday);
  else if (kind == "升级虫洞花费n金币") bindFloat(r.GoldOnWormholeToday);
  else if (kind == "生存n秒") bindFloat(r.TimePlayToday);
  else return false;
  return true;
}

}  // namespace

MissionBoard::~MissionBoard() {
  // The hub and the run model can outlive the board (tests end the root).
  for (auto& t : replaceTokens_) t.UnRegister();
  stateToken_.UnRegister();
  saveAtExit_.UnRegister();
  saveAtSavePoint_.UnRegister();
}

const MissionItemConfigFile& MissionBoard::Table() const { return tables_->MissionItemConfigFile; }

// The pointer leads into the tables that tables_ keeps alive. It is null for an id outside the
// table; the callers that dereference it directly pass ids just collected from that same table.
const MissionItemConfig* MissionBoard::RowOf(int id) const {
  for (const auto& row : Table().allItems)
    if (row.id == id) return &row;
  return nullptr;
}

void MissionBoard::OnInit() {
  ConfigCenter* centre = ConfigCenter::Instance();
  // Must be set before Load or DrawNewDay, since both can draw from Table(), which dereferences
  // it.
  tables_ = centre && centre->tables() ? centre->tables() : BootTables();

  const DateTime today = MissionToday();
  drewAtStart = !Load(today);
  if (drewAtStart) DrawNewDay(today);

  for (int i = 0; i < 3; ++i) {
    replaceTokens_[i].UnRegister();
    // The subscription names the slot, not the mission's row. It stays valid after a replacement
    // because GetNewMission changes the row inside the same MissionItem.
    if (MissionItems[i]) replaceTokens_[i] = MissionItems[i]->onDoneAllLv.Add([this, i] { GetNewMission(i); });
  }
  FollowRunModel();
  // The game's root saves at its save points and at the application's end,
  // the board with the player record in one commit; under another root the
  // board saves at the end by itself.
  if (auto* root = dynamic_cast<CVgame*>(&GetArchitecture()))
    saveAtSavePoint_ = root->onSavePoint.Add([this] { Save(); });
  else if (TimeSystem* hub = TimeSystem::Instance())
    saveAtExit_ = hub->onDestroy.Add([this] { Save(); });
  else
    Log::Error("MissionBoard: no TimeSystem in the first scene; the missions will not be saved at exit");
}

bool MissionBoard::Load(const DateTime& today) {
  storedBoardUnreadable_ = false;
  SaveRoot root(kRoot);
  try {
    root = SaveStore::Current().OpenForReading(kRoot);
  } catch (const std::exception& e) {
    // First start (or a file the store has just kept aside): a new day.
    LogReadFailure(e);
    // A file that is still there after a failed read must not be overwritten, so Save is held
    // back. When no file remains, as at a first start, saving is free to create one.
    storedBoardUnreadable_ = SaveStore::HasCurrent() && SaveStore::Current().Exists(kRoot);
    Log::Info("lastTime:" + lastTime.ToIso8601());
    return false;
  }
  try {
    const SaveJson& date = root.Read("date");
    auto parsed = date.is_string() ? DateTime::Parse(date.get<std::string>()) : std::nullopt;
    if (!parsed) throw MissionFormatError("mission record: date must be an ISO 8601 date-time");
    lastTime = *parsed;
  } catch (const std::exception& e) {
    KeepAsideAfter(e.what());
    lastTime = DateTime::MinValue();
    return false;
  }
  Log::Info("lastTime:" + lastTime.ToIso8601());
  // The same day and a stored day ahead of the clock both pass this test; the next one limits how
  // far ahead. With today the 10th, a board of the 9th is dropped here, one of the 17th gives 7
  // and is kept, and one of the 18th gives 8 and is dropped.
  if (IsLaterDay(today, lastTime)) return false;
  if (DaysBetween(lastTime, today) > kMostDaysAhead) {
    Log::Warning("mission record: its day " + lastTime.ToIso8601() + " is more than " + std::to_string(kMostDaysAhead) +
                 " days ahead of the clock; a new day begins");
    return false;
  }
  // The stored day: the counters stay, and so does every mission that reads.
  std::string damaged;
  // Each slot is read in its own try, so one damaged mission does not cost the player the others.
  // The faults are gathered and the file is put aside once, after all three slots.
  for (int i = 0; i < 3; ++i) {
    MissionItems[i].reset();
    if (!root.Has(kSlotKeys[i])) continue;
    try {
      MissionItems[i] = std::shared_ptr<MissionItem>(MissionFromJson(root.Read(kSlotKeys[i])));
    } catch (const std::exception& e) {
      damaged += (damaged.empty() ? "" : "; ") + std::string(kSlotKeys[i]) + ": " + e.what();
    }
  }
  if (!damaged.empty()) KeepAsideAfter("mission record: " + damaged);
  for (auto& m : MissionItems) {
    if (!m) continue;
    Log::Info("读取上次的任务" + std::to_string(m->MissionItemConfig.id));
    // Passing false keeps the restored start value, so progress made earlier in the day still
    // counts.
    Init(*m, false);
  }
  FillEmptySlots();
  return true;
}

void MissionBoard::KeepAsideAfter(std::string why) {
  try {
    why += "; the stored file was kept as " + SaveStore::Current().KeepAside(kRoot).filename().string();
  } catch (const std::exception& aside) {
    why += std::string("; ") + aside.what();
    // Putting the file aside failed, so it may still be in place; the flag then makes Save refuse
    // to write over it.
    storedBoardUnreadable_ = SaveStore::Current().Exists(kRoot);
  }
  Log::Error(why);
}

void MissionBoard::FillEmptySlots() {
  for (int i = 0; i < 3; ++i) {
    if (MissionItems[i]) continue;
    // The candidates are collected anew for each slot, because the draw before has just taken one.
    // With five different rows and three empty slots the choice is among 5, then 4, then 3.
    std::vector<int> ids;
    for (const auto& row : Table().allItems)
      if (std::none_of(MissionItems.begin(), MissionItems.end(),
                       [&](const auto& m) { return m && m->MissionItemConfig.id == row.id; }))
        ids.push_back(row.id);
    if (ids.empty()) {
      Log::Error("MissionBoard: the mission table has too few missions for three slots");
      continue;
    }
    const int id = ids[static_cast<std::size_t>(Random::Range(0, static_cast<int>(ids.size())))];
    Log::Info("任务" + std::to_string(i) + " id:" + std::to_string(id));
    MissionItems[i] = std::make_shared<MissionItem>(*RowOf(id));
    Init(*MissionItems[i], true);
  }
}

void MissionBoard::DrawNewDay(const DateTime& today) {
  // The counters must be cleared before the draw, because Init measures each new mission from the
  // counter's present value. In the other order a counter left at 500 would become the start value
  // and then fall back to 0.
  GetModel<PlayerData>()->ResetTodayData();
  lastTime = today;
  for (auto& m : MissionItems) m.reset();
  FillEmptySlots();
}

void MissionBoard::Init(MissionItem& missionItem, bool updateStartValue) {
  if (!BindByKind(missionItem, *GetModel<PlayerData>(), updateStartValue)) {
    // A slot reused by GetNewMission may still follow the counter of its former mission; without
    // this, that counter would go on moving the new one.
    missionItem.UnRegisterBP();
    // Still measured from now, so a video bought later has a level to fill.
    if (updateStartValue) missionItem.StartNum(missionItem.NumValue());
    Log::Error("任务没实现 " + missionItem.MissionItemConfig.任务描述);
  }
}

void MissionBoard::GetNewMission(int index) {
  if (index < 0 || index > 2 || !MissionItems[index]) return;
  std::vector<int> ids;
  for (const auto& row : Table().allItems) {
    bool onBoard = false;
    for (const auto& m : MissionItems)
      if (m && m->MissionItemConfig.id == row.id) onBoard = true;
    // The mission being replaced is still in its slot here, so it counts as on the board and
    // cannot be drawn again at once.
    if (!onBoard) ids.push_back(row.id);
  }
  MissionItem& slot = *MissionItems[index];
  if (ids.empty()) {
    // Nothing else to offer: the same mission starts again from its easy level.
    Log::Error("MissionBoard: no mission left to replace mission " + std::to_string(slot.MissionItemConfig.id));
  } else {
    // Only the row is overwritten. Keeping the object preserves the subscriptions to its events,
    // both the board's own and those of an open mission screen.
    slot.MissionItemConfig = *RowOf(ids[Random::Range(0, static_cast<int>(ids.size()))]);
  }
  Init(slot, true);
}

void MissionBoard::RefreshMission() {
  for (auto& m : MissionItems) {
    if (!m) continue;
    m->UnRegisterBP();
    // Raising the event runs the board's own handler, which calls GetNewMission for that slot.
    // Slots change one after another, so a later slot may receive the mission an earlier one has
    // just given up.
    m->onDoneAllLv.Raise();
  }
}

void MissionBoard::GameStateChange(GameState state) {
  if (state != GameState::GameStart) return;
  auto model = GetModel<RuntimeDataModel>();
  auto total = [&](int i) { return MissionItems[i] ? MissionItems[i]->TotalJinDu : 0.f; };
  model->mission_1startJIndu.Value(total(0));
  model->mission_2startJIndu.Value(total(1));
  model->mission_3startJIndu.Value(total(2));
}

void MissionBoard::FollowRunModel() {
  stateToken_.UnRegister();
  // The run model replaces itself at GameEnd, inside the same change: its own
  // handler (registered first) has already put the new model in the root when
  // this one runs, so the board moves over to it.
  stateToken_ = GetModel<RuntimeDataModel>()->CurState.Register([this](GameState s) {
    GameStateChange(s);
    if (s == GameState::GameEnd) FollowRunModel();
  });
}

void MissionBoard::Save() {
  try {
    const SaveStore& store = SaveStore::Current();
    // The block is lifted as soon as the unreadable file is gone, so moving it away lets the next
    // save go through without a restart. The exception thrown below is caught in this same method
    // and only logged.
    storedBoardUnreadable_ = storedBoardUnreadable_ && store.Exists(kRoot);
    if (storedBoardUnreadable_)
      throw SaveStoreError("save store: the missions are not saved, so that the unreadable " + std::string(kRoot) +
                           ".json is not overwritten; move it away to save again");
    SaveRoot root = store.OpenForWriting(kRoot);
    root.Write("date", lastTime.ToIso8601());
    // An empty slot writes no key, which Load reads as a slot to be drawn.
    for (int i = 0; i < 3; ++i)
      if (MissionItems[i]) root.Write(kSlotKeys[i], MissionToJson(*MissionItems[i]));
    store.Commit(root);
    Log::Info("保存任务进度");
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

}  // namespace rift
