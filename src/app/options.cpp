#include "app/options.h"

#include <charconv>
#include <cstdlib>

namespace rift {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool ParseDouble(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size();
}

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
      if (!ParseDouble(v, s) || s < 0) { r.error = "--seconds needs a number >= 0, got \"" + v + "\""; break; }
      o.seconds = s;
    } else if (a == "--seed") {
      unsigned s = 0;
      if (!value(v)) break;
      if (!ParseNumber(v, s)) { r.error = "--seed needs a whole number, got \"" + v + "\""; break; }
      o.seed = s;
    } else if (a == "--speed") {
      if (!value(v)) break;
      if (v == "max") o.speed = 0;
      else if (!ParseDouble(v, o.speed) || o.speed <= 0) { r.error = "--speed needs a number > 0 or max, got \"" + v + "\""; break; }
    } else if (a == "--data-dir") { if (!value(o.dataDir)) break; }
    else if (a == "--font") { if (!value(o.fontPath)) break; }
    else if (a == "--screenshot") { if (!value(o.screenshotPath)) break; }
    else if (a == "--scene") { if (!value(o.scene)) break; }
    else if (a == "--summary") { if (!value(o.summaryPath)) break; }
    else if (a == "--assets") { if (!value(o.assetsDir)) break; }
    else { r.error = "unknown option \"" + a + "\" (see --help)"; break; }
  }
  if (r.error.empty() && o.forceTouch && o.forceDesktop) r.error = "--touch and --desktop exclude each other";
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
  --speed N|max      headless pacing: N times real time, or as fast as possible
  --summary FILE     write a JSON summary of the run at exit
  --data-dir DIR     keep saved records in DIR (default: the user's data
                     folder; the RIFTSHOT_DATA_DIR environment variable also
                     sets it)
  --assets DIR       read the game's data from DIR
  --font PATH        use this font file for all text
  --scene NAME       start in a named scene: menu, endlessGame, gallery (every
                     widget), wormholes (the four wormhole kinds in turn)
  --screenshot FILE  render one frame after the scene settles (or when --frames
                     or --seconds stop the run), save it as PNG and exit
  --touch            use the touch controls (on-screen stick and buttons)
  --desktop          use the keyboard and mouse controls
  --help             show this text
)";
}

}  // namespace rift
