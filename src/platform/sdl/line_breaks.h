#pragma once
// Where a line of text may end, by the rules of its script, and the greedy
// layout of a text into lines of a given width.
//
// The base is the Unicode line-breaking algorithm (from libunibreak where the
// build has it, else a small stand-in: spaces, and any boundary between
// Chinese or Japanese characters except before closing punctuation and small
// kana). On top of it:
//   - Korean keeps its words whole: it breaks at spaces only.
//   - Japanese breaks between phrases only: at spaces, after its punctuation
//     and where its texts mark a phrase boundary with U+200B (zero width).
//   - A number keeps its unit or arrow: no break in "3 m", "0 > 20", "+10 ◆".
// A phrase too long for its line falls back to the plain Unicode rules, and
// a word longer than a whole line is cut; both are marked `forced`, so the
// renderer can shrink the text instead and tests can find them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rift {

enum class BreakKind : std::uint8_t { None, Allowed, Mandatory };

// One entry per byte offset 0..size: whether a line may end before that byte
// (only ever at a code point's first byte; [0] is None, [size] Mandatory).
// `language` is one of the game's language names ("Japanese").
std::vector<BreakKind> LineBreaks(std::string_view text, std::string_view language);
// The same by the plain Unicode rules, without the script tailoring.
std::vector<BreakKind> UnicodeLineBreaks(std::string_view text, std::string_view language);

struct LaidOutLine {
  std::size_t start = 0, length = 0;  // bytes of the text, phrase marks included
  int width = 0;
  bool forced = false;  // ended where the script's rules allow no break
};

// Width in pixels of a piece of text as drawn.
using MeasureText = std::function<int(std::string_view)>;

// Lays `text` out in lines no wider than `width` (0 or less: no wrapping);
// '\n' starts a new line. Spaces at a line's end are not part of it.
std::vector<LaidOutLine> LayOutLines(std::string_view text, int width, std::string_view language,
                                     const MeasureText& measure);

// A line as drawn: without the zero-width phrase marks.
std::string VisibleText(std::string_view text);

}  // namespace rift
