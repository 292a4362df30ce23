/*
 * Keeps finished runs in memory, decides which of them stay, and moves them to and from the save
 * store as JSON. A finished run becomes an entry through FromRecord, and Add counts it and prunes
 * the list; nothing reaches the disk until Save is called. The runs stay in the order they were
 * added, which the pruning and Last rely on. Current holds the one shared history and reads it
 * again when the store's folder changes.
 */
#include "history/run_history.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "frame/run_record.h"
#include "frame/run_setup.h"
#include "history/daily_challenge.h"
#include "platform/log.h"

namespace rift {
namespace {

constexpr int kFormat = 1;
// In the order of RunEntry::damageBySlot; ToJson and FromJson pair the two by index, so they must
// change together.
constexpr const char* kSlotNames[4] = {"main", "special", "wormhole", "other"};

// Throws SaveStoreError when `j` does not hold entries.
std::vector<RunEntry> EntriesFrom(const SaveJson& j, const char* key) {
  if (!j.is_array()) throw SaveStoreError(std::string("Records: ") + key + " must be a list");
  std::vector<RunEntry> out;
  for (const SaveJson& e : j) {
    auto entry = RunEntry::FromJson(e);
    // One damaged entry refuses the whole list, and with it the whole stored root in Load.
    if (!entry) throw SaveStoreError(std::string("Records: an entry of ") + key + " is damaged");
    out.push_back(std::move(*entry));
  }
  return out;
}

SaveJson EntriesJson(const std::vector<RunEntry>& entries) {
  SaveJson list = SaveJson::array();
  for (const RunEntry& e : entries) list.push_back(e.ToJson());
  return list;
}

}  // namespace

// A strict order, as the sort in Prune needs: equal runs are not better than each other. Five
// levels in 300 seconds beat four levels in 900, since time counts only when the levels match.
bool RunEntry::Better(const RunEntry& a, const RunEntry& b) {
  if (a.levelsCleared != b.levelsCleared) return a.levelsCleared > b.levelsCleared;
  if (a.seconds != b.seconds) return a.seconds > b.seconds;
  return a.kills > b.kills;
}

SaveJson RunEntry::ToJson() const {
  SaveJson j;
  j["date"] = date;
  j["seed"] = seed;
  j["loadout"] = loadout;
  j["levels"] = levelsCleared;
  // Rounded to tenths: 83.26 becomes 832.6, then 833, and is stored as 83.3.
  j["seconds"] = std::round(seconds * 10.0) / 10.0;
  j["kills"] = kills;
  SaveJson damage;
  for (int i = 0; i < 4; ++i) damage[kSlotNames[i]] = damageBySlot[i];
  j["damage"] = std::move(damage);
  j["gold"] = gold;
  j["cause"] = cause;
  j["daily"] = daily;
  j["scored"] = scored;
  j["recording"] = recording;
  if (!player.empty()) j["player"] = player;
  return j;
}

// A missing key or a wrong type makes the JSON library throw, which is turned into an empty result
// here. Only "player" may be absent, because ToJson leaves it out when it is empty.
std::optional<RunEntry> RunEntry::FromJson(const SaveJson& j) {
  if (!j.is_object()) return std::nullopt;
  try {
    RunEntry e;
    e.date = j.at("date").get<std::string>();
    e.seed = j.at("seed").get<unsigned>();
    e.loadout = j.at("loadout").get<int>();
    e.levelsCleared = j.at("levels").get<int>();
    e.seconds = j.at("seconds").get<double>();
    e.kills = j.at("kills").get<int>();
    const SaveJson& damage = j.at("damage");
    for (int i = 0; i < 4; ++i) e.damageBySlot[i] = damage.at(kSlotNames[i]).get<long long>();
    e.gold = j.at("gold").get<int>();
    e.cause = j.at("cause").get<std::string>();
    e.daily = j.at("daily").get<bool>();
    e.scored = j.at("scored").get<bool>();
    e.recording = j.at("recording").get<std::string>();
    e.player = j.value("player", "");
    // -1 is accepted because it is the default of an entry without a loadout.
    if (!std::isfinite(e.seconds) || e.loadout < -1 || e.loadout > 3) return std::nullopt;
    return e;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

RunEntry RunEntry::FromRecord(const RunRecord& r) {
  const RunSetup& setup = RunSetup::Current();
  RunEntry e;
  // A daily run keeps the day it was started for, so one that ends after midnight still belongs to
  // that day.
  e.date = setup.daily && !setup.day.empty() ? setup.day : TodayText();
  e.seed = setup.seed;
  e.levelsCleared = r.levelsCleared;
  // Tenths, as the history and the recordings keep it, so the run reads the
  // same before and after a restart, and beside a copy of it shared back.
  e.seconds = std::round(static_cast<double>(r.secondsSurvived) * 10.0) / 10.0;
  e.kills = r.enemiesKilled;
  // The record keeps damage by slot number (none, main, special, wormhole).
  e.damageBySlot = {r.damageBySlot[1], r.damageBySlot[2], r.damageBySlot[3], r.damageBySlot[0]};
  e.gold = r.goldCollected;
  e.cause = r.died ? "died" : "quit";
  e.daily = setup.daily;
  // The scored flag of the setup counts only for a daily run.
  e.scored = setup.daily && setup.scored;
  e.recording = setup.recording;
  return e;
}

// The totals are raised before pruning and never lowered by it, so they go on counting runs that
// are no longer listed.
std::vector<std::string> RunHistory::Add(RunEntry entry) {
  totals_.runs += 1;
  totals_.seconds += entry.seconds;
  totals_.kills += entry.kills;
  runs_.push_back(std::move(entry));
  return Prune();
}

// Returns false when the recording name is already imported. Entries without a recording can't be
// told apart and are all added. The totals stay untouched.
bool RunHistory::AddImported(RunEntry entry) {
  for (const RunEntry& e : imported_)
    if (!entry.recording.empty() && e.recording == entry.recording) return false;
  imported_.push_back(std::move(entry));
  return true;
}

// Drops a run only when it is outside the last 200, outside the best 20 and not a scored daily
// run. The list can therefore stay longer than 200, and a run kept as one of the best goes later
// if better ones push it out.
std::vector<std::string> RunHistory::Prune() {
  std::vector<std::string> gone;
  if (runs_.size() <= kKeptRuns) return gone;
  // Indices are sorted instead of the runs, so runs_ keeps its order of age.
  std::vector<std::size_t> order(runs_.size());
  std::iota(order.begin(), order.end(), 0);
  // Among equals the earlier run stays best, so the set is stable.
  std::stable_sort(order.begin(), order.end(),
                   [this](std::size_t a, std::size_t b) { return RunEntry::Better(runs_[a], runs_[b]); });
  std::set<std::size_t> best(order.begin(), order.begin() + std::min(kBestKept, order.size()));
  // With 203 runs this is 3: indices 3 to 202 stay as recent, and 0 to 2 need one of the other two
  // reasons.
  const std::size_t firstRecent = runs_.size() - kKeptRuns;
  std::vector<RunEntry> kept;
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    if (i >= firstRecent || best.count(i) || (runs_[i].daily && runs_[i].scored)) kept.push_back(std::move(runs_[i]));
    else if (!runs_[i].recording.empty()) gone.push_back(runs_[i].recording);
  }
  runs_ = std::move(kept);
  return gone;
}

// Looks only at the player's own kept runs; a tie leaves the earlier run in place, and a loadout
// outside 0 to 3 is skipped.
std::array<std::optional<RunEntry>, 4> RunHistory::BestPerLoadout() const {
  std::array<std::optional<RunEntry>, 4> best;
  for (const RunEntry& e : runs_) {
    if (e.loadout < 0 || e.loadout > 3) continue;
    auto& slot = best[static_cast<std::size_t>(e.loadout)];
    if (!slot || RunEntry::Better(e, *slot)) slot = e;
  }
  return best;
}

std::optional<RunEntry> RunHistory::Best() const {
  std::optional<RunEntry> best;
  for (const RunEntry& e : runs_)
    if (!best || RunEntry::Better(e, *best)) best = e;
  return best;
}

// Asking for more runs than there are returns them all.
std::vector<RunEntry> RunHistory::Last(std::size_t n) const {
  const std::size_t from = runs_.size() > n ? runs_.size() - n : 0;
  return {runs_.begin() + static_cast<std::ptrdiff_t>(from), runs_.end()};
}

// Prune never drops a scored daily run, so a day that has been scored is still found here however
// many runs follow.
std::optional<RunEntry> RunHistory::DailyScore(const std::string& day) const {
  for (const RunEntry& e : runs_)
    if (e.daily && e.scored && e.date == day) return e;
  return std::nullopt;
}

// The set removes duplicates and sorts the text; YYYY-MM-DD sorts by calendar day, so walking it
// backwards gives the latest first.
std::vector<std::string> RunHistory::DailyDays() const {
  std::set<std::string> days;
  for (const auto* list : {&runs_, &imported_})
    for (const RunEntry& e : *list)
      if (e.daily) days.insert(e.date);
  return {days.rbegin(), days.rend()};
}

// Runs without a recording hold an empty name, so an empty query would otherwise match them.
bool RunHistory::Keeps(const std::string& recording) const {
  if (recording.empty()) return false;
  for (const auto* list : {&runs_, &imported_})
    for (const RunEntry& e : *list)
      if (e.recording == recording) return true;
  return false;
}

// Starts from an empty history and fills a separate one, which replaces it only after every part
// has been read. A failure halfway thus leaves an empty history, not a partial one.
void RunHistory::Load(const SaveStore& store) {
  *this = RunHistory{};
  if (!store.Exists(kRoot)) return;
  std::string why;
  try {
    SaveRoot root = store.OpenForReading(kRoot);
    if (!root.Has("format") || root.Read("format") != kFormat) throw SaveStoreError("Records: unknown format");
    RunHistory read;
    read.runs_ = EntriesFrom(root.Read("runs"), "runs");
    // "imported" may be absent, while "runs" and "totals" are required.
    if (root.Has("imported")) read.imported_ = EntriesFrom(root.Read("imported"), "imported");
    const SaveJson& t = root.Read("totals");
    read.totals_.runs = t.at("runs").get<long>();
    read.totals_.seconds = t.at("seconds").get<double>();
    read.totals_.kills = t.at("kills").get<long>();
    *this = std::move(read);
    return;
  } catch (const std::exception& e) {
    why = e.what();
  }
  // An unparsable file is already moved aside by the store; one that parsed
  // but holds no history is moved here.
  if (store.Exists(kRoot)) {
    // Moving the file can fail as well; that reason is added to the same warning, and loading
    // still ends with an empty history.
    try {
      why += "; the stored file was kept as " + store.KeepAside(kRoot).filename().string();
    } catch (const std::exception& aside) {
      why += std::string("; ") + aside.what();
    }
  }
  Log::Warning(why + "; the run history starts afresh");
}

bool RunHistory::Save(const SaveStore& store) const {
  SaveRoot root = store.OpenForWriting(kRoot);
  root.Write("format", kFormat);
  // Only the stored total is rounded; the one in memory keeps its full value.
  root.Write("totals", SaveJson{{"runs", totals_.runs}, {"seconds", std::round(totals_.seconds * 10.0) / 10.0},
                                {"kills", totals_.kills}});
  root.Write("runs", EntriesJson(runs_));
  root.Write("imported", EntriesJson(imported_));
  try {
    store.Commit(root);
    return true;
  } catch (const std::exception& e) {
    Log::Error(e.what());
    return false;
  }
}

namespace {
// The history and the folder it was read from: a program that changes its
// store (a test, a replay's private copy) reads the new one's.
struct HeldHistory {
  // Empty until the first use and after Reset, which makes Current read the store again.
  std::optional<RunHistory> history;
  std::filesystem::path folder;
};
HeldHistory& Held() {
  static HeldHistory held;
  return held;
}
}  // namespace

// Compares folders on each call. When the folder differs, the held history is replaced, and runs
// added to it but not saved are gone. Without a current store the folder is empty and the history
// starts empty, with nothing loaded.
RunHistory& RunHistory::Current() {
  HeldHistory& held = Held();
  const std::filesystem::path folder = SaveStore::HasCurrent() ? SaveStore::Current().folder() : std::filesystem::path();
  if (!held.history || held.folder != folder) {
    held.history.emplace();
    held.folder = folder;
    if (!folder.empty()) held.history->Load(SaveStore::Current());
  }
  return *held.history;
}

void RunHistory::Reset() { Held().history.reset(); }

}  // namespace rift
