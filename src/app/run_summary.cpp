#include "app/run_summary.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "levels/run_record.h"
#include "platform/log.h"

namespace rift {

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

bool WriteRunSummary(const std::string& path, unsigned seed, const std::vector<PlayedRun>& runs,
                     long residentAtStartKb, std::string& error) {
  std::string json = RunRecord::Latest().SummaryJson(seed, Log::ErrorCount());
  if (!runs.empty()) {
    auto summary = nlohmann::ordered_json::parse(json);
    summary["rss_kb_at_start"] = residentAtStartKb;
    auto& list = summary["runs"] = nlohmann::ordered_json::array();
    for (const PlayedRun& run : runs) {
      nlohmann::ordered_json entry = run.record.ResultsJson();
      entry["ended"] = run.ended;
      entry["rss_kb"] = run.residentKb;
      list.push_back(std::move(entry));
    }
    json = summary.dump(2) + "\n";
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << json;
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
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) error = "the summary's folder " + folder.string() + " does not exist";
  else if (fs::is_directory(file, ec)) error = "the summary path " + path + " is a folder";
  else if (::access(folder.c_str(), W_OK) != 0) error = "cannot write the summary in " + folder.string() + ": " + std::strerror(errno);
  else return true;
  return false;
}

}  // namespace rift
