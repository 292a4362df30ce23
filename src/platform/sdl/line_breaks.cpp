#include "platform/sdl/line_breaks.h"

#include <algorithm>

#include "platform/ui/input_field.h"

#ifdef RIFTSHOT_HAVE_UNIBREAK
#include <linebreak.h>
#endif

namespace rift {
namespace {

constexpr std::uint32_t kPhraseMark = 0x200B;  // zero width space

bool IsHangul(std::uint32_t cp) {
  return (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F);
}

// Kana, CJK ideographs, CJK punctuation and full-width forms.
bool IsCjk(std::uint32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
         (cp >= 0x3000 && cp <= 0x303F);
}

// After these a Japanese line may end: they close a phrase.
bool EndsJapanesePhrase(std::uint32_t cp) {
  switch (cp) {
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0xFF1A: case 0xFF1B:
    case 0x300D: case 0x300F: case 0xFF09: case 0x3011: case 0x30FB: case 0x00B7:
      return true;
    default: return false;
  }
}

// Closing punctuation, small kana and the long-vowel mark stay with what
// they follow.
bool NoBreakBefore(std::uint32_t cp) {
  switch (cp) {
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0xFF1A: case 0xFF1B:
    case 0x300D: case 0x300F: case 0xFF09: case 0x3011: case 0x30FC: case 0x30FB: case ',': case '.': case '!':
    case '?': case ':': case ';': case ')': case '%':
      return true;
    default: break;
  }
  // Small kana: ぁぃぅぇぉっゃゅょゎ and their katakana.
  const std::uint32_t smallHiragana[] = {0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E};
  for (std::uint32_t small : smallHiragana)
    if (cp == small || cp == small + 0x60) return true;
  return false;
}

bool IsSpace(std::uint32_t cp) { return cp == ' ' || cp == '\t'; }
bool IsDigit(std::uint32_t cp) { return cp >= '0' && cp <= '9'; }
bool IsArrow(std::uint32_t cp) { return cp == '>' || cp == '<' || cp == 0x2192 || cp == 0x2190 || cp == 0x21D2; }
bool IsUnitStart(std::uint32_t cp) { return cp == 0x25C6 || cp == '%' || cp == 0x00D7; }  // ◆ % ×

// The code points of `text` with their byte offsets.
struct Points {
  std::vector<std::uint32_t> cp;
  std::vector<std::size_t> at;  // at[i]: first byte of cp[i]; at.back() == size
};

Points Decode(std::string_view text) {
  Points p;
  for (std::size_t i = 0; i < text.size();) {
    p.at.push_back(i);
    p.cp.push_back(utf8::Next(text, i));
  }
  p.at.push_back(text.size());
  return p;
}

#ifndef RIFTSHOT_HAVE_UNIBREAK
// What a stand-in for the Unicode rules gives without the library.
void StandInBreaks(const Points& p, std::vector<BreakKind>& out) {
  for (std::size_t i = 1; i < p.cp.size(); ++i) {
    const std::uint32_t prev = p.cp[i - 1], cp = p.cp[i];
    const bool space = IsSpace(prev) || prev == kPhraseMark || prev == '-' || prev == '/';
    const bool cjk = (IsCjk(prev) || IsCjk(cp)) && !NoBreakBefore(cp) && !IsSpace(cp);
    if ((space && !IsSpace(cp)) || cjk) out[p.at[i]] = BreakKind::Allowed;
  }
}
#endif

const char* LanguageCode(std::string_view language) {
  if (language == "Chinese") return "zh";
  if (language == "Japanese") return "ja";
  if (language == "Korean") return "ko";
  return "en";
}

// The byte before which a break is, and the code points around it.
struct Around {
  std::uint32_t before = 0, after = 0;
  std::uint32_t lastBeforeSpaces = 0, firstAfterSpaces = 0;
};

Around Neighbours(const Points& p, std::size_t i) {
  Around a;
  a.before = p.cp[i - 1];
  a.after = p.cp[i];
  std::size_t k = i;
  while (k > 0 && IsSpace(p.cp[k - 1])) --k;
  a.lastBeforeSpaces = k > 0 ? p.cp[k - 1] : 0;
  k = i;
  while (k < p.cp.size() && IsSpace(p.cp[k])) ++k;
  a.firstAfterSpaces = k < p.cp.size() ? p.cp[k] : 0;
  return a;
}

// A number and the unit or arrow beside it stay on one line.
bool SplitsAValue(const Around& a) {
  const std::uint32_t l = a.lastBeforeSpaces, r = a.firstAfterSpaces;
  return (IsDigit(l) && (IsArrow(r) || IsUnitStart(r))) || (IsArrow(l) && (IsDigit(r) || r == '-' || r == '+')) ||
         (IsDigit(l) && (r == 'm' || r == 's') && !IsDigit(r));
}

}  // namespace

std::vector<BreakKind> UnicodeLineBreaks(std::string_view text, std::string_view language) {
  std::vector<BreakKind> out(text.size() + 1, BreakKind::None);
  out[text.size()] = BreakKind::Mandatory;
  if (text.empty()) return out;
  const Points p = Decode(text);
#ifdef RIFTSHOT_HAVE_UNIBREAK
  static const bool ready = [] {
    init_linebreak();
    return true;
  }();
  (void)ready;
  std::vector<char> brks(text.size());
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), LanguageCode(language), brks.data());
  // The library marks the break after a character on its last byte.
  for (std::size_t i = 1; i < p.cp.size(); ++i) {
    const char b = brks[p.at[i] - 1];
    if (b == LINEBREAK_MUSTBREAK) out[p.at[i]] = BreakKind::Mandatory;
    else if (b == LINEBREAK_ALLOWBREAK) out[p.at[i]] = BreakKind::Allowed;
  }
