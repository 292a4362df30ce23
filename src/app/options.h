#pragma once
// The command line of the riftshot program.
#include <optional>
#include <string>
#include <vector>

namespace rift {

struct Options {
  bool help = false;
  bool headless = false;
  bool autoplay = false;
  std::optional<long> frames;        // stop after this many frames
  std::optional<double> seconds;     // stop after this much game time
  std::optional<unsigned> seed;
  double speed = 1.0;                // headless pacing; 0 means as fast as possible
  std::string dataDir;               // save store folder ("" = the user's data folder)
  std::string fontPath;
  std::string screenshotPath;
  std::string scene;                 // start in this scene instead of the home screen
  std::string summaryPath;
  std::string assetsDir;
  int runs = 1;                      // with autoplay: runs back to back in one process
  bool forceTouch = false;
  bool forceDesktop = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty on success
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace rift
