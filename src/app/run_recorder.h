#pragma once
// Records every run the player plays into the recordings folder of the data
// folder, one file a run: from the run's first frame to the frame it ends
// in, with what the run started from (see run_start.h). The run history
// names the file; the history's pruning removes the files of runs it lets
// go. Recordings being watched are not recorded again.
#include <memory>
#include <string>

#include "app/relay_backend.h"

namespace rift {

class RecordingBackend;
class ReplayWriter;
class World;

class RunRecorder {
 public:
  // Sits in front of `device`; the loop uses backend().
  RunRecorder(World& world, Backend& device);
  ~RunRecorder();

  RelayBackend& backend() { return relay_; }
  // Runs after every frame: ends the recording of a run that ended.
  void AfterFrame();
  // Ends the recording under way, if any (the program is closing).
  void Finish();
  bool recording() const { return writer_ != nullptr; }
  // The file under way or written last.
  const std::string& lastFile() const { return lastFile_; }

  // Whether runs are recorded at all (on unless the program plays back a
  // whole recorded session).
  bool enabled = true;

 private:
  void RunRequested();
  void Begin();

  World& world_;
  RelayBackend relay_;
  std::unique_ptr<ReplayWriter> writer_;
  std::unique_ptr<RecordingBackend> recorder_;
  std::string lastFile_;
  long frames_ = 0;
};

// A fresh file name for a run's recording, from the date and time.
std::string NewRecordingName();

}  // namespace rift
