/*
 * Fills a world with a demo of the engine's sprites, text, widgets, touch sticks, tweens and
 * rewarded ads. The entry point at the end builds the camera and world-space sprites first, then a
 * canvas whose panels are placed by fixed coordinates. After that the scene runs by itself:
 * components react to engine calls, looping tweens restart themselves from their completion
 * callbacks, and widget callbacks update nearby labels. Those callbacks can fire after the
 * function that made them has returned, so they reach objects through handles that they test
 * before use, and keep changing values in shared pointers.
 */
#include "app/gallery_scene.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/ads/rewarded_ads.h"
#include "platform/audio/audio_kit.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_factory.h"
#include "platform/world.h"

namespace rift {
namespace {

constexpr const char* kAdPlacement = "rewardedVideo";
const Color kAccent{0.45f, 0.78f, 1.f, 1.f};
// Copied from the theme once at start-up, so changing the theme afterwards does not reach labels
// that use this default.
const Color kMuted = ui::DefaultTheme().mutedText;

// A world without an audio kit gives null here, and the click is then silent.
void Click(World& w) {
  if (AudioKit* audio = AudioKit::Of(w)) audio->Play(Sound::ButtonClick);
}

// Places a box by its top-left corner, measured from the parent's top-left.
template <class W>
W* At(W* widget, float x, float y, float w, float h) {
  // Anchor and pivot are both the top-left corner. The UI's y axis points up, hence the minus
  // sign: y = 110 puts the box's top edge 110 units below the parent's top.
  widget->rectTransform()->Place({0.f, 1.f}, {0.f, 1.f}, {x, -y}, {w, h});
  return widget;
}

Image* Panel(Transform* root, const std::string& name, float x, float y, float w, float h, std::string_view title) {
  Image* panel = At(ui::CreatePanel(root, name), x, y, w, h);
  // The header keeps a margin of 28 on both sides, so a panel 600 wide gets a header 544 wide. It
  // spans 18 to 62 from the top, and panel contents start below that.
  At(ui::CreateText(panel->transform(), "Header", title, 30.f, kAccent), 28.f, 18.f, w - 56.f, 44.f);
  return panel;
}

// The box is one and a half times the font size high, 39 for the default 26. With wrapping off, a
// long text stays on its one line instead of breaking out of that height.
Text* Label(Transform* parent, std::string_view text, float x, float y, float w, float size = 26.f, Color c = kMuted) {
  Text* t = At(ui::CreateText(parent, "Label", text, size, c), x, y, w, size * 1.5f);
  t->wrap(false);
  return t;
}

class Spin : public Component {
 public:
  explicit Spin(float degreesPerSecond) : speed_(degreesPerSecond) {}

 protected:
  // Scaling by the frame time keeps the speed independent of the frame rate: at -70 degrees per
  // second a full turn takes about 5.1 seconds.
  void Update() override { transform()->Rotate(speed_ * world().time().deltaTime); }

 private:
  float speed_;
};

// Shows the rewarded-ads callbacks as they arrive.
class AdsStatus : public Component, public IRewardedAdsListener {
 public:
  explicit AdsStatus(Text* text) : text_(text) {}
  void OnAdsReady(const std::string& p) override { Show("ready: " + p); }
  void OnAdsDidError(const std::string& message) override { Show("error: " + message); }
  void OnAdsDidStart(const std::string& p) override { Show("playing: " + p); }
  void OnAdsDidFinish(const std::string& p, ShowResult r) override {
    Show(std::string("finished: ") + (r == ShowResult::Completed ? "watched to the end" : r == ShowResult::Skipped ? "skipped" : "failed"));
  }

 protected:
  // The ads service is given a plain pointer to this component, so the listener added here has to
  // be removed in OnDestroy; otherwise the service would go on calling a destroyed object.
  void Awake() override { RewardedAds::Of(world()).AddListener(this); }
  void OnDestroy() override { RewardedAds::Of(world()).RemoveListener(this); }

