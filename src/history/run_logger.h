#pragma once
// Writes every finished run into the run history: when the run ends (the way
// home, play again) or, for a run cut off by the program closing, when the
// play scene goes. A recording being watched is never logged. The history is
// committed at once, and recordings of runs it no longer keeps are removed.
#include <filesystem>
#include <string>

#include "frame/cv_controller.h"

namespace rift {

class RunLogger : public CVcontroller {
 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void LogRun();
  bool logged_ = false;
  int loadout_ = -1;
};

// The folder the recordings of the history's runs live in (inside the data
// folder), and removal of every recording there that no kept run names.
std::filesystem::path RecordingsFolder();
void RemoveUnkeptRecordings(const std::string& keepAlso = {});

}  // namespace rift
