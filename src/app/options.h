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
  bool botSkipsUpgrades = false;     // the bot buys no in-level upgrades
  bool botCannotBeHurt = false;      // the bot's ship loses no hit points
  bool botIdles = false;             // the bot leaves the ship alone
  bool botHoldsTrigger = false;      // the bot never lets go for energy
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
  std::string date;                  // today for the daily missions, YYYY-MM-DD ("" = the device's date)
  std::string recordPath;            // write a recording of the run here
  std::string replayPath;            // play this recording back
  int runs = 1;                      // with autoplay: runs back to back in one process
  bool forceTouch = false;
  bool forceDesktop = false;
  bool verbose = false;              // information lines on the terminal too
  std::string language;              // --lang: one of the game's four languages, by name
  bool debug = false;                // the debug console opens with the back-quote key
  bool fps = false;                  // the window shows frame time and live bullets
  std::string tourDir;               // render every screen into this folder and exit
};

// The language name for a --lang value (a name or a code such as "ko"), or
// "" when the game has no such language.
std::string LanguageFromOption(const std::string& value);

struct ParseResult {
  Options options;
  std::string error;  // empty on success
};

// Every error is one line for the user; the program then exits with 2.
ParseResult ParseOptions(const std::vector<std::string>& args);
// Options that parse but cannot work together or name nothing: an unknown
// scene, a screenshot from a run with no window. Empty when fine.
std::string CheckSceneAndScreenshot(const Options& options);
std::string HelpText();

}  // namespace rift
