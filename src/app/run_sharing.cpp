/*
 * Moves recorded runs in and out of the save folder as files. An import checks the recording,
 * builds a history entry from its header and closing results, copies the file among the recordings
 * and saves the history; the inbox import does this for a whole folder of files. An export goes
 * the other way and copies the history's best run to the shared folder. Importing and exporting
 * both answer with a message for the screen, and an import that succeeds for one file answers with
 * an empty term, which the inbox loop relies on to count it.
 */
#include "app/run_sharing.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/run_recorder.h"
#include "app/run_theater.h"
#include "history/run_history.h"
#include "history/run_logger.h"
#include "platform/log.h"
#include "platform/save_store.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace rift {
namespace {

// The history's entry for a shared run, from its recording's header and
// the results it ended with.
std::optional<RunEntry> EntryOf(const nlohmann::json& header, const std::string& closing, const std::string& who) {
  // Fields read with `at` are required: a missing key or a wrong type throws, and the whole entry
  // is given up rather than half filled. Those read with `value` may be absent, so a header
  // without "scored" counts as not scored.
  try {
    const nlohmann::json results = nlohmann::json::parse(closing);
    RunEntry e;
    e.daily = header.at("daily").get<bool>();
    e.date = e.daily ? header.at("day").get<std::string>() : header.value("date", std::string());
    e.seed = header.at("seed").get<unsigned>();
    e.loadout = header.at("loadout").get<int>();
    e.levelsCleared = results.at("levels_cleared").get<int>();
    e.seconds = results.at("seconds_survived").get<double>();
    e.kills = results.at("enemies_killed").get<int>();
    const nlohmann::json& d = results.at("damage_by_slot");
    e.damageBySlot = {d.at("main").get<long long>(), d.at("special").get<long long>(),
                      d.at("wormhole").get<long long>(), d.at("other").get<long long>()};
    e.gold = results.at("gold_collected").get<int>();
    e.cause = results.at("died").get<bool>() ? "died" : "quit";
    e.scored = header.value("scored", false);
    e.player = who;
    return e;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::filesystem::path InboxFolder() { return SaveStore::Current().folder() / "inbox"; }
std::filesystem::path SharedFolder() { return SaveStore::Current().folder() / "shared"; }

ScreenMessage ImportRecording(const std::filesystem::path& file) {
  nlohmann::json header;
  std::string closing;
  const RunTheater::Refusal refusal = RunTheater::Check(file, &header, &closing);
  if (!refusal.term.empty()) {
    Log::Warning("records: " + file.filename().string() + " is not taken in: " + refusal.why);
    return {refusal.term, {{"WHY", refusal.why}}};
  }
  // The file's stem becomes the player's name: "friend.rpl" is listed under "friend".
  auto entry = EntryOf(header, closing, file.stem().string());
  if (!entry) return {"records.refused_damaged", {{"WHY", "its results are damaged"}}};
  std::error_code ec;
  std::filesystem::create_directories(RecordingsFolder(), ec);
  // Drops the four characters of "run-", so "run-20300102-030405-1.rpl" becomes
  // "shared-20300102-030405-1.rpl".
  const std::string name = "shared-" + NewRecordingName().substr(4);
  // Copied before the history is touched, so a failed copy leaves no entry naming a file that
  // isn't there. Without an overwrite option, an existing target is an error too.
  std::filesystem::copy_file(file, RecordingsFolder() / name, ec);
  if (ec) return {"records.refused_damaged", {{"WHY", ec.message()}}};
  entry->recording = name;
  RunHistory& history = RunHistory::Current();
  history.AddImported(std::move(*entry));
  history.Save(SaveStore::Current());
  return {};
}

ScreenMessage ImportInbox() {
  std::error_code ec;
  std::filesystem::create_directories(InboxFolder(), ec);
#ifdef __EMSCRIPTEN__
  // An empty inbox in a page: the file picker opens, and what it gives is
  // taken in by the next press (scripts/web/sharing.js).
  if (std::filesystem::is_empty(InboxFolder(), ec)) {
    EM_ASM({ if (window.riftshotPickRuns) window.riftshotPickRuns(UTF8ToString($0)); }, InboxFolder().string().c_str());
    return {"records.import_pick", {}};
  }
#endif
  int taken = 0;
  ScreenMessage refused;
  // The paths are gathered first because importing removes files from the folder being listed.
  // Sorting then fixes the order, which directory iteration leaves open.
  std::vector<std::filesystem::path> files;
  for (std::filesystem::directory_iterator it(InboxFolder(), ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".rpl") files.push_back(it->path());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    ScreenMessage m = ImportRecording(file);
    if (m.term.empty()) {
      ++taken;
      std::error_code removeError;
      std::filesystem::remove(file, removeError);  // taken in: the inbox is emptied of it
    } else if (refused.term.empty()) {
      refused = m;
    }
  }
  // The first refusal outranks the count: with three files and the second refused, two are taken
  // in but the refusal is shown. Refused files stay in the inbox.
  if (!refused.term.empty()) return refused;
  if (taken == 0) return {"records.import_none", {{"FOLDER", InboxFolder().string()}}};
  return {"records.imported", {{"N", std::to_string(taken)}}};
}

ScreenMessage ExportBestRun() {
  const auto best = RunHistory::Current().Best();
  if (!best || best->recording.empty()) return {"records.export_none", {}};
  std::error_code ec;
  std::filesystem::create_directories(SharedFolder(), ec);
  const std::filesystem::path to =
      SharedFolder() / ("riftshot-" + best->date + "-" + std::to_string(best->levelsCleared) + "-levels.rpl");
  // A best run with the same date and level count replaces its earlier export.
  std::filesystem::copy_file(RecordingsFolder() / best->recording, to,
                             std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) return {"records.refused_damaged", {{"WHY", ec.message()}}};
#ifdef __EMSCRIPTEN__
  // In a page the file is offered as a download (scripts/web/sharing.js).
  EM_ASM({ if (window.riftshotDownload) window.riftshotDownload(UTF8ToString($0)); }, to.string().c_str());
#endif
  return {"records.exported", {{"FILE", to.string()}}};
}

}  // namespace rift