#else
  (void)LanguageCode(language);
  StandInBreaks(p, out);
#endif
  // The strict rule for small kana and the long-vowel mark, in every script.
  for (std::size_t i = 1; i < p.cp.size(); ++i)
    if (out[p.at[i]] == BreakKind::Allowed && NoBreakBefore(p.cp[i])) out[p.at[i]] = BreakKind::None;
  return out;
}

std::vector<BreakKind> LineBreaks(std::string_view text, std::string_view language) {
  std::vector<BreakKind> out = UnicodeLineBreaks(text, language);
  if (text.empty()) return out;
  const Points p = Decode(text);
  const bool korean = language == "Korean", japanese = language == "Japanese";
  for (std::size_t i = 1; i < p.cp.size(); ++i) {
    BreakKind& b = out[p.at[i]];
    if (b != BreakKind::Allowed) continue;
    const Around a = Neighbours(p, i);
    if (SplitsAValue(a)) b = BreakKind::None;
    // Korean: only where a space or a phrase mark stands.
    else if (korean && !IsSpace(a.before) && a.before != kPhraseMark && (IsHangul(a.before) || IsHangul(a.after)))
      b = BreakKind::None;
    // Japanese: between phrases only.
    else if (japanese && IsCjk(a.before) && IsCjk(a.after) && a.before != kPhraseMark && !EndsJapanesePhrase(a.before))
      b = BreakKind::None;
  }
  // A phrase mark is a place to break in every script.
  for (std::size_t i = 1; i < p.cp.size(); ++i)
    if (p.cp[i - 1] == kPhraseMark && out[p.at[i]] == BreakKind::None && !NoBreakBefore(p.cp[i]))
      out[p.at[i]] = BreakKind::Allowed;
  return out;
}

std::string VisibleText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t at = i;
    if (utf8::Next(text, i) != kPhraseMark) out.append(text.substr(at, i - at));
  }
  return out;
}

namespace {

// Candidate line ends in (begin, end): offsets whose kind is Allowed.
std::size_t LastFitting(std::string_view text, std::size_t begin, std::size_t end, const std::vector<BreakKind>& kinds,
                        int width, const MeasureText& measure) {
  std::vector<std::size_t> candidates;
  for (std::size_t k = begin + 1; k < end; ++k)
    if (kinds[k] == BreakKind::Allowed) candidates.push_back(k);
  auto fits = [&](std::size_t stop) {
    std::size_t trimmed = stop;
    while (trimmed > begin && (text[trimmed - 1] == ' ' || text[trimmed - 1] == '\t')) --trimmed;
    return measure(VisibleText(text.substr(begin, trimmed - begin))) <= width;
  };
  // Widths grow with the end, so the last fitting candidate is found by halving.
  std::size_t lo = 0, hi = candidates.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    if (fits(candidates[mid])) lo = mid + 1;
    else hi = mid;
  }
  return lo == 0 ? 0 : candidates[lo - 1];
}

// The longest run of whole code points from `begin` that fits (at least one).
std::size_t CutInside(std::string_view text, std::size_t begin, std::size_t end, int width, const MeasureText& measure) {
  std::size_t best = begin, i = begin;
  while (i < end) {
    std::size_t next = i;
    utf8::Next(text, next);
    if (next > end) break;
    if (best > begin && measure(VisibleText(text.substr(begin, next - begin))) > width) break;
    best = i = next;
  }
  return std::max(best, std::min(end, begin + 1));
}

void LayOutParagraph(std::string_view text, std::size_t begin, std::size_t end, int width,
                     const std::vector<BreakKind>& rules, const std::vector<BreakKind>& unicode,
                     const MeasureText& measure, std::vector<LaidOutLine>& out) {
  auto push = [&](std::size_t from, std::size_t to, bool forced) {
    std::size_t trimmed = to;
    while (trimmed > from && (text[trimmed - 1] == ' ' || text[trimmed - 1] == '\t')) --trimmed;
    out.push_back({from, trimmed - from, measure(VisibleText(text.substr(from, trimmed - from))), forced});
  };
  if (begin == end) {
    out.push_back({begin, 0, 0, false});
    return;
  }
  while (begin < end) {
    const int whole = measure(VisibleText(text.substr(begin, end - begin)));
    if (width <= 0 || whole <= width) {
      push(begin, end, false);
      return;
    }
    bool forced = false;
    std::size_t stop = LastFitting(text, begin, end, rules, width, measure);
    if (stop == 0) {
      forced = true;
      stop = LastFitting(text, begin, end, unicode, width, measure);
    }
    if (stop == 0) stop = CutInside(text, begin, end, width, measure);
    push(begin, stop, forced);
    begin = stop;
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  }
}

}  // namespace

std::vector<LaidOutLine> LayOutLines(std::string_view text, int width, std::string_view language,
                                     const MeasureText& measure) {
  const std::vector<BreakKind> rules = LineBreaks(text, language);
  const std::vector<BreakKind> unicode = UnicodeLineBreaks(text, language);
  std::vector<LaidOutLine> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t nl = text.find('\n', start);
    const std::size_t stop = nl == std::string_view::npos ? text.size() : nl;
    LayOutParagraph(text, start, stop, width, rules, unicode, measure, lines);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace rift
