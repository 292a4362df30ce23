// Flying the ship with fingers through the SDL back-end, upright on a phone
// (390x844) and sideways (1280x720): a drag on the stick moves the ship, a
// tap on a fire button fires that slot, a drag on one turns the ship and a
// release fires that way; and the controls sit where the thumbs are.
#include "ui/hud_window_fixture.h"

#ifdef RIFTSHOT_HAVE_SDL
#include <algorithm>
#include <vector>

#include "platform/i18n/localized_text.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/virtual_joystick.h"
#include "ui/fire_btn.h"

namespace rift::testing {
namespace {

struct Window {
  const char* name;
  Vector2 size;
};

class TouchControlsTest : public HudWindowTest, public ::testing::WithParamInterface<Window> {
 protected:
  void SetUp() override {
    if (!Open(GetParam().size, ControlPreference::Touch)) GTEST_SKIP() << "no SDL window: " << why;
    model = Model();
  }
  Vector2 Centre(const Component* widget) { return PixelsOf(widget->gameObject()->GetComponent<RectTransform>()); }
  // The widget's radius in window pixels.
  float Radius(const Component* widget) {
    return PixelRectOf(widget->gameObject()->GetComponent<RectTransform>()).w * 0.5f;
  }
  // The move stick's drawn base, where a player puts the thumb.
  const RectTransform* StickBase() {
    return hud->JoyMove->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>();
  }

