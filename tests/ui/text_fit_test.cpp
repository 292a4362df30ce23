// Every text of every screen, in the four languages, on an upright phone and
// a desktop window, laid out with the real font the way the renderer lays it
// out: no line may break inside a word or split a value from its unit, and
// no text may spill out of its box or run into another text.
#ifdef RIFTSHOT_HAVE_SDL
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "missions/mission_ads.h"
#include "missions/mission_board.h"
#include "missions/mission_item.h"
#include "missions/ren_wu_ban_view.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/line_breaks.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_screen.h"
#include "progression/out_upgrade_panel.h"
#include "shell_fixture.h"
#include "ui/access_settings.h"
#include "ui/bindings_page.h"

namespace rift::testing {
namespace {

// Fonts of the face at each pixel size, opened once for the whole test.
class Fonts {
 public:
  ~Fonts() {
    for (auto& [px, f] : fonts_) TTF_CloseFont(f);
    if (ready_) TTF_Quit();
  }
  bool Open() {
    path_ = FindFont("").found.string();
    ready_ = !path_.empty() && TTF_Init() == 0;
    return ready_;
  }
  TTF_Font* At(int px) {
    if (auto it = fonts_.find(px); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(path_.c_str(), px, 0);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    return fonts_[px] = f;
  }

 private:
  std::string path_;
  bool ready_ = false;
  std::map<int, TTF_Font*> fonts_;
};

struct Placed {
  Text* text;
  Rect drawn;  // pixels
  const UiScreen* screen;
  const Canvas* canvas;
  float lineHeight;  // a line's height takes in the leading above and below
};

class TextFitTest : public ShellTest, public ::testing::WithParamInterface<Vector2> {
 protected:
  void SetUp() override {
    if (!fonts.Open()) GTEST_SKIP() << "no font to measure with";
    world.screenSize(GetParam());
  }

  static const UiScreen* ScreenOf(Transform* t) {
    for (; t; t = t->parent())
      if (auto* s = t->gameObject()->GetComponent<UiScreen>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
  }
  static const Canvas* CanvasOf(Transform* t) {
    const Canvas* found = nullptr;
    for (; t; t = t->parent())
      if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
  }

  // Lays one text out as the renderer does: at its size, stepping down to
  // 60 % while it would spill out of its box or break inside a word.
  void Check(Text* text, const std::string& where, std::vector<Placed>& placed) {
    const RectTransform* rt = text->rectTransform();
    const Canvas* canvas = CanvasOf(text->transform());
    if (!canvas || !rt->laidOut() || rt->layoutAlpha() <= 0.f || text->text().empty()) return;
    const float k = canvas->ScaleFactor(world.screenSize());
    const Rect box{rt->worldRect().x * k, rt->worldRect().y * k, rt->worldRect().w * k, rt->worldRect().h * k};
    if (box.w < 2.f || box.h < 2.f) return;  // a token holder, never drawn
    const int own = std::clamp(static_cast<int>(std::lround(text->fontSize() * rt->layoutScale().y * k)), 4, 400);
    const int floor = std::max(4, static_cast<int>(std::lround(own * 0.6f)));
    const int wrap = text->wrap() ? std::max(1, static_cast<int>(box.w)) : 0;
    const std::string& language = Localization::Instance().CurrentLanguage();
    std::vector<LaidOutLine> lines;
    int px = own, lineHeight = 0;
    auto spills = [&] {
      bool bad = static_cast<float>(lines.size() * static_cast<std::size_t>(lineHeight)) > box.h + 1.f;
      for (const LaidOutLine& l : lines) bad = bad || l.forced || static_cast<float>(l.width) > box.w + 1.f;
      return bad;
    };
    for (;;) {
      TTF_Font* font = fonts.At(px);
      ASSERT_NE(font, nullptr);
      lineHeight = TTF_FontLineSkip(font);
      lines = LayOutLines(text->text(), wrap, language, [font](std::string_view s) {
        const std::string piece(s);
        int w = 0, h = 0;
        return piece.empty() || TTF_SizeUTF8(font, piece.c_str(), &w, &h) != 0 ? 0 : w;
      });
      if (px <= floor || !spills()) break;
      px = std::max(floor, px - std::max(1, px / 12));
    }
    const std::string name = where + " \"" + text->gameObject()->name() + "\": " + text->text();
    int widest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const LaidOutLine& l = lines[i];
      widest = std::max(widest, l.width);
      EXPECT_FALSE(l.forced) << name << "\n  breaks inside a word at line " << i + 1;
      if (i + 1 < lines.size()) {
        const std::string end = text->text().substr(l.start, l.length), next = text->text().substr(lines[i + 1].start, 3);
        const bool digitEnd = !end.empty() && std::isdigit(static_cast<unsigned char>(end.back()));
        const bool unitNext = next.rfind(">", 0) == 0 || next.rfind("%", 0) == 0 || next.rfind("\u25C6", 0) == 0;
        EXPECT_FALSE(digitEnd && unitNext) << name << "\n  splits a value from its unit";
      }
    }
    const float height = static_cast<float>(lines.size() * static_cast<std::size_t>(lineHeight));
    EXPECT_LE(static_cast<float>(widest), box.w + 1.f) << name << "\n  runs out of its box sideways";
    EXPECT_LE(height, box.h + 1.f) << name << "\n  runs out of its box";
    Rect drawn{box.x, box.y, static_cast<float>(widest), std::min(height, box.h)};
    if (text->alignment() == TextAlign::Center) drawn.x += (box.w - drawn.w) * 0.5f;
    else if (text->alignment() == TextAlign::Right) drawn.x += box.w - drawn.w;
    if (text->verticalAlignment() == TextVAlign::Middle) drawn.y += (box.h - drawn.h) * 0.5f;
    else if (text->verticalAlignment() == TextVAlign::Top) drawn.y += box.h - drawn.h;
    placed.push_back({text, drawn, ScreenOf(text->transform()), canvas, static_cast<float>(lineHeight)});
  }

