#pragma once
// Finds the font all text is drawn with: WenQuanYi Micro Hei, one face with
// Latin, Chinese, Japanese and Korean glyphs (Debian: fonts-wqy-microhei).
#include <filesystem>
#include <string>
#include <vector>

namespace rift {

struct FontSearch {
  std::filesystem::path found;                 // empty when nothing was found
  std::vector<std::filesystem::path> searched;  // the folders looked in, for the message
};

// `overridePath` (the --font option) wins when given, found or not. Else
// the game's own assets/fonts/, then the user's and the system's XDG data
// folders (fonts/ below each), are searched for the font file.
FontSearch FindFont(const std::string& overridePath);

// What to tell the player when no font was found.
std::string NoFontMessage(const FontSearch& search);

inline constexpr const char* kFontFileName = "wqy-microhei.ttc";

}  // namespace rift
