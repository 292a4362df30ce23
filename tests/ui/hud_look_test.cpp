// The HUD in a fight (a boss, cool-downs under way, a part-charged special
// weapon) and the first-play guide, in each window size, language and
// control scheme: everything stays on screen, and each frame is saved as
// hud_<language>_<controls>_<size>.png and guide_... for a look.
#include "ui/hud_window_fixture.h"

#ifdef RIFTSHOT_HAVE_SDL
#include <initializer_list>
#include <string>

#include "platform/game_object.h"
#include "platform/ui/ui_factory.h"
#include "ui/fire_btn.h"

namespace rift::testing {
namespace {

struct Look {
  Vector2 size;
  const char* language;
  ControlPreference controls;
};

std::string NameOf(const Look& l) {
  return std::string(l.language) + (l.controls == ControlPreference::Touch ? "_touch_" : "_desktop_") +
         std::to_string(static_cast<int>(l.size.x)) + "x" + std::to_string(static_cast<int>(l.size.y));
}

class HudLookTest : public HudWindowTest, public ::testing::WithParamInterface<Look> {
 protected:
  void SetUp() override {
    if (!Open(GetParam().size, GetParam().controls, GetParam().language)) GTEST_SKIP() << "no SDL window: " << why;
  }
  bool OnScreen(const Component* c) {
    const Rect r = PixelRectOf(c->gameObject()->GetComponent<RectTransform>());
    const Vector2 s = world.screenSize();
    return r.x >= 0.f && r.y >= 0.f && r.xMax() <= s.x && r.yMax() <= s.y;
  }
};

TEST_P(HudLookTest, AFightAndTheGuideFitTheWindow) {
  auto m = Model();
  m->BossMaxHP.Value(5000);
  m->BossHP.Value(3120);
  m->MainWeaponCDremain.Value(m->MainWeaponCDMax.Value() * 0.6f);
  m->PlayerFinalWeaponCharge.Value(37.f);
  m->WormholeWeaponCDMax.Value(6.f);
  m->WormholeWeaponCDremain.Value(2.36f);
  m->Gold.Value(1280);
  m->PlayerHP.Value(m->PlayerMaxHP.Value() * 2 / 3);
  m->levelJinDu.Value(0.6f);
  Step(3);
  const Image* boss = hud->bossHP->transform()->parent()->gameObject()->GetComponent<Image>();
  EXPECT_TRUE(OnScreen(boss));
  // The boss bar keeps clear of the bars and counters above it.
  const Rect bossRect = PixelRectOf(boss->gameObject()->GetComponent<RectTransform>());
  for (const Component* c : std::initializer_list<const Component*>{hud->HP.get(), hud->EP.get(), hud->GoldNum.get(),
                                                                    hud->timeText.get(), hud->pause.get(), hud->jindu.get()}) {
    const Rect r = PixelRectOf(c->gameObject()->GetComponent<RectTransform>());
    EXPECT_FALSE(r.x < bossRect.xMax() && bossRect.x < r.xMax() && r.y < bossRect.yMax() && bossRect.y < r.yMax())
        << c->gameObject()->name();
  }
  Save("hud_" + NameOf(GetParam()) + ".png");

  hud->新手引导->SetActive(true);
  Step(3);
  const Transform* panel = hud->新手引导->transform()->GetChild(0);
  EXPECT_TRUE(OnScreen(panel->gameObject()->GetComponent<Image>()));
  Save("guide_" + NameOf(GetParam()) + ".png");
  // Every text had its translation, and nothing went wrong (but the fresh
  // record a first start reports).
  for (LogLevel level : {LogLevel::Warning, LogLevel::Error})
    for (const std::string& line : log.Texts(level))
      if (line.find("does not exist") == std::string::npos) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Looks, HudLookTest,
                         ::testing::Values(Look{{390.f, 844.f}, "Chinese", ControlPreference::Touch},
                                           Look{{390.f, 844.f}, "English", ControlPreference::Touch},
                                           Look{{1280.f, 720.f}, "Chinese", ControlPreference::Desktop},
                                           Look{{1280.f, 720.f}, "English", ControlPreference::Desktop},
                                           Look{{1280.f, 720.f}, "Japanese", ControlPreference::Touch},
                                           Look{{390.f, 844.f}, "Korean", ControlPreference::Touch}),
                         [](const ::testing::TestParamInfo<Look>& look) { return NameOf(look.param); });

}  // namespace
}  // namespace rift::testing
#endif
