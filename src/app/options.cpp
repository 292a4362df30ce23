/*
 * Turns the command line into an Options value or a one-line error, and holds the help text.
 * ParseOptions walks the arguments once from left to right and leaves the loop at the first bad
 * one, so r.error names the first problem found. Numbers go through ParseNumber, which checks
 * their spelling before converting them, while each option's own branch checks the range. Rules
 * that involve several options run after the loop, and only while no error is set.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "app/scenes.h"
#include "missions/mission_clock.h"

namespace rift {
namespace {

// The one reading of a number given on the command line, whole or not:
// plain decimal digits, an optional minus sign, for a fraction a point and
// an exponent. Leading spaces, a plus sign, hexadecimal, "nan" and "inf" are
// refused, for every option alike.
bool IsPlainDecimal(const std::string& text, bool whole) {
  // The minus sign is stepped over here, so "-5" is well formed and it is left to the caller's
  // range check to refuse it.
  std::size_t i = text.starts_with('-') ? 1 : 0;
  // Moves i past a run of digits and tells whether there was at least one. That is what refuses
  // "", "-" and ".5" at the first call.
  auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > from;
  };
  if (!digits()) return false;
  // A point must have digits after it too, so "1." fails. For a whole number the point is left
  // unread, and the last line then refuses "3.0".
  if (!whole && i < text.size() && text[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  // "2e3" and "2e-3" pass; "2e" fails, because the exponent needs digits of its own.
  if (!whole && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return false;
  }
  // Anything left over refuses the text: "10x" stops at i = 2 of 3.
  return i == text.size();
}

// Use `out` only after a true result, since a refused number may or may not have changed it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if (!IsPlainDecimal(text, std::is_integral_v<T>)) return false;
  if constexpr (std::is_floating_point_v<T>) {
    // The spelling is already checked, so strtod reads the whole text. "1e999" is well spelled but
    // comes out infinite, and the next line refuses it.
    out = std::strtod(text.c_str(), nullptr);
    return std::isfinite(out);
  } else {
    const char* end = text.data() + text.size();
    // from_chars reports a number too large for T instead of wrapping it. For an unsigned T it
    // takes no minus sign, so "--seed -1" is refused here although its spelling passed.
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
  }
}

// Beyond these a run would never end in any useful time (a year of game
// time, and as many frames at 60 a second; a thousandth of real time).
constexpr double kMaxSeconds = 365.0 * 24 * 3600;
// 31536000 seconds times 60 is 1892160000, which still fits a 32-bit long. A larger limit might
// not.
constexpr long kMaxFrames = static_cast<long>(kMaxSeconds) * 60;
constexpr double kMinSpeed = 0.001, kMaxSpeed = 1e6;
// Small enough for the cast to int that --runs makes.
constexpr long kMaxRuns = 100000;

}  // namespace

// Only A to Z are lowered, by hand, so the result does not depend on the locale: "KO" becomes "ko"
// and gives "Korean". The empty result for an unknown value is what --lang reports as an error.
std::string LanguageFromOption(const std::string& value) {
  std::string v;
  for (char c : value) v += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (v == "english" || v == "en") return "English";
  if (v == "chinese" || v == "zh") return "Chinese";
  if (v == "japanese" || v == "ja") return "Japanese";
  if (v == "korean" || v == "ko") return "Korean";
  return {};
}

// A repeated option overrides its earlier value. --help does not end the parsing, so a bad option
// after it still gives an error.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like: in "--scene --fps" the scene is "--fps".
    // Moving i makes the loop skip the value, while `a` still refers to the option's own name for
    // the messages.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        r.error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    // A file or folder: an empty one would silently mean another place, or
    // nothing at all.
    auto path = [&](std::string& out) {
      if (!value(out)) return false;
      if (!out.empty()) return true;
      r.error = a + " needs a file or folder name, got \"\"";
      return false;
    };
    std::string v;
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--autoplay") o.autoplay = true;
    else if (a == "--bot-skips-upgrades") o.botSkipsUpgrades = true;
    else if (a == "--bot-cannot-be-hurt") o.botCannotBeHurt = true;
    else if (a == "--bot-idles") o.botIdles = true;
    else if (a == "--bot-holds-trigger") o.botHoldsTrigger = true;
    else if (a == "--touch") o.forceTouch = true;
    else if (a == "--desktop") o.forceDesktop = true;
    else if (a == "--verbose") o.verbose = true;
    else if (a == "--fps") o.fps = true;
    else if (a == "--frames") {
      long n = 0;
      if (!value(v)) break;
      // The order matters: n is looked at only once ParseNumber has succeeded. Zero is allowed
      // here, and differs from leaving the option out, which keeps o.frames without a value.
      if (!ParseNumber(v, n) || n < 0 || n > kMaxFrames) {
        r.error = "--frames needs a whole number from 0 to " + std::to_string(kMaxFrames) +
                  " (a year at 60 a second), got \"" + v + "\"";
        break;
      }
      o.frames = n;
    } else if (a == "--seconds") {
      double s = 0;
      if (!value(v)) break;
      if (!ParseNumber(v, s) || s < 0 || s > kMaxSeconds) {
        r.error = "--seconds needs a number from 0 to 31536000 (a year), got \"" + v + "\"";
        break;
      }
      o.seconds = s;
    } else if (a == "--seed") {
      unsigned s = 0;
      if (!value(v)) break;
      if (!ParseNumber(v, s)) { r.error = "--seed needs a whole number, got \"" + v + "\""; break; }
      o.seed = s;
    } else if (a == "--speed") {
      if (!value(v)) break;
      // "max" is stored as 0. No typed number can mean the same, because "--speed 0" lies under
      // kMinSpeed and is refused.
      if (v == "max") o.speed = 0;
      else if (!ParseNumber(v, o.speed) || o.speed < kMinSpeed || o.speed > kMaxSpeed) {
        r.error = "--speed needs a number from 0.001 to 1000000 or max, got \"" + v + "\"";
        break;
      }
    } else if (a == "--runs") {
      long n = 0;
      if (!value(v)) break;
      if (!ParseNumber(v, n) || n < 1 || n > kMaxRuns) { r.error = "--runs needs a whole number from 1 to 100000, got \"" + v + "\""; break; }
      o.runs = static_cast<int>(n);
    } else if (a == "--data-dir") { if (!path(o.dataDir)) break; }
    else if (a == "--font") { if (!path(o.fontPath)) break; }
    else if (a == "--screenshot") { if (!path(o.screenshotPath)) break; }
    else if (a == "--scene") { if (!value(o.scene)) break; }
    else if (a == "--summary") { if (!path(o.summaryPath)) break; }
    else if (a == "--assets") { if (!path(o.assetsDir)) break; }
    else if (a == "--date") {
      if (!value(o.date)) break;
      // The day stays as text in the options; the parse here only proves that it is a calendar
      // day.
      if (!ParseCalendarDay(o.date)) { r.error = "--date needs a calendar date YYYY-MM-DD, got \"" + o.date + "\""; break; }
    }
    else if (a == "--debug") o.debug = true;
    else if (a == "--tour") { if (!path(o.tourDir)) break; }
    else if (a == "--lang") {
      if (!value(v)) break;
      // The full name is stored even when a code was given, so "ja" is kept as "Japanese".
      o.language = LanguageFromOption(v);
      if (o.language.empty()) { r.error = "--lang needs English, Chinese, Japanese or Korean (or en, zh, ja, ko), got \"" + v + "\""; break; }
    }
    else if (a == "--record") { if (!path(o.recordPath)) break; }
    else if (a == "--replay") { if (!path(o.replayPath)) break; }
    else { r.error = "unknown option \"" + a + "\" (see --help)"; break; }
  }
  // From here on each check runs only if those before it passed, so the user sees one error at a
  // time.
  if (r.error.empty() && o.forceTouch && o.forceDesktop) r.error = "--touch and --desktop exclude each other";
  if (r.error.empty()) r.error = CheckSceneAndScreenshot(o);
  // "--runs 1" passes without --autoplay, as it asks for nothing beyond the default.
  if (r.error.empty() && o.runs > 1 && !o.autoplay) r.error = "--runs needs --autoplay (the bot plays the runs)";
  return r;
}

std::string CheckSceneAndScreenshot(const Options& o) {
  // --scene takes its value without the empty check that paths get, so an empty name arrives here
  // and counts as no scene named.
  if (!o.scene.empty() && !IsSceneName(o.scene))
    return "unknown scene \"" + o.scene + "\" (the scenes are " + SceneNameList() + ")";
  // Only the window back-end draws; a headless run has no frame to save.
  if (o.headless && !o.screenshotPath.empty())
    return "--screenshot needs the window back-end: drop --headless (with no display, run it under xvfb-run -a)";
  if (o.headless && o.fps) return "--fps shows its figures in the window: drop --headless";
  return {};
}

// The raw string prints its spaces and line breaks exactly as typed. It is cut in two so that
// SceneNameList() can stand in the middle, which gives the help the same list as the unknown-scene
// error.
std::string HelpText() {
  return R"(riftshot - a 2D arena shooter

usage: riftshot [options]

  --headless         run with no window (no display needed)
  --autoplay         a bot flies the ship and fires, and buys upgrades between
                     levels
  --bot-skips-upgrades
                     the bot leaves the upgrade screen without buying
  --bot-cannot-be-hurt
                     the bot's ship loses no hit points (to time the bosses)
  --bot-idles        the bot starts the run and then leaves the ship alone
  --bot-holds-trigger
                     the bot holds the main weapon's button whenever a target
                     is in reach, even with the energy bar empty
  --frames N         stop after N frames
  --seconds S        stop after S seconds of game time
  --seed N           seed the random generator (same seed, same run)
  --runs N           with --autoplay: play N runs back to back, each a new game
                     from the home scene; the summary lists each run
  --speed N|max      headless pacing: N times real time, or as fast as possible
  --summary FILE     write a JSON summary of the run at exit
  --data-dir DIR     keep saved records in DIR (default: the user's data
                     folder; the RIFTSHOT_DATA_DIR environment variable also
                     sets it)
  --assets DIR       read the game's data from DIR
  --date YYYY-MM-DD  play as if today were this day (daily missions; a day
                     earlier than the stored one draws nothing new)
  --font PATH        use this font file for all text
  --scene NAME       start in a named scene: )" + SceneNameList() + R"(
  --screenshot FILE  render one frame after the scene settles (or when --frames
                     or --seconds stop the run), save it as PNG and exit
  --lang LANGUAGE    play in English, Chinese, Japanese or Korean (also en, zh,
                     ja, ko); kept as the language setting, which the settings
                     screen changes too
  --debug            the back-quote key (`) opens the debug console in a run
  --fps              show the frame time (median of the last second) and the
                     number of live bullets at the window's left edge
  --tour DIR         render every screen in every language at 1280x720,
                     390x844 and 844x390 into DIR as PNG files, then exit (needs a display:
                     xvfb-run -a riftshot --tour shots/)
  --record FILE      record the run (seed, options, every frame's input) into
                     FILE, with a state checksum every second of game time
  --replay FILE      play a recording back and stop at the first checksum
                     that differs; with --record, re-record it
  --touch            use the touch controls (on-screen stick and buttons)
  --desktop          use the keyboard and mouse controls
  --verbose          show the information lines of the log on the terminal
                     too (they always go to riftshot.log in the data folder)
  --help             show this text

To quit, close the window, or press Ctrl+C in the terminal: either way the
game saves first. F11 toggles fullscreen.
)";
}

}  // namespace rift