  static bool Related(Transform* a, Transform* b) {
    for (Transform* t = a; t; t = t->parent())
      if (t == b) return true;
    for (Transform* t = b; t; t = t->parent())
      if (t == a) return true;
    return false;
  }

  // Every text shown now; `where` names the screen in the messages.
  void CheckScreen(const std::string& where) {
    Frames(3);
    std::vector<Placed> placed;
    for (Text* text : world.FindObjectsOfType<Text>())
      if (text->gameObject()->activeInHierarchy() && text->isActiveAndEnabled()) Check(text, where, placed);
    // Texts of one screen never run into each other.
    for (std::size_t i = 0; i < placed.size(); ++i)
      for (std::size_t j = i + 1; j < placed.size(); ++j) {
        const Placed &a = placed[i], &b = placed[j];
        if (a.screen != b.screen || a.canvas != b.canvas || Related(a.text->transform(), b.text->transform())) continue;
        const float w = std::min(a.drawn.x + a.drawn.w, b.drawn.x + b.drawn.w) - std::max(a.drawn.x, b.drawn.x);
        const float h = std::min(a.drawn.y + a.drawn.h, b.drawn.y + b.drawn.h) - std::max(a.drawn.y, b.drawn.y);
        // Lines touching by their leading are fine; a quarter of a line is not.
        const float leading = std::min(a.lineHeight, b.lineHeight) * 0.25f;
        EXPECT_FALSE(w > 2.f && h > leading) << where << ": \"" << a.text->text() << "\" runs into \"" << b.text->text()
                                         << "\"";
      }
  }

  void EveryScreen() {
    Home();
    CheckScreen("consent");
    Record()->isAgreeYinSi = true;
    Home();
    CheckScreen("home");
    Find<HomePanel>()->OpenSettings();
    CheckScreen("settings");
    world.FindObjectsOfType<AccessSetings>(true).front()->Open();
    CheckScreen("comfort");
    world.FindObjectsOfType<BindingsPage>(true).front()->Open();
    CheckScreen("keys");
    Home();
    // A video ready, and the first mission full: every row shows its button.
    RewardedAds& ads = RewardedAds::Of(world);
    ads.loadSeconds = 0.05f;
    if (!ads.isInitialized()) ads.Initialize("1234567", true);
    ads.isReady(kRewardPlacement);
    Frames(10);
    if (MissionBoard* board = CVgame::Interface().GetSystem<MissionBoard>().get())
      board->MissionItems[0]->JinduByAD(1.f);
    OpenMissionPanel(world);
    CheckScreen("missions");
    Home();
    OpenOutUpgradePanel(world);
    CheckScreen("permanent upgrades");
    Home();
    StartRun();
    CheckScreen("hud");
    LevelMgr* levels = LevelMgr::Instance();
    ASSERT_NE(levels, nullptr);
    levels->EnterInUpPanel(true);
    CheckScreen("upgrade screen");
    levels->InUpgradePanel->SetActive(false);
    levels->PauseGame();
    CheckScreen("pause");
    Time::timeScale(1.f);
    levels->pausePanel->SetActive(false);
    levels->EnterGameOverPanel();
    Frames(80);  // it fades in
    CheckScreen("game over");
  }

  Fonts fonts;
};

TEST_P(TextFitTest, EveryTextFitsInEveryLanguage) {
  for (const char* language : {"English", "Chinese", "Japanese", "Korean"}) {
    SCOPED_TRACE(language);
    Localization::Instance().CurrentLanguage(language);
    EveryScreen();
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextFitTest, ::testing::Values(Vector2{390.f, 844.f}, Vector2{1280.f, 720.f}),
                         [](const ::testing::TestParamInfo<Vector2>& size) {
                           return std::to_string(static_cast<int>(size.param.x)) + "x" +
                                  std::to_string(static_cast<int>(size.param.y));
                         });

}  // namespace
}  // namespace rift::testing
#endif
