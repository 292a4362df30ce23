#include "app/run_summary.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "frame/run_record.h"
#include "platform/log.h"

namespace rift {

bool WriteRunSummary(const std::string& path, unsigned seed, std::string& error) {
  const std::string json = RunRecord::Latest().SummaryJson(seed, Log::ErrorCount());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << json;
  if (out) out.flush();
  if (!out) {
    error = "cannot write the summary to " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace rift
