#pragma once
// The run summary written at exit with --summary FILE.
#include <string>

namespace rift {

// Writes the latest run's summary (see RunRecord::SummaryJson) to `path`;
// false with `error` saying why.
bool WriteRunSummary(const std::string& path, unsigned seed, std::string& error);

}  // namespace rift