 private:
  void Show(const std::string& s) {
    if (Text* t = text_.get()) t->text(s);
  }
  // A handle rather than a pointer, so a callback that arrives after the text is gone does
  // nothing.
  Handle<Text> text_;
};

// Fills 0 -> 1 again and again, like a cool-down.
void LoopFill(Image* image, float seconds) {
  // Each round captures a handle, not the image pointer. Once the image is destroyed the handle
  // yields null and the loop ends there instead of starting another tween.
  Handle<Image> h(image);
  image->fillAmount(0.f);
  // Linear easing makes the fill advance at a constant rate, as a timer should. The next round
  // sets it back to 0 before filling again.
  Tweens::FillAmount(image, 1.f, seconds).SetEase(Ease::Linear).OnComplete([h, seconds] {
    if (Image* i = h.get()) LoopFill(i, seconds);
  });
}

// Moves from a to b and back, then calls itself. Because a round ends at a, the next one starts
// without a jump; a full round takes twice `seconds`. The loop stops when the game object is gone.
void PingPong(Transform* t, Vector2 a, Vector2 b, float seconds) {
  Handle<GameObject> h(t->gameObject());
  Tweens::NewSequence()
      .Append(Tweens::LocalMove(t, b, seconds).SetEase(Ease::InOutSine))
      .Append(Tweens::LocalMove(t, a, seconds).SetEase(Ease::InOutSine))
      .OnComplete([h, a, b, seconds] {
        if (GameObject* g = h.get()) PingPong(g->transform(), a, b, seconds);
      });
}

// The first round grows from the current scale to 1.25; later ones start from the 0.8 where the
// previous round ended, so the scale swings between 0.8 and 1.25 without a reset.
void Pulse(Transform* t, float seconds) {
  Handle<GameObject> h(t->gameObject());
  Tweens::NewSequence()
      .Append(Tweens::Scale(t, 1.25f, seconds).SetEase(Ease::OutSine))
      .Append(Tweens::Scale(t, 0.8f, seconds).SetEase(Ease::InOutSine))
      .OnComplete([h, seconds] {
        if (GameObject* g = h.get()) Pulse(g->transform(), seconds);
      });
}

void Blink(Graphic* g, float seconds) {
  Handle<Graphic> h(g);
  Tweens::NewSequence()
      .Append(Tweens::Fade(g, 0.15f, seconds))
      .Append(Tweens::Fade(g, 1.f, seconds))
      .OnComplete([h, seconds] {
        if (Graphic* x = h.get()) Blink(x, seconds);
      });
}

// The floating number: pops up, rises, starts over.
void FloatNumber(WorldText* text, Vector2 base) {
  Handle<WorldText> h(text);
  Transform* t = text->transform();
  // The previous round left the text 0.6 higher, at full scale and transparent, so position, scale
  // and alpha must be put back before the new sequence is built.
  t->position(base);
  t->localScale({0.f, 0.f});
  text->alpha(1.f);
  // Pops up in 0.2 s, then rises and fades together for 0.5 s, then waits 0.6 s unseen: a new
  // number appears every 1.3 s.
  Tweens::NewSequence()
      .Append(Tweens::Scale(t, 1.f, 0.2f))
      .Append(Tweens::Move(t, base + Vector2{0.f, 0.6f}, 0.5f))
      .Join(Tweens::Fade(text, 0.f, 0.5f))
      .AppendInterval(0.6f)
      .OnComplete([h, base] {
        if (WorldText* x = h.get()) FloatNumber(x, base);
      });
}

void BuildScene(World& w) {
  GameObject* cam = w.CreateGameObject("Main Camera");
  cam->tag("MainCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize(5.f);
  camera->backgroundColor({0.02f, 0.03f, 0.08f, 1.f});

  // A fixed starfield, from its own little generator.
  Sprite star;
  star.name = "gallery.star";
  star.size = {1.f, 1.f};
  // An opaque centre with eight transparent rim points at radius 0.5, so blending between them
  // gives a soft round glow.
  star.vertices.push_back({{0.f, 0.f}, Color::white()});
  for (int i = 0; i < 8; ++i) star.vertices.push_back({Vector2::FromAngle(45.f * i) * 0.5f, Color::white().WithAlpha(0.f)});
  // One triangle per rim segment, fanned around vertex 0. The modulo closes the ring: for i = 7
  // the corners are 0, 8 and 1.
  for (std::uint32_t i = 0; i < 8; ++i) star.indices.insert(star.indices.end(), {0u, 1 + i, 1 + (i + 1) % 8});
  // The sprite is moved into the library, so `star` must not be used after this; the stars share
  // the returned pointer.
  const Sprite* starSprite = SpriteLibrary::Instance().Add(std::move(star));
  // The fixed seed gives the same sky on each run. It must not be 0, since the shifts and xors
  // below would then yield 0 for ever.
  std::uint32_t seed = 2463534242u;
  auto next = [&seed] {
    seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
    // The result runs from 0 to 0.9999 in steps of 1/10000.
    return static_cast<float>(seed % 10000u) / 10000.f;
  };
  for (int i = 0; i < 220; ++i) {
    GameObject* s = w.CreateGameObject("Star");
    // Values in braces are evaluated left to right, so x takes the first draw and y the second.
    // Adding, removing or reordering a draw in this loop changes the stars that follow. Positions
    // cover x from -9.5 to 9.5 and y from -5.2 to 5.2.
    s->transform()->position({next() * 19.f - 9.5f, next() * 10.4f - 5.2f});
    auto* r = s->AddComponent<SpriteRenderer>();
    r->sprite(starSprite);
    float size = 0.03f + next() * 0.08f;
    r->size({size, size});
    r->color({0.75f + next() * 0.25f, 0.85f, 1.f, 0.35f + next() * 0.6f});
    // A negative order keeps the stars behind the sprites below, which stay at their default
    // order.
    r->sortingOrder(-10);
  }

  // The strip of scene sprites along the bottom.
  struct Item {
    // `x` and `size` (the width) are in world units, `spin` is in degrees per second; a spin of 0
    // adds no Spin component.
    const char* sprite;
    float x, size, spin;
  };
  const Item items[] = {{"ship", -6.6f, 1.1f, 0.f},  {"bullet", -5.5f, 0.5f, 0.f}, {"enemy", -4.3f, 1.f, 0.f},
                        {"wormhole", -1.f, 1.2f, -70.f}, {"coin", 2.2f, 0.7f, 0.f}, {"heart", 3.4f, 0.7f, 0.f},
                        {"diamond", 4.6f, 0.7f, 0.f}};
  for (const Item& it : items) {
    GameObject* go = w.CreateGameObject(it.sprite);
    go->transform()->position({it.x, -4.25f});
    auto* r = go->AddComponent<SpriteRenderer>(it.sprite);
    // The height follows the picture's own proportions: a sprite 2 wide and 1 tall shown at size
    // 1.2 becomes 1.2 by 0.6. If no sprite was found the ratio falls back to 1, which also avoids
    // reading through null.
    r->size({it.size, it.size * (r->sprite() ? r->sprite()->size.y / r->sprite()->size.x : 1.f)});
    if (it.spin != 0.f) go->AddComponent<Spin>(it.spin);
    // Wrapping the name in a std::string compares the characters; comparing two `const char*`
    // would compare addresses.
    if (std::string(it.sprite) == "ship") go->transform()->eulerZ(-90.f);
  }
  GameObject* number = w.CreateGameObject("Damage number");
  auto* text = number->AddComponent<WorldText>();
  text->text("128");
  text->fontSize(0.42f);
  text->color({1.f, 0.86f, 0.3f, 1.f});
  text->sortingOrder(5);
  FloatNumber(text, {-3.3f, -4.55f});
}

void BuildTextPanel(Transform* root) {
  Image* p = Panel(root, "Text", 40, 110, 600, 470, "Text · four languages");
  Transform* t = p->transform();
  Localization& l10n = Localization::Instance();
  // Matched by index with Localization::Languages(), so the order must be the same and that list
  // needs at least four entries.
  const char* tags[] = {"EN", "中文", "日本語", "한국어"};
  for (int i = 0; i < 4; ++i) {
    const std::string& lang = Localization::Languages()[static_cast<std::size_t>(i)];
    float y = 78.f + 52.f * static_cast<float>(i);
    Label(t, tags[i], 28.f, y + 4.f, 90.f, 22.f, kAccent);
    // Asks for the translation in a named language instead of the current one, so the four rows
    // show different languages at once and need no LocalizedText. Row tops are at 78, 130, 182 and
    // 234.
    Text* line = At(ui::CreateText(t, lang, l10n.TranslateIn("gallery.greeting", lang), 27.f), 110.f, y, 470.f, 44.f);
    line->wrap(false);
  }
  // A term in the current language with its tokens filled.
  Text* tokens = At(ui::CreateText(t, "Tokens", "", 30.f, {1.f, 0.85f, 0.4f, 1.f}), 28.f, 300.f, 544.f, 44.f);
  // The text is created empty because its words come from this key; the TextTokens component added
  // next supplies the values for its placeholders.
  tokens->gameObject()->AddComponent<LocalizedText>("gallery.tokens");
  auto* values = tokens->gameObject()->AddComponent<TextTokens>();
  values->Set("GOLD", "1250");
  values->Set("LEVEL", "7");
  Text* wrapped = At(ui::CreateText(t, "Wrapped", "", 24.f, ui::DefaultTheme().text), 28.f, 352.f, 544.f, 100.f);
  wrapped->verticalAlignment(TextVAlign::Top);
  wrapped->gameObject()->AddComponent<LocalizedText>("gallery.wrapped");
}

void BuildImagePanel(Transform* root) {
  Image* p = Panel(root, "Images", 40, 600, 600, 320, "Images · fill amounts");
  Transform* t = p->transform();
  // Hit-point bar: horizontal fill over a dark track.
  Label(t, "HP 65%", 28, 74, 150);
  Image* track = At(ui::CreateImage(t, "HP Track", {0.1f, 0.05f, 0.08f, 1.f}), 150, 74, 410, 30);
  track->cornerRadius(10.f);
  Image* hp = ui::CreateImage(track->transform(), "HP", {0.45f, 0.95f, 0.55f, 1.f});
  // The bar is a child stretched over its track, so the fill amount is a share of the track's
  // width: 0.65 of 410 is about 266.
  hp->rectTransform()->Stretch();
  hp->gradientBottom({0.12f, 0.62f, 0.3f, 1.f});
  hp->cornerRadius(10.f);
  hp->fillMethod(FillMethod::Horizontal);
  hp->fillAmount(0.65f);
  Label(t, "EP 40%", 28, 120, 150);
  Image* epTrack = At(ui::CreateImage(t, "EP Track", {0.05f, 0.07f, 0.14f, 1.f}), 150, 120, 410, 30);
  epTrack->cornerRadius(10.f);
  Image* ep = ui::CreateImage(epTrack->transform(), "EP", {0.5f, 0.8f, 1.f, 1.f});
  ep->rectTransform()->Stretch();
  ep->gradientBottom({0.2f, 0.45f, 0.95f, 1.f});
  ep->cornerRadius(10.f);
  ep->fillMethod(FillMethod::Horizontal);
  ep->fillAmount(0.4f);

  // Radial cool-downs over weapon icons, a vertical fill and plain sprites.
  const char* icons[] = {"ship", "wormhole", "enemy"};
  for (int i = 0; i < 3; ++i) {
    float x = 28.f + 110.f * static_cast<float>(i);
    Image* slot = At(ui::CreateImage(t, "Slot", {0.1f, 0.14f, 0.26f, 1.f}), x, 176, 96, 96);
    slot->cornerRadius(18.f);
    Image* icon = ui::CreateImage(slot->transform(), "Icon");
    icon->sprite(icons[i]);
    // Insets of 14 on each side leave a 68 by 68 icon in the 96 by 96 slot. The cool-down shade
    // made after it covers the whole slot, icon included.
    icon->rectTransform()->Stretch(14, 14, 14, 14);
    Image* cd = ui::CreateImage(slot->transform(), "Cooldown", {0.f, 0.f, 0.f, 0.6f});
    cd->rectTransform()->Stretch();
    cd->cornerRadius(18.f);
    cd->fillMethod(FillMethod::Radial360);
    cd->fillOrigin(FillOrigin::Top);
    // The slots show three states: a fixed quarter of shade, a shade that fills every 3 seconds,
    // and none.
    if (i == 0) cd->fillAmount(0.25f);
    else if (i == 1) LoopFill(cd, 3.f);
    else cd->fillAmount(0.f);
  }
  Image* column = At(ui::CreateImage(t, "Charge Track", {0.1f, 0.08f, 0.16f, 1.f}), 368, 176, 40, 96);
  column->cornerRadius(10.f);
  Image* charge = ui::CreateImage(column->transform(), "Charge", {1.f, 0.75f, 0.3f, 1.f});
  charge->rectTransform()->Stretch();
  charge->cornerRadius(10.f);
  charge->gradientBottom({1.f, 0.4f, 0.25f, 1.f});
  charge->fillMethod(FillMethod::Vertical);
  charge->fillAmount(0.7f);
  const char* sprites[] = {"coin", "heart", "diamond"};
  for (int i = 0; i < 3; ++i) {
    // The odd index is lowered by 30, which sets the middle sprite below its two neighbours.
    Image* s = At(ui::CreateImage(t, sprites[i]), 430.f + 46.f * static_cast<float>(i), 196.f + (i % 2) * 30.f, 42, 42);
    s->sprite(sprites[i]);
  }
}

void BuildButtonPanel(Transform* root, World& w) {
  Image* p = Panel(root, "Buttons", 660, 110, 600, 300, "Buttons · states");
  Transform* t = p->transform();
  Button* normal = At(ui::CreateButton(t, "Normal", "Click me", 30.f), 28, 76, 262, 80);
  Text* counter = Label(t, "Not clicked yet", 28, 252, 540, 26.f);
  // The count has to outlive this function and survive copies of the callback, so it lives in a
  // shared pointer instead of a local variable.
  auto clicks = std::make_shared<int>(0);
  Handle<Text> counterHandle(counter);
  World* world = &w;
  normal->onClick.Add([clicks, counterHandle, world] {
    ++*clicks;
    Click(*world);
    if (Text* c = counterHandle.get())
      c->text("Clicked " + std::to_string(*clicks) + (*clicks == 1 ? " time" : " times"));
  });
  // Static previews of the hover and press looks.
  Button* hover = At(ui::CreateButton(t, "Highlighted", "Highlighted", 30.f), 310, 76, 262, 80);
  // Colours are changed on a copy and written back. Giving the normal state the highlighted colour
  // makes the button look hovered while no pointer is near it.
  ColorBlock hoverLook = hover->colors();
  hoverLook.normal = hoverLook.highlighted;
  hover->colors(hoverLook);
  Button* pressed = At(ui::CreateButton(t, "Pressed", "Pressed", 30.f), 28, 166, 262, 80);
  ColorBlock pressLook = pressed->colors();
  // Both resting and hovered states take the pressed colour, so moving the pointer over the button
  // does not end the preview.
  pressLook.normal = pressLook.highlighted = pressLook.pressed;
  pressed->colors(pressLook);
  Button* disabled = At(ui::CreateButton(t, "Disabled", "Disabled", 30.f), 310, 166, 262, 80);
  disabled->interactable(false);
}

void BuildSliderPanel(Transform* root, World& w) {
  Image* p = Panel(root, "Sliders", 660, 430, 600, 220, "Sliders");
  Transform* t = p->transform();
  Text* volumeLabel = Label(t, "", 28, 70, 300, 26.f, ui::DefaultTheme().text);
  volumeLabel->gameObject()->AddComponent<LocalizedText>("gallery.volume");
  Text* volumeValue = Label(t, "", 460, 70, 110, 26.f, kAccent);
  volumeValue->alignment(TextAlign::Right);
  Slider* volume = At(ui::CreateSlider(t, "Volume", 0.f, 1.f, 0.8f), 28, 108, 544, 40);
  Handle<Text> valueText(volumeValue);
  auto show = [valueText](float v) {
    // Adding 0.5 before the cast rounds to the nearest percent: 0.346 gives 35.1 and shows 35%,
    // where plain truncation would show 34%.
    if (Text* x = valueText.get()) x->text(std::to_string(static_cast<int>(v * 100.f + 0.5f)) + "%");
  };
  if (AudioKit* audio = AudioKit::Of(w)) {
    Handle<Slider> sh(volume);
    // The kit's volume is the source of truth. Registering passes its present value at once,
    // replacing the slider's initial 0.8, and later changes move both slider and label.
    // SetValueWithoutNotify keeps that from firing onValueChanged and writing the volume back. The
    // registration ends with the slider's game object.
    audio->soundVolume()
        .RegisterWithInitValue([sh, show](float v) {
          if (Slider* s = sh.get()) s->SetValueWithoutNotify(v);
          show(v);
        })
        .UnRegisterWhenGameObjectDestroyed(volume->gameObject());
    // Dragging writes only to the volume; the percentage is refreshed by the registration above.
    volume->onValueChanged.Add([audio](float v) { audio->soundVolume().Value(v); });
  } else {
    // With no audio kit the slider drives just its label, which needs this first call to read 80%
    // before anyone drags.
    show(volume->value());
    volume->onValueChanged.Add(show);
  }
  Label(t, "Level progress (read only)", 28, 156, 400);
  Slider* progress = At(ui::CreateSlider(t, "Progress", 0.f, 1.f, 0.35f), 400, 158, 172, 36);
  progress->interactable(false);
  progress->colors([&] {
    ColorBlock c = progress->colors();
    c.disabled = Color::white();
    c.disabledAlpha = 1.f;  // read-only, not greyed out
    return c;
  }());
}

void BuildChoicePanel(Transform* root) {
  Image* p = Panel(root, "Choices", 660, 670, 600, 250, "Drop-down · input fields");
  Transform* t = p->transform();
  Text* langLabel = Label(t, "", 28, 86, 160, 26.f, ui::DefaultTheme().text);
  langLabel->gameObject()->AddComponent<LocalizedText>("gallery.language");
  // The chosen index is used directly as an index into Localization::Languages(), so these options
  // must stay in that list's order.
  Dropdown* lang = At(ui::CreateDropdown(t, "Language", {"English", "中文", "日本語", "한국어"}), 190, 70, 382, 68);
  const auto& names = Localization::Languages();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == Localization::Instance().CurrentLanguage()) lang->SetValueWithoutNotify(static_cast<int>(i));
  // Setting the current language is enough here: texts with a LocalizedText component take their
  // words from it. The range check guards the list access against an index such as -1.
  lang->onValueChanged.Add([](int i) {
    if (i >= 0 && i < static_cast<int>(Localization::Languages().size()))
      Localization::Instance().CurrentLanguage(Localization::Languages()[static_cast<std::size_t>(i)]);
  });
  InputField* name = At(ui::CreateInputField(t, "Name", "Type a call sign..."), 28, 154, 330, 68);
  name->characterLimit(16);
  InputField* id = At(ui::CreateInputField(t, "Weapon id", "id"), 374, 154, 198, 68);
  id->contentType(InputField::ContentType::IntegerNumber);
  id->SetTextWithoutNotify("12");
}

void BuildTouchPanel(Transform* root, World& w) {
  Image* p = Panel(root, "Touch", 1280, 110, 600, 360, "Touch controls");
  Transform* t = p->transform();
  VirtualJoystick* move = At(ui::CreateJoystick(t, "Move stick", 230.f), 36, 76, 230, 230);
  Text* moveValue = Label(t, "x 0.00  y 0.00", 36, 312, 260, 24.f);
  Handle<Text> mv(moveValue);
  auto showMove = [mv](Vector2 v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "x %.2f  y %.2f", static_cast<double>(v.x), static_cast<double>(v.y));
    if (Text* x = mv.get()) x->text(buf);
  };
  move->onValueChanged.Add(showMove);
  // Letting go reports a zero vector, so the readout returns to 0.00 on both axes.
  move->onRelease.Add([showMove] { showMove({}); });

