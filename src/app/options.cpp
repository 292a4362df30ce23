#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace rift {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// A finite number; "nan", "inf" and overflowing texts are refused.
bool ParseDouble(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

// Beyond these a run would never end in any useful time (a year of game
// time; a thousandth of real time).
constexpr double kMaxSeconds = 365.0 * 24 * 3600;
constexpr double kMinSpeed = 0.001, kMaxSpeed = 1e6;
constexpr long kMaxRuns = 100000;

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        r.error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--autoplay") o.autoplay = true;
    else if (a == "--touch") o.forceTouch = true;
    else if (a == "--desktop") o.forceDesktop = true;
    else if (a == "--frames") {
      long n = 0;
      if (!value(v)) break;
      if (!ParseNumber(v, n) || n < 0) { r.error = "--frames needs a whole number >= 0, got \"" + v + "\""; break; }
      o.frames = n;
    } else if (a == "--seconds") {
      double s = 0;
      if (!value(v)) break;
      if (!ParseDouble(v, s) || s < 0 || s > kMaxSeconds) {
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
      if (v == "max") o.speed = 0;
      else if (!ParseDouble(v, o.speed) || o.speed < kMinSpeed || o.speed > kMaxSpeed) {
        r.error = "--speed needs a number from 0.001 to 1000000 or max, got \"" + v + "\"";
        break;
      }
    } else if (a == "--runs") {
      long n = 0;
      if (!value(v)) break;
      if (!ParseNumber(v, n) || n < 1 || n > kMaxRuns) { r.error = "--runs needs a whole number from 1 to 100000, got \"" + v + "\""; break; }
      o.runs = static_cast<int>(n);
    } else if (a == "--data-dir") { if (!value(o.dataDir)) break; }
    else if (a == "--font") { if (!value(o.fontPath)) break; }
    else if (a == "--screenshot") { if (!value(o.screenshotPath)) break; }
    else if (a == "--scene") { if (!value(o.scene)) break; }
    else if (a == "--summary") { if (!value(o.summaryPath)) break; }
    else if (a == "--assets") { if (!value(o.assetsDir)) break; }
    else { r.error = "unknown option \"" + a + "\" (see --help)"; break; }
  }
  if (r.error.empty() && o.forceTouch && o.forceDesktop) r.error = "--touch and --desktop exclude each other";
  if (r.error.empty() && o.runs > 1 && !o.autoplay) r.error = "--runs needs --autoplay (the bot plays the runs)";
  return r;
}

std::string HelpText() {
  return R"(riftshot - a 2D arena shooter

usage: riftshot [options]

  --headless         run with no window (no display needed)
  --autoplay         a bot flies the ship and fires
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
  --font PATH        use this font file for all text
  --scene NAME       start in a named scene
  --screenshot FILE  render one frame after the scene settles (or when --frames
                     or --seconds stop the run), save it as PNG and exit
  --touch            use the touch controls (on-screen stick and buttons)
  --desktop          use the keyboard and mouse controls
  --help             show this text
)";
}

}  // namespace rift