  std::shared_ptr<RuntimeDataModel> model;
};

TEST_P(TouchControlsTest, ADragOnTheStickMovesTheShipWithoutTurningIt) {
  const Vector2 start = ship->transform()->position();
  const Vector2 heading = ship->transform()->up();
  const Vector2 stick = PixelsOf(StickBase());
  const float r = PixelRectOf(StickBase()).w * 0.5f;
  Down(1, stick);
  Move(1, stick + Vector2{r, 0.f});  // full right
  Step(50);
  const Vector2 moved = ship->transform()->position() - start;
  EXPECT_GT(moved.x, 1.f);  // about 2 units a second
  EXPECT_NEAR(moved.y, 0.f, 0.05f);
  EXPECT_NEAR(Vector2::Angle(heading, ship->transform()->up()), 0.f, 0.01f);

  // Up and to the left, half way: slower, the other way.
  Move(1, stick + Vector2{-0.45f * r, 0.45f * r});
  const Vector2 before = ship->transform()->position();
  Step(30);
  const Vector2 step = ship->transform()->position() - before;
  EXPECT_LT(step.x, -0.1f);
  EXPECT_GT(step.y, 0.1f);

  // Let go: the ship stops.
  Up(1, stick + Vector2{-0.45f * r, 0.45f * r});
  const Vector2 released = ship->transform()->position();
  Step(20);
  EXPECT_EQ(ship->transform()->position(), released);

  // A thumb that lands beside the drawn base still takes hold: the base
  // comes to it, and the drag counts from there.
  const Vector2 beside = stick + Vector2{0.f, 1.25f * r};
  Down(2, beside);
  EXPECT_NEAR(PixelsOf(StickBase()).y, beside.y, 1.f);
  Move(2, beside + Vector2{0.f, -r});  // full down
  Step(30);
  EXPECT_LT(ship->transform()->position().y - released.y, -0.5f);
  Up(2, beside + Vector2{0.f, -r});
  Step();
  EXPECT_NEAR(PixelsOf(StickBase()).y, stick.y, 1.f);  // back at rest
}

TEST_P(TouchControlsTest, ATapOnEachFireButtonFiresThatSlotOnly) {
  // Nothing in reach: each slot fires straight ahead.
  ASSERT_TRUE(ship->mainWeapon && ship->finalWeapon && ship->wormholeWeapon);
  model->PlayerFinalWeaponCharge.Value(100.f);  // the special slot is ready
  Step();

  Tap(1, Centre(hud->JoyMain.get()));
  EXPECT_GT(model->MainWeaponCDremain.Value(), 0.f);
  EXPECT_EQ(model->PlayerFinalWeaponCharge.Value(), 100.f);
  EXPECT_EQ(model->WormholeWeaponCDremain.Value(), 0.f);

  Tap(2, Centre(hud->JoyFinal.get()));
  EXPECT_EQ(model->PlayerFinalWeaponCharge.Value(), 0.f);  // spent
  EXPECT_EQ(model->WormholeWeaponCDremain.Value(), 0.f);

  Tap(3, Centre(hud->JoyWW.get()));
  EXPECT_GT(model->WormholeWeaponCDremain.Value(), 0.f);
}

TEST_P(TouchControlsTest, ADragOnAFireButtonAimsTheShipAndTheReleaseFiresThatWay) {
  const Vector2 button = Centre(hud->JoyMain.get());
  const float r = Radius(hud->JoyMain.get());
  const Vector2 toward = Vector2{-1.f, 1.f}.normalized();  // up and to the left
  Down(1, button);
  Move(1, button + toward * (0.3f * r));
  Move(1, button + toward * (0.8f * r));
  EXPECT_LT(Vector2::Angle(ship->transform()->up(), toward), 0.5f);
  EXPECT_EQ(model->MainWeaponCDremain.Value(), 0.f);  // dragging only aims

  Up(1, button + toward * (0.8f * r));
  EXPECT_GT(model->MainWeaponCDremain.Value(), 0.f);  // the release fired
  EXPECT_LT(Vector2::Angle(ship->transform()->up(), toward), 0.5f);
}

// A thumb resting on the main fire button for a second and a half: with "hold to
// fire" the slot fires again and again while it rests; without, nothing
// fires, neither while it rests nor when it lifts.
TEST_P(TouchControlsTest, AHeldFireButtonKeepsFiringOnlyWithHoldToFire) {
  struct Off {
    ~Off() { PlayerSettings::Current().holdToFire = false; }
  } off;
  const Vector2 button = Centre(hud->JoyMain.get());
  for (bool hold : {false, true}) {
    PlayerSettings::Current().holdToFire = hold;
    Step(40);  // the slot ready again
    model->PlayerEP.Value(model->PlayerMaxEP.Value());
    int shots = 0;
    float last = model->MainWeaponCDremain.Value();
    auto count = [&] {
      const float now = model->MainWeaponCDremain.Value();
      if (now > last) ++shots;  // a shot starts the cool-down afresh
      last = now;
    };
    Down(1, button);
    count();
    for (int i = 0; i < 90; ++i) {
      Step();
      count();
    }
    Up(1, button);
    count();
    if (hold) EXPECT_GE(shots, 3);
    else EXPECT_EQ(shots, 0);
  }
}

TEST_P(TouchControlsTest, OneThumbMovesWhileTheOtherFires) {
  const Vector2 start = ship->transform()->position();
  const Vector2 stick = PixelsOf(StickBase());
  Down(1, stick);
  Move(1, stick + Vector2{0.f, PixelRectOf(StickBase()).w * 0.5f});  // full up
  Tap(2, Centre(hud->JoyMain.get()));
  EXPECT_GT(model->MainWeaponCDremain.Value(), 0.f);  // fired while flying
  Step(30);
  EXPECT_GT(ship->transform()->position().y - start.y, 0.5f);
  Up(1, stick);
}

// Thumbs: the stick in the bottom-left, the fire buttons in the bottom-right,
// all on screen and apart from one another and from the bars above. The
// frame is saved as touch_<size>.png for a look.
TEST_P(TouchControlsTest, TheControlsSitWhereTheThumbsAre) {
  const Vector2 size = world.screenSize();
  const Rect screen{0.f, 0.f, size.x, size.y};
  auto rectOf = [&](const Component* c) { return PixelRectOf(c->gameObject()->GetComponent<RectTransform>()); };
  auto inside = [&](const Rect& r) {
    return r.x >= 0.f && r.y >= 0.f && r.xMax() <= screen.w && r.yMax() <= screen.h;
  };
  auto overlap = [](const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
  };
  const Rect stick = rectOf(hud->JoyMove.get());  // where a thumb takes hold of it
  EXPECT_LT(stick.center().x, size.x * 0.4f);
  EXPECT_LT(stick.center().y, size.y * 0.45f);
  std::vector<Rect> controls{stick};
  for (const FireBtn* b : {hud->JoyMain.get(), hud->JoyFinal.get(), hud->JoyWW.get()}) {
    const Rect r = rectOf(b);
    EXPECT_GT(r.center().x, size.x * 0.5f);
    EXPECT_LT(r.center().y, size.y * 0.5f);
    controls.push_back(r);
  }
  // The weapon names beside the buttons.
  for (const LocalizedText* name : {hud->mainWName.get(), hud->finWName.get(), hud->wormWName.get()})
    controls.push_back(rectOf(name));
  const std::vector<Rect> top{rectOf(hud->HP.get()), rectOf(hud->EP.get()), rectOf(hud->GoldNum.get()),
                              rectOf(hud->timeText.get()), rectOf(hud->pause.get()), rectOf(hud->jindu.get())};
  for (std::size_t i = 0; i < controls.size(); ++i) {
    EXPECT_TRUE(inside(controls[i])) << "control " << i;
    for (std::size_t j = i + 1; j < controls.size(); ++j) EXPECT_FALSE(overlap(controls[i], controls[j])) << i << " " << j;
    for (const Rect& t : top) EXPECT_FALSE(overlap(controls[i], t)) << "control " << i;
  }
  for (std::size_t i = 0; i < top.size(); ++i) {
    EXPECT_TRUE(inside(top[i])) << "top " << i;
    for (std::size_t j = i + 1; j < top.size(); ++j) EXPECT_FALSE(overlap(top[i], top[j])) << "top " << i << " " << j;
  }
  // A thumb on the stick, another dragging the main button, for the picture.
  const Vector2 s = PixelsOf(StickBase());
  Down(1, s);
  Move(1, s + Vector2{0.6f, 0.4f} * (PixelRectOf(StickBase()).w * 0.5f));
  const Vector2 m = Centre(hud->JoyMain.get());
  Down(2, m);
  Move(2, m + Vector2{-0.5f, 0.6f} * Radius(hud->JoyMain.get()));
  Step(5);
  Save(std::string("touch_") + GetParam().name + ".png");
  Up(1, s);
  Up(2, m);
}

INSTANTIATE_TEST_SUITE_P(Windows, TouchControlsTest,
                         ::testing::Values(Window{"390x844", {390.f, 844.f}}, Window{"1280x720", {1280.f, 720.f}}),
                         [](const ::testing::TestParamInfo<Window>& window) {
                           return std::string(window.param.size.x < window.param.size.y ? "Upright" : "Wide");
                         });

}  // namespace
}  // namespace rift::testing
#endif