  VirtualJoystick* fire = At(ui::CreateJoystick(t, "Fire button", 160.f), 370, 100, 160, 160);
  Text* fireIcon = ui::CreateText(fire->transform(), "Label", "FIRE", 26.f, {0.08f, 0.2f, 0.45f, 1.f}, TextAlign::Center);
  fireIcon->rectTransform()->Stretch();
  fireIcon->wrap(false);
  Text* fireValue = Label(t, "tap or drag", 330, 312, 240, 24.f);
  fireValue->alignment(TextAlign::Center);
  Handle<Text> fv(fireValue);
  Handle<VirtualJoystick> fh(fire);
  // Shared between the press and release callbacks, which are copied separately but must see the
  // same start time.
  auto pressedAt = std::make_shared<double>(0.0);
  World* world = &w;
  fire->onPress.Add([pressedAt, world] { *pressedAt = world->time().time; });
  fire->onRelease.Add([fv, fh, pressedAt, world] {
    VirtualJoystick* f = fh.get();
    Text* x = fv.get();
    if (!f || !x) return;
    float length = f->value().magnitude();
    double held = world->time().time - *pressedAt;
    // Distance is tested before time. A pull of 0.5 is a drag however long it lasted; a pull of
    // 0.1 is a tap if released after 0.1 s and counts as held after 1 s. The drag case needs the
    // stick to still have its last value when onRelease runs.
    x->text(length > 0.2f ? "drag-fire" : held < 0.3 ? "tap: fire" : "held, no fire");
    Click(*world);
  });
}

void BuildTweenPanel(Transform* root) {
  Image* p = Panel(root, "Tweens", 1280, 490, 600, 240, "Tweens · canvas groups");
  Transform* t = p->transform();
  Image* mover = At(ui::CreateImage(t, "Mover", kAccent), 28, 80, 44, 44);
  mover->cornerRadius(10.f);
  Vector2 a = mover->rectTransform()->anchoredPosition();
  PingPong(mover->transform(), a, a + Vector2{200.f, 0.f}, 1.2f);
  Image* pulse = ui::CreateImage(t, "Pulse", {1.f, 0.6f, 0.35f, 1.f});
  // Placed by its centre instead of through At, so the pulse scales around its middle and not from
  // a corner. A centre 102 below the top lines up with the neighbours, whose tops are at 80 and
  // heights 44.
  pulse->rectTransform()->Place({0.f, 1.f}, {0.5f, 0.5f}, {350.f, -102.f}, {44.f, 44.f});
  pulse->cornerRadius(22.f);
  Pulse(pulse->transform(), 0.6f);
  Image* blink = At(ui::CreateImage(t, "Fade", {0.6f, 1.f, 0.7f, 1.f}), 420, 80, 44, 44);
  blink->cornerRadius(10.f);
  Blink(blink, 0.8f);
  Label(t, "move · scale · fade", 28, 136, 540, 22.f);

  // Two copies of one card, the second inside a half-transparent group.
  for (int i = 0; i < 2; ++i) {
    Image* card = At(ui::CreateImage(t, i ? "Group 50%" : "Group 100%", {0.16f, 0.22f, 0.38f, 1.f}), 28.f + 280.f * i, 168, 262, 50);
    card->cornerRadius(12.f);
    // The group's alpha applies to the card and the text inside it together, without touching
    // their own colours.
    if (i) ui::AddCanvasGroup(card->gameObject(), 0.5f);
    Text* label = ui::CreateText(card->transform(), "Text", i ? "group α 0.5" : "group α 1.0", 24.f,
                                 ui::DefaultTheme().text, TextAlign::Center);
    label->rectTransform()->Stretch();
  }
}

void BuildAdsPanel(Transform* root, World& w) {
  Image* p = Panel(root, "Ads", 1280, 750, 600, 170, "Rewarded ads (local stand-in)");
  Transform* t = p->transform();
  Button* watch = At(ui::CreateButton(t, "Watch", "Watch a video", 28.f), 28, 78, 250, 70);
  Text* status = Label(t, "loading...", 298, 96, 280, 22.f);
  // Added before Initialize and Load below, so the listener is in place for the first callback.
  status->gameObject()->AddComponent<AdsStatus>(status);
  RewardedAds& ads = RewardedAds::Of(w);
  ads.loadSeconds = 0.25f;  // the gallery's video is ready almost at once
  // The service belongs to the world and may have been initialised already, so this is skipped in
  // that case. The load time above is set first so that the Load call below can use it.
  if (!ads.isInitialized()) ads.Initialize("1234567", true);
  ads.Load(kAdPlacement);
  World* world = &w;
  Handle<Text> st(status);
  watch->onClick.Add([world, st] {
    Click(*world);
    RewardedAds& a = RewardedAds::Of(*world);
    // An ad that is not ready is not shown; the label says so and the player can click again.
    if (a.isReady(kAdPlacement)) a.Show(kAdPlacement);
    else if (Text* s = st.get()) s->text("still loading...");
  });
}

}  // namespace

void BuildGalleryScene(World& w) {
  BuildScene(w);
  Canvas* canvas = ui::CreateCanvas(w, "Gallery Canvas");
  Transform* root = canvas->transform();
  Text* title = At(ui::CreateText(root, "Title", "", 50.f, ui::DefaultTheme().text), 40, 26, 900, 64);
  title->shadow({0.f, 0.f, 0.f, 0.6f});
  title->gameObject()->AddComponent<LocalizedText>("gallery.title");
  Text* brand = At(ui::CreateText(root, "Brand", "RIFTSHOT", 34.f, kAccent, TextAlign::Right), 1280, 34, 600, 50);
  brand->wrap(false);

  // The panels form three columns, 600 wide, at x = 40, 660 and 1280, with gaps of 20 both ways,
  // and each column ends at y = 920. Changing one panel's height means moving those below it by
  // hand.
  BuildTextPanel(root);
  BuildImagePanel(root);
  BuildButtonPanel(root, w);
  BuildSliderPanel(root, w);
  BuildChoicePanel(root);
  BuildTouchPanel(root, w);
  BuildTweenPanel(root);
  BuildAdsPanel(root, w);
}

}  // namespace rift
