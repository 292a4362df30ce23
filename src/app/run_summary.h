#pragma once
// The run summary written at exit with --summary FILE.
#include <string>

namespace rift {

// Writes the latest run's summary (see RunRecord::SummaryJson) to `path`;
// false with `error` saying why.
bool WriteRunSummary(const std::string& path, unsigned seed, std::string& error);

// Whether a summary could be written to `path` (its folder exists and takes
// new files, and no folder stands at the path), checked before playing so a
// long run does not end in a lost summary; false with `error` saying why.
bool CheckSummaryPath(const std::string& path, std::string& error);

}  // namespace rift
