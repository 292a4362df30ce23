#pragma once
// Sharing runs: a run's recording copied out as one file to hand to another
// player, and recordings others shared taken in from the inbox folder of the
// data folder. A file taken in is checked whole first (see
// RunTheater::Check); one that is damaged, too large or of another build is
// refused with a message, left where it was, and changes nothing. A run
// taken in is kept beside the player's own (its daily challenge day among
// the days listed) and can be watched like them.
#include <filesystem>
#include <string>

#include "ui/records_panel.h"

namespace rift {

// Where shared recordings are put to be taken in, and where exported ones go.
std::filesystem::path InboxFolder();
std::filesystem::path SharedFolder();

// Takes in every .rpl file of the inbox; says how it went.
ScreenMessage ImportInbox();
// Takes in one file; an empty term when it was taken in.
ScreenMessage ImportRecording(const std::filesystem::path& file);
// Copies the recording of the history's best run into the shared folder.
ScreenMessage ExportBestRun();

}  // namespace rift
