#pragma once
// The run summary written at exit with --summary FILE.
#include <string>
#include <vector>

#include "frame/run_record.h"

namespace rift {

// One run of a process that plays several (--runs): its record, whether it
// ended (the last may be cut short by --frames or --seconds) and the memory
// the process held then.
struct PlayedRun {
  RunRecord record;
  bool ended = true;
  long residentKb = 0;
};

// The process's resident memory in KiB (0 where it cannot be read).
long ResidentKb();

// Writes the latest run's summary (see RunRecord::SummaryJson) to `path`,
// with a "runs" list of every run and the memory held before the first
// (`residentAtStartKb`) when `runs` is not empty; false with `error` saying
// why.
bool WriteRunSummary(const std::string& path, unsigned seed, const std::vector<PlayedRun>& runs,
                     long residentAtStartKb, std::string& error);

// Whether a summary could be written to `path` (its folder exists and takes
// new files, and no folder stands at the path), checked before playing so a
// long run does not end in a lost summary; false with `error` saying why.
bool CheckSummaryPath(const std::string& path, std::string& error);

}  // namespace rift
