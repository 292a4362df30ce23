// Line breaking by each script's rules: Japanese between marked phrases,
// Korean at spaces, Chinese between characters but not before closing
// punctuation, and a number kept with its unit or arrow; what cannot fit is
// marked forced rather than broken silently.
#ifdef RIFTSHOT_HAVE_SDL
#include "platform/sdl/line_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rift::testing {
namespace {

// Every code point is 10 pixels wide; the zero-width phrase mark is 0.
int TenEach(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 10 : 0;
  return n;
}

struct Laid {
  std::vector<std::string> lines;
  bool forced = false;
};

Laid Lay(const std::string& text, int width, const char* language) {
  Laid out;
  for (const LaidOutLine& l : LayOutLines(text, width, language, TenEach)) {
    out.lines.push_back(VisibleText(std::string_view(text).substr(l.start, l.length)));
    out.forced = out.forced || l.forced;
  }
  return out;
}

TEST(LineBreaksTest, EachScriptBreaksWhereItsRulesAllow) {
  struct Case {
    const char* language;
    std::string text;
    int width;
    std::vector<std::string> lines;
    bool forced;
  };
  const Case cases[] = {
      // Japanese: at the marked phrase boundary, never inside 受け取る.
      {"Japanese", "報酬を\u200b受け取る", 50, {"報酬を", "受け取る"}, false},
      {"Japanese", "ゲームを\u200b終了しますか？", 80, {"ゲームを", "終了しますか？"}, false},
      // A name without marks is one phrase: too long for its line, it is forced.
      {"Japanese", "反射ワームホール", 60, {"反射ワーム", "ホール"}, true},
      // Korean keeps its words whole.
      {"Korean", "웜홀을 발사하세요 지금", 60, {"웜홀을", "발사하세요", "지금"}, false},
      // Chinese breaks between characters, never before closing punctuation.
      {"Chinese", "主武器命中。敌人", 60, {"主武器命中。", "敌人"}, false},
      // English at spaces; a number keeps its arrow and its unit.
      {"English", "Base hit points 0 > 20", 120, {"Base hit", "points", "0 > 20"}, false},
      {"English", "Collect +10 \u25C6 now", 100, {"Collect", "+10 \u25C6 now"}, false},
      {"English", "The two holes stand 3 m apart", 110, {"The two", "holes stand", "3 m apart"}, false},
      {"English", "Line one\nline two", 0, {"Line one", "line two"}, false},
  };
  for (const Case& c : cases) {
    const Laid got = Lay(c.text, c.width, c.language);
    EXPECT_EQ(got.lines, c.lines) << c.language << ": " << c.text;
    EXPECT_EQ(got.forced, c.forced) << c.language << ": " << c.text;
  }
}

TEST(LineBreaksTest, SmallKanaAndTheLongVowelMarkNeverStartALine) {
  const std::string text = "ショット\u200bボーナス";
  const std::vector<BreakKind> breaks = LineBreaks(text, "Chinese");
  for (const char* small : {"ョ", "ッ", "ー"}) {
    for (std::size_t at = text.find(small); at != std::string::npos; at = text.find(small, at + 1))
      EXPECT_EQ(breaks[at], BreakKind::None) << small;
  }
}

}  // namespace
}  // namespace rift::testing
#endif
