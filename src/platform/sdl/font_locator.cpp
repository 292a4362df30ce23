/*
 * Picks the font file the backend draws text with, and words the message for when there is none.
 * FindFont builds an ordered list of folders from the game's assets and the environment, and
 * Search walks each one until a file of the wanted name turns up. Each place tried is recorded in
 * the result, which NoFontMessage later turns into text.
 */
#include "platform/sdl/font_locator.h"

#include <cstdlib>
#include <sstream>

#include "platform/assets.h"

namespace rift {
namespace {
namespace fs = std::filesystem;

// An unset and an empty variable both give the fallback. Empty pieces are dropped, so "/a::/b"
// yields two paths.
std::vector<fs::path> SplitPaths(const char* value, const char* fallback) {
  std::string text = value && *value ? value : fallback;
  std::vector<fs::path> out;
  std::stringstream ss(text);
  std::string item;
  while (std::getline(ss, item, ':'))
    if (!item.empty()) out.emplace_back(item);
  return out;
}

// Looks for the font file below `dir`, a few levels deep (font packages
// keep their files in a folder or two of their own).
fs::path Search(const fs::path& dir) {
  // Errors land in this code instead of being thrown, so a missing or unreadable folder counts as
  // holding no font.
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return {};
  fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    // Entries directly in the folder have depth 0, so a file four folders down (depth 4) is still
    // compared, while anything deeper is skipped and not entered.
    if (it.depth() > 4) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->path().filename() == kFontFileName && it->is_regular_file(ec)) return it->path();
  }
  return {};
}
}  // namespace

FontSearch FindFont(const std::string& overridePath) {
  FontSearch result;
  if (!overridePath.empty()) {
    result.searched.push_back(overridePath);
    std::error_code ec;
    if (fs::is_regular_file(overridePath, ec)) result.found = overridePath;
    return result;
  }
  std::vector<fs::path> dirs{Assets::Path("fonts")};
  const char* home = std::getenv("HOME");
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome) dirs.push_back(fs::path(dataHome) / "fonts");
  else if (home && *home) dirs.push_back(fs::path(home) / ".local/share/fonts");
  if (home && *home) dirs.push_back(fs::path(home) / ".fonts");
  // The XDG default system data folders when the variable is unset.
  for (const auto& d : SplitPaths(std::getenv("XDG_DATA_DIRS"), "/usr/local/share:/usr/share"))
    dirs.push_back(d / "fonts");
  // The first hit ends the search, so the order of the list is the order of preference.
  for (const auto& d : dirs) {
    result.searched.push_back(d);
    if (fs::path hit = Search(d); !hit.empty()) {
      result.found = hit;
      return result;
    }
  }
  return result;
}

// A single recorded path whose last part is not "fonts" is taken to be the override, because a
// default search records folders ending in that name.
std::string NoFontMessage(const FontSearch& search) {
  std::string msg = "no font for text: ";
  if (search.searched.size() == 1 && !search.searched[0].empty() && search.searched[0].filename() != "fonts")
    msg += "the file " + search.searched[0].string() + " given with --font does not exist";
  else {
    msg += std::string(kFontFileName) + " was not found in";
    for (const auto& d : search.searched) msg += " " + d.string();
    msg += "; install the package fonts-wqy-microhei or pass --font PATH";
  }
  return msg;
}

}  // namespace rift
