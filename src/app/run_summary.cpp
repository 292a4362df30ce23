/*
 * Builds the exit summary as JSON and puts it on disk. The latest run record supplies the base as
 * text, which is parsed back and extended with the daily figures if the game root exists, then
 * with a list if `runs` has entries. The path check and the writer share one convention: false
 * with `error` filled, or true with `error` left alone.
 */
#include "app/run_summary.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "frame/cv_game.h"
#include "frame/player_data.h"
#include "frame/run_record.h"
#include "missions/mission_board.h"
#include "platform/log.h"

namespace rift {

namespace {

// The daily missions as they stand at exit: the day, whether this start
// began it (counters cleared, three missions drawn), the missions and the
// counters they follow.
nlohmann::ordered_json DailySummary() {
  nlohmann::ordered_json d = nlohmann::ordered_json::object();
  CVgame& root = CVgame::Interface();
  auto board = root.GetSystem<MissionBoard>();
  auto r = root.GetModel<PlayerData>();
  // The caller stores whatever comes back, so a missing board or model shows as an empty "daily"
  // object, while a missing game root leaves the key out.
  if (!board || !r) return d;
  d["day"] = board->lastTime.ToIso8601().substr(0, 10);
  d["new_day_at_start"] = board->drewAtStart;
  d["missions"] = nlohmann::ordered_json::array();
  // Null slots are skipped. Progress is widened to double before rounding to three decimals, so
  // 0.1f prints as 0.1 without float noise.
  for (const auto& m : board->MissionItems)
    if (m)
      d["missions"].push_back({{"id", m->MissionItemConfig.id},
                               {"kind", m->MissionItemConfig.任务描述},
                               {"level", static_cast<int>(m->lv)},
                               {"progress", std::round(static_cast<double>(m->TotalJinDu) * 1000.0) / 1000.0}});
  d["counters"] = {{"GoldToday", r->GoldToday.Value()},
                   {"TimePlayToday", std::round(static_cast<double>(r->TimePlayToday.Value()) * 10.0) / 10.0},
                   {"AnyMainWeaponOutputToday", r->AnyMainWeaponOutputToday.Value()},
                   {"AnyFinWeaponOutputToday", r->AnyFinWeaponOutputToday.Value()},
                   {"UseAnyWormholeWeaponCountToday", r->UseAnyWormholeWeaponCountToday.Value()},
                   {"GoldOnFeiJiToday", r->GoldOnFeiJiToday.Value()},
                   {"GoldOnWormholeToday", r->GoldOnWormholeToday.Value()},
                   {"DiamondByMissionToday", r->DiamondByMissionToday.Value()}};
  return d;
}

}  // namespace

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  // The second number is the resident page count; the first is read to get past it. With 4096-byte
  // pages, 250 pages give 250 * 4 = 1000.
  if (!(statm >> pages >> resident)) return 0;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

bool WriteRunSummary(const std::string& path, unsigned seed, const std::vector<PlayedRun>& runs,
                     long residentAtStartKb, std::string& error) {
  nlohmann::ordered_json summary = nlohmann::ordered_json::parse(RunRecord::Latest().SummaryJson(seed, Log::ErrorCount()));
  if (CVgame::Exists()) summary["daily"] = DailySummary();
  if (!runs.empty()) {
    summary["rss_kb_at_start"] = residentAtStartKb;
    // ordered_json keeps members in a vector, so adding a key to `summary` while `list` is in use
    // could leave the reference dangling.
    auto& list = summary["runs"] = nlohmann::ordered_json::array();
    for (const PlayedRun& run : runs) {
      nlohmann::ordered_json entry = run.record.ResultsJson();
      entry["ended"] = run.ended;
      entry["rss_kb"] = run.residentKb;
      list.push_back(std::move(entry));
    }
  }
  // The whole text exists before the file is opened and truncated, so an exception while building
  // it leaves an older summary intact.
  const std::string json = summary.dump(2) + "\n";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << json;
  // Flushing here brings a full disk to light while it can still be reported; the destructor would
  // swallow it.
  if (out) out.flush();
  if (!out) {
    error = "cannot write the summary to " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

bool CheckSummaryPath(const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  const fs::path file(path);
  // A bare name such as "out.json" has an empty parent, which means the current folder.
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) error = "the summary's folder " + folder.string() + " does not exist";
  else if (fs::is_directory(file, ec)) error = "the summary path " + path + " is a folder";
  else if (::access(folder.c_str(), W_OK) != 0) error = "cannot write the summary in " + folder.string() + ": " + std::strerror(errno);
  else return true;
  return false;
}

}  // namespace rift
