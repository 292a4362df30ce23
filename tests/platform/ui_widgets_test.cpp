// The widgets' own behaviour: stick values and events, sliders, drop-downs,
// text fields, image fills and the layout rules.
#include <cmath>

#include "platform/ui/ui_factory.h"
#include "ui_test_support.h"

namespace rift::testing {
namespace {

using Ev = InputEventType;

// ---- virtual joystick ------------------------------------------------------

TEST_F(UiTest, JoystickValueIsAFractionOfTheRadiusCappedAtOne) {
  VirtualJoystick* stick = Put(ui::CreateJoystick(canvas->transform(), "stick", 200.f), {500.f, 500.f}, {200.f, 200.f});
  std::vector<std::string> journal;
  Vector2 atRelease{};
  stick->onPress.Add([&] { journal.push_back("press"); });
  stick->onValueChanged.Add([&](Vector2) { journal.push_back("change"); });
  stick->onRelease.Add([&] {
    journal.push_back("release");
    atRelease = stick->value();
  });
  struct Case {
    Vector2 at, expected;
  };
  const Case cases[] = {{{550.f, 500.f}, {0.5f, 0.f}},
                        {{500.f, 430.f}, {0.f, -0.7f}},
                        {{800.f, 500.f}, {1.f, 0.f}},                    // beyond the rim: capped
                        {{700.f, 700.f}, {0.70710678f, 0.70710678f}}};  // capped along the diagonal
  Touch(Ev::TouchDown, 4, {500.f, 500.f});
  for (const Case& c : cases) {
    Touch(Ev::TouchMove, 4, c.at);
    EXPECT_NEAR(stick->value().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(stick->value().y, c.expected.y, 1e-4f);
    EXPECT_LE(stick->value().magnitude(), 1.f + 1e-6f);
  }
  Touch(Ev::TouchUp, 4, {700.f, 700.f});
  EXPECT_EQ(journal, (std::vector<std::string>{"press", "change", "change", "change", "change", "release"}));
  // The release still sees where the stick was; then it is back at zero.
  EXPECT_NEAR(atRelease.magnitude(), 1.f, 1e-4f);
  EXPECT_EQ(stick->value(), Vector2{});
  // The knob followed the value while held and is centred again.
  Frames(1);
  EXPECT_EQ(stick->handle()->anchoredPosition(), Vector2{});
}

TEST_F(UiTest, JoystickDeadZoneRescalesTheScaledValue) {
  VirtualJoystick* stick = Put(ui::CreateJoystick(canvas->transform(), "stick", 200.f), {500.f, 500.f}, {200.f, 200.f});
  stick->deadZone(0.2f);
  Touch(Ev::TouchDown, 1, {500.f, 500.f});
  Touch(Ev::TouchMove, 1, {515.f, 500.f});  // 0.15: inside the dead zone
  EXPECT_EQ(stick->ScaledValue(), Vector2{});
  Touch(Ev::TouchMove, 1, {560.f, 500.f});  // 0.6 -> (0.6 - 0.2) / 0.8
  EXPECT_NEAR(stick->ScaledValue().x, 0.5f, 1e-4f);
  Touch(Ev::TouchMove, 1, {600.f, 500.f});
  EXPECT_NEAR(stick->ScaledValue().x, 1.f, 1e-4f);
}

TEST_F(UiTest, JoystickMeasuringFromThePressReadsOnlyTheDrag) {
  VirtualJoystick* stick = Put(ui::CreateJoystick(canvas->transform(), "stick", 200.f), {500.f, 500.f}, {200.f, 200.f});
  stick->measureFromPress(true);
  // Pressed near the rim: that alone is no drag.
  Touch(Ev::TouchDown, 1, {580.f, 500.f});
  EXPECT_EQ(stick->value(), Vector2{});
  Touch(Ev::TouchMove, 1, {580.f, 450.f});  // half the radius down from the press
  EXPECT_NEAR(stick->value().x, 0.f, 1e-4f);
  EXPECT_NEAR(stick->value().y, -0.5f, 1e-4f);
  Touch(Ev::TouchMove, 1, {580.f, 200.f});  // capped at one radius
  EXPECT_NEAR(stick->value().magnitude(), 1.f, 1e-4f);
  Touch(Ev::TouchUp, 1, {580.f, 200.f});
  // The next press starts from its own point again.
  Touch(Ev::TouchDown, 2, {420.f, 560.f});
  EXPECT_EQ(stick->value(), Vector2{});
}

TEST_F(UiTest, AFloatingStickTakesHoldAnywhereInItsZoneAndItsBaseFollows) {
  // A 400 x 400 zone around (500, 500); the base (range 100) rests 100 below the centre.
  Image* zone = Put(ui::CreateImage(canvas->transform(), "zone", Color::clear()), {500.f, 500.f}, {400.f, 400.f});
  auto* stick = zone->gameObject()->AddComponent<VirtualJoystick>();
  Image* base = ui::CreateImage(zone->transform(), "base");
  Image* knob = ui::CreateImage(zone->transform(), "knob");
  stick->handle(knob->rectTransform());
  stick->floatingBase(base->rectTransform(), 100.f, {0.f, -100.f});
  Frames(1);
  EXPECT_EQ(base->rectTransform()->anchoredPosition(), (Vector2{0.f, -100.f}));

  Touch(Ev::TouchDown, 1, {600.f, 600.f});  // far from the base, inside the zone
  EXPECT_EQ(stick->value(), Vector2{});
  EXPECT_EQ(base->rectTransform()->anchoredPosition(), (Vector2{100.f, 100.f}));
  Touch(Ev::TouchMove, 1, {550.f, 600.f});  // half the range to the left
  EXPECT_NEAR(stick->value().x, -0.5f, 1e-4f);
  EXPECT_NEAR(knob->rectTransform()->anchoredPosition().x, 50.f, 1e-3f);
  Touch(Ev::TouchMove, 1, {600.f, 300.f});  // capped at the range
  EXPECT_NEAR(stick->value().magnitude(), 1.f, 1e-4f);
  Touch(Ev::TouchUp, 1, {600.f, 300.f});
  Frames(1);
  EXPECT_EQ(base->rectTransform()->anchoredPosition(), (Vector2{0.f, -100.f}));
  EXPECT_EQ(knob->rectTransform()->anchoredPosition(), (Vector2{0.f, -100.f}));
  // Outside the zone it is not touched at all.
  Touch(Ev::TouchDown, 2, {750.f, 500.f});
  EXPECT_FALSE(stick->isPressed());
}

// ---- slider --------------------------------------------------------------

TEST_F(UiTest, SliderFollowsThePointerAndNotifiesOnlyOnChange) {
  Slider* s = Put(ui::CreateSlider(canvas->transform(), "slider", 0.f, 10.f, 0.f), {600.f, 300.f}, {400.f, 40.f});
  std::vector<float> heard;
  s->onValueChanged.Add([&](float v) { heard.push_back(v); });
  MouseDown({500.f, 300.f});  // a quarter along
  MouseMove({700.f, 300.f});  // three quarters
  MouseMove({700.f, 300.f});  // same place: no news
  MouseMove({900.f, 300.f});  // past the end: clamped
  MouseUp({900.f, 300.f});
  EXPECT_EQ(heard, (std::vector<float>{2.5f, 7.5f, 10.f}));

  s->wholeNumbers(true);
  s->value(3.4f);
  EXPECT_EQ(s->value(), 3.f);
  s->SetValueWithoutNotify(6.f);
  EXPECT_EQ(heard.back(), 3.f);
  Frames(1);  // the fill follows the value
  EXPECT_FLOAT_EQ(s->fillRect()->anchorMax().x, 0.6f);

  s->interactable(false);
  ClickAt({450.f, 300.f});
  EXPECT_EQ(s->value(), 6.f);
}

// ---- drop-down -----------------------------------------------------------

TEST_F(UiTest, DropdownOpensChoosesAndCloses) {
  Dropdown* d = Put(ui::CreateDropdown(canvas->transform(), "dd", {"English", "Chinese", "Japanese", "Korean"}),
                    {600.f, 800.f}, {400.f, 80.f});
  std::vector<int> heard;
  d->onValueChanged.Add([&](int v) { heard.push_back(v); });
  EXPECT_EQ(d->captionText()->text(), "English");

  ClickAt({600.f, 800.f});
  ASSERT_TRUE(d->IsExpanded());
  // Items hang below the field, one itemHeight apart, starting after the padding.
  float thirdItemY = 800.f - 40.f - 4.f - 8.f - d->itemHeight * 2.5f;
  ClickAt({600.f, thirdItemY});
  EXPECT_FALSE(d->IsExpanded());
  EXPECT_EQ(d->value(), 2);
  EXPECT_EQ(d->captionText()->text(), "Japanese");
  EXPECT_EQ(heard, std::vector<int>{2});

  // A click outside the list closes it and changes nothing.
  ClickAt({600.f, 800.f});
  ASSERT_TRUE(d->IsExpanded());
  ClickAt({1700.f, 100.f});
  EXPECT_FALSE(d->IsExpanded());
  EXPECT_EQ(heard, std::vector<int>{2});

  d->value(9);  // clamped to the last option
  EXPECT_EQ(d->value(), 3);
  d->SetValueWithoutNotify(0);
  EXPECT_EQ(heard, (std::vector<int>{2, 3}));
}

// ---- input field -----------------------------------------------------------

class InputFieldTest : public UiTest {
 protected:
  InputFieldTest() {
    field = Put(ui::CreateInputField(canvas->transform(), "field", "name"), {600.f, 500.f}, {400.f, 80.f});
    field->onValueChanged.Add([this](const std::string& s) { changes.push_back(s); });
    field->onSubmit.Add([this](const std::string& s) { submitted.push_back(s); });
    field->onEndEdit.Add([this](const std::string& s) { ended.push_back(s); });
  }
  InputField* field = nullptr;
  std::vector<std::string> changes, submitted, ended;
};

TEST_F(InputFieldTest, TypingEditsUtf8TextAndReturnSubmits) {
  Type("x");
  EXPECT_EQ(field->text(), "");  // not focused: typing goes nowhere
  ClickAt({600.f, 500.f});
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(list.textInput.active);  // the back-end is asked for the keyboard
  Type("飞行员");
  Type("7");
  Key(KeyCode::Backspace);
  Key(KeyCode::Backspace);  // removes the whole three-byte character
  EXPECT_EQ(field->text(), "飞行");
  Key(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(list.textInput.active);
  EXPECT_EQ(changes, (std::vector<std::string>{"飞行员", "飞行员7", "飞行员", "飞行"}));
  EXPECT_EQ(submitted, std::vector<std::string>{"飞行"});
  EXPECT_EQ(ended, std::vector<std::string>{"飞行"});
}

TEST_F(InputFieldTest, LimitsFiltersAndEndingAnEditByClickingElsewhere) {
  field->characterLimit(4);
  field->contentType(InputField::ContentType::IntegerNumber);
  ClickAt({600.f, 500.f});
  Type("-1a2.345");  // a minus only first; letters and points refused; four characters at most
  EXPECT_EQ(field->text(), "-123");
  ClickAt({100.f, 100.f});
  EXPECT_FALSE(field->isFocused());
  EXPECT_TRUE(submitted.empty());
  EXPECT_EQ(ended, std::vector<std::string>{"-123"});
  // Text set by code is filtered like typing.
  field->text("9x9");
  EXPECT_EQ(field->text(), "99");
  // Broken UTF-8 is dropped, not stored.
  field->contentType(InputField::ContentType::Standard);
  field->text(std::string("a\xff") + "b");
  EXPECT_EQ(field->text(), "ab");
}

// ---- images and layout -----------------------------------------------------

float TrianglesArea(const DrawList& l) {
  double area = 0;
  for (std::size_t i = 0; i + 2 < l.indices.size(); i += 3) {
    const DrawVertex &a = l.vertices[l.indices[i]], &b = l.vertices[l.indices[i + 1]], &c = l.vertices[l.indices[i + 2]];
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
  }
  return static_cast<float>(area);
}

TEST_F(UiTest, FillAmountCutsTheImageByMethod) {
  Image* img = Put(ui::CreateImage(canvas->transform(), "bar"), {500.f, 500.f}, {200.f, 100.f});
  struct Case {
    FillMethod method;
    FillOrigin origin;
    float amount, expectedShare;
  };
  const Case cases[] = {
      {FillMethod::None, FillOrigin::Left, 0.3f, 1.f},          {FillMethod::Horizontal, FillOrigin::Left, 0.5f, 0.5f},
      {FillMethod::Horizontal, FillOrigin::Right, 0.25f, 0.25f}, {FillMethod::Vertical, FillOrigin::Bottom, 0.7f, 0.7f},
      {FillMethod::Radial360, FillOrigin::Top, 0.5f, 0.5f},      {FillMethod::Radial360, FillOrigin::Top, 0.125f, 0.0625f},
      {FillMethod::Radial360, FillOrigin::Top, 0.75f, 0.75f},   {FillMethod::Radial360, FillOrigin::Top, 0.f, 0.f},
  };
  for (const Case& c : cases) {
    img->fillMethod(c.method);
    img->fillOrigin(c.origin);
    img->fillAmount(c.amount);
    render->Paint(world);
    // On a 200x100 rectangle a radial eighth from the top is the triangle
    // from the centre to the top edge: 50 x 50 / 2 of 20000.
    EXPECT_NEAR(TrianglesArea(list) / 20000.f, c.expectedShare, 1e-3f)
        << static_cast<int>(c.method) << " " << c.amount;
  }
  img->fillAmount(std::nanf(""));  // a bar over a zero maximum
  EXPECT_EQ(img->fillAmount(), 0.f);
  img->fillAmount(3.f);
  EXPECT_EQ(img->fillAmount(), 1.f);
}

TEST_F(UiTest, LayoutFollowsAnchorsPivotScaleAndGroups) {
  Image* panel = ui::CreateImage(canvas->transform(), "panel");
  panel->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {100.f, 0.f}, {800.f, 400.f});
  Image* inner = ui::CreateImage(panel->transform(), "inner");
  inner->rectTransform()->Stretch(10.f, 20.f, 30.f, 40.f);
  Image* corner = ui::CreateImage(panel->transform(), "corner");
  corner->rectTransform()->Place({1.f, 1.f}, {1.f, 1.f}, {-5.f, -5.f}, {50.f, 60.f});
  Image* bar = ui::CreateImage(panel->transform(), "bar");
  bar->rectTransform()->anchorMin({0.f, 0.f});
  bar->rectTransform()->anchorMax({0.25f, 1.f});  // a boss bar at a quarter of its hit points
  bar->rectTransform()->sizeDelta({0.f, 0.f});
  auto* group = ui::AddCanvasGroup(panel->gameObject(), 0.5f);
  ui::AddCanvasGroup(inner->gameObject(), 0.5f);
  Frames(1);
  EXPECT_EQ(panel->rectTransform()->worldRect(), (Rect{660.f, 340.f, 800.f, 400.f}));
  EXPECT_EQ(inner->rectTransform()->worldRect(), (Rect{670.f, 360.f, 760.f, 340.f}));
  EXPECT_EQ(corner->rectTransform()->worldRect(), (Rect{1405.f, 675.f, 50.f, 60.f}));
  EXPECT_EQ(bar->rectTransform()->worldRect(), (Rect{660.f, 340.f, 200.f, 400.f}));
  EXPECT_FLOAT_EQ(inner->rectTransform()->layoutAlpha(), 0.25f);

  // Scaling the panel scales its children about the panel's pivot.
  panel->transform()->localScale({0.5f, 0.5f});
  group->alpha(1.f);
  Frames(1);
  EXPECT_EQ(panel->rectTransform()->worldRect(), (Rect{860.f, 440.f, 400.f, 200.f}));
  EXPECT_EQ(corner->rectTransform()->worldRect(), (Rect{1232.5f, 607.5f, 25.f, 30.f}));
  EXPECT_FLOAT_EQ(inner->rectTransform()->layoutAlpha(), 0.5f);
}

}  // namespace
}  // namespace rift::testing
