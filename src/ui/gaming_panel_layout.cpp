// How the HUD looks: the widgets of GamingPanel and where they sit.
//
// The canvas shows 1080 units along the window's shorter side, so a phone
// held upright is 1080 units wide and one held sideways 1080 tall. Bars and
// counters hold the top corners, the stick the bottom-left corner and the
// fire buttons the bottom-right one, each within easy reach of a thumb; the
// level progress and the boss bar sit between the top corners in a wide
// window and below them in an upright one.
#include <algorithm>
#include <string>

#include "combat/player_controls.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/minimum_size.h"
#include "platform/ui/safe_area.h"
#include "platform/ui/ui_factory.h"
#include "platform/world.h"
#include "ui/bound_key_caption.h"
#include "ui/fire_btn.h"
#include "ui/gaming_panel.h"
#include "ui/hud_orientation.h"
#include "ui/tutorial_overlay.h"

namespace rift {
namespace {

using Placement = OrientationPlacement::Placement;

constexpr float kMargin = 36.f;
// The pause button's side in canvas units, and in points at least (a thumb's
// target): on a small phone it grows to kPauseReach units (50 points over
// the 1080 units of a 390-point side).
constexpr float kPauseSize = 112.f, kTargetPoints = 50.f, kPauseReach = 1080.f / 390.f * kTargetPoints;
constexpr float kBarWidth = 440.f, kBarHeight = 54.f;
constexpr float kCaptionSize = 40.f;  // 14 points on a 390-point phone
const Color kShadow{0.f, 0.f, 0.f, 0.75f};
const Color kHpTop{0.45f, 0.93f, 0.5f, 1.f}, kHpBottom{0.18f, 0.66f, 0.3f, 1.f};
const Color kEpTop{0.42f, 0.8f, 1.f, 1.f}, kEpBottom{0.16f, 0.46f, 0.92f, 1.f};
const Color kBossTop{1.f, 0.36f, 0.5f, 1.f}, kBossBottom{0.72f, 0.12f, 0.3f, 1.f};
const Color kTrack{0.03f, 0.05f, 0.1f, 0.78f};
const Color kEdge{0.6f, 0.78f, 1.f, 0.3f};
const Color kGold{1.f, 0.84f, 0.3f, 1.f};

// A graphic that only shows: touches and clicks pass through it.
template <class G>
G* Quiet(G* graphic) {
  graphic->raycastTarget(false);
  return graphic;
}

Image* Icon(Transform* parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 position,
            float size) {
  Image* icon = Quiet(ui::CreateImage(parent, name, sprite.empty() ? Color::clear() : Color::white()));
  if (!sprite.empty()) icon->sprite(sprite);
  icon->rectTransform()->Place(anchor, {0.5f, 0.5f}, position, {size, size});
  return icon;
}

Text* Label(Transform* parent, const std::string& name, float size, Color color, TextAlign align = TextAlign::Left) {
  Text* text = ui::CreateText(parent, name, "", size, color, align);
  text->wrap(false);
  text->shadow(kShadow);
  return text;
}

// A rounded track with a gradient fill that shortens from the right, and
// its number inside. Returns the fill; the number goes to `number`.
Image* Bar(Transform* parent, const std::string& name, Vector2 topLeft, Color top, Color bottom, Text*& number) {
  Image* track = Quiet(ui::CreateImage(parent, name, kTrack));
  track->rectTransform()->Place({0.f, 1.f}, {0.f, 1.f}, topLeft, {kBarWidth, kBarHeight});
  track->cornerRadius(kBarHeight * 0.5f);
  track->outline(kEdge, 2.f);
  Image* fill = Quiet(ui::CreateImage(track->transform(), "Fill", top));
  fill->gradientBottom(bottom);
  fill->cornerRadius(kBarHeight * 0.5f - 4.f);
  fill->rectTransform()->Stretch(4.f, 4.f, 4.f, 4.f);
  fill->fillMethod(FillMethod::Horizontal);
  number = Label(track->transform(), "Value", 40.f, Color::white());
  number->rectTransform()->Stretch(22.f, 0.f, 16.f, 0.f);
  return fill;
}

void BuildBars(GamingPanel& hud, Transform* root) {
  auto* block = ui::CreateImage(root, "Status", Color::clear());
  block->raycastTarget(false);
  block->rectTransform()->Place({0.f, 1.f}, {0.f, 1.f}, {kMargin, -kMargin}, {560.f, 2.f * kBarHeight + 18.f});
  Transform* t = block->transform();
  Icon(t, "HPIcon", "heart", {0.f, 1.f}, {28.f, -kBarHeight * 0.5f}, 58.f);
  Text* hpNumber = nullptr;
  hud.HP = Bar(t, "HP", {68.f, 0.f}, kHpTop, kHpBottom, hpNumber);
  hud.hptext = hpNumber;
  Icon(t, "EPIcon", "hud_energy", {0.f, 1.f}, {28.f, -kBarHeight * 1.5f - 18.f}, 62.f);
  Text* epNumber = nullptr;
  hud.EP = Bar(t, "EP", {68.f, -kBarHeight - 18.f}, kEpTop, kEpBottom, epNumber);
  hud.eptext = epNumber;
}

void BuildPauseButton(GamingPanel& hud, Transform* root, Canvas* canvas) {
  Button* button = ui::CreateButton(root, "Pause", "", 30.f);
  button->rectTransform()->Place({1.f, 1.f}, {1.f, 1.f}, {-kMargin, -kMargin}, {kPauseSize, kPauseSize});
  button->gameObject()->AddComponent<MinimumSize>(canvas, Vector2{kTargetPoints, kTargetPoints});
  if (auto* face = dynamic_cast<Image*>(button->targetGraphic())) {
    face->color({0.12f, 0.18f, 0.32f, 0.85f});
    face->gradientBottom({0.08f, 0.12f, 0.24f, 0.85f});
    face->cornerRadius(28.f);
    face->outline(kEdge, 2.f);
  }
  Transform* t = button->transform();
  hud.pauseIcon = Icon(t, "PauseIcon", "hud_pause", {0.5f, 0.5f}, {}, 64.f)->gameObject();
  hud.resumeIcon = Icon(t, "ResumeIcon", "hud_resume", {0.5f, 0.5f}, {}, 72.f)->gameObject();
  hud.resumeIcon->SetActive(false);
  hud.pause = button;

  Text* note = Label(root, "PausedNote", 40.f, Color::white(), TextAlign::Right);
  note->rectTransform()->Place({1.f, 1.f}, {1.f, 1.f}, {-kMargin, -kMargin - kPauseSize - 12.f}, {420.f, 56.f});
  note->gameObject()->AddComponent<LocalizedText>("hud.paused");
  note->gameObject()->SetActive(false);
  hud.pausedNote = note->gameObject();
}

// The hidden console taps land on an invisible button over the time, as
// tall as any other target.
void AddConsoleTaps(GamingPanel& hud, Transform* over, Canvas* canvas) {
  Image* pad = ui::CreateImage(over, "ConsoleTaps", Color::clear());
  pad->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, over->gameObject()->GetComponent<RectTransform>()->sizeDelta());
  pad->gameObject()->AddComponent<MinimumSize>(canvas, Vector2{kTargetPoints, kTargetPoints});
  auto* taps = pad->gameObject()->AddComponent<Button>();
  taps->colors({Color::white(), Color::white(), Color::white(), Color::white(), 1.f});
  Handle<GamingPanel> panel(&hud);
  taps->onClick.Add([panel] {
    if (GamingPanel* p = panel.get()) p->CountConsoleTap();
  });
}

void BuildCounters(GamingPanel& hud, Transform* root, Canvas* canvas) {
  auto* block = Quiet(ui::CreateImage(root, "Counters", Color::clear()));
  // Left of the pause button, clear of it at its largest.
  block->rectTransform()->Place({1.f, 1.f}, {1.f, 1.f}, {-kMargin - kPauseReach - 20.f, -kMargin}, {250.f, 130.f});
  Transform* t = block->transform();
  Icon(t, "GoldIcon", "coin", {1.f, 1.f}, {-24.f, -28.f}, 46.f);
  Text* gold = Label(t, "Gold", 44.f, kGold, TextAlign::Right);
  gold->rectTransform()->Place({1.f, 1.f}, {1.f, 1.f}, {-58.f, -2.f}, {190.f, 52.f});
  hud.GoldNum = gold;
  Icon(t, "TimeIcon", "hud_clock", {1.f, 1.f}, {-24.f, -92.f}, 44.f);
  Text* time = Label(t, "Time", 40.f, Color::white(), TextAlign::Right);
  time->rectTransform()->Place({1.f, 1.f}, {1.f, 1.f}, {-58.f, -68.f}, {190.f, 50.f});
  hud.timeText = time;
  AddConsoleTaps(hud, time->transform(), canvas);
}

void BuildLevelProgress(GamingPanel& hud, Transform* root, OrientationPlacement& place) {
  auto* box = Quiet(ui::CreateImage(root, "Level", Color::clear()));
  place.Add(box->rectTransform(), {{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -200.f}, {560.f, 90.f}},
            {{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -kMargin}, {560.f, 90.f}});
  Transform* t = box->transform();
  Text* label = Label(t, "LevelText", 40.f, Color::white(), TextAlign::Center);
  label->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {}, {560.f, 46.f});
  label->gameObject()->AddComponent<TextTokens>();
  label->gameObject()->AddComponent<LocalizedText>("hud.level");
  hud.levelText = label;
  Slider* slider = ui::CreateSlider(t, "jindu", 0.f, 1.f, 0.f);
  slider->rectTransform()->Place({0.5f, 0.f}, {0.5f, 0.f}, {0.f, 4.f}, {520.f, 36.f});
  if (GameObject* handle = slider->handleRect() ? slider->handleRect()->gameObject() : nullptr)
    handle->transform()->parent()->gameObject()->SetActive(false);
  // Progress only shows: the slider takes no touches.
  ui::AddCanvasGroup(slider->gameObject())->blocksRaycasts(false);
  hud.jindu = slider;
}

void BuildBossBar(GamingPanel& hud, Transform* root, OrientationPlacement& place) {
  auto* bar = Quiet(ui::CreateImage(root, "BossBar", kTrack));
  place.Add(bar->rectTransform(), {{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -320.f}, {900.f, 56.f}},
            {{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -150.f}, {800.f, 56.f}});
  bar->cornerRadius(14.f);
  bar->outline({1.f, 0.55f, 0.65f, 0.45f}, 2.f);
  Transform* t = bar->transform();
  Image* fill = Quiet(ui::CreateImage(t, "bossHP", kBossTop));
  fill->gradientBottom(kBossBottom);
  fill->cornerRadius(10.f);
  fill->rectTransform()->anchorMin({0.f, 0.f});
  fill->rectTransform()->anchorMax({1.f, 1.f});
  fill->rectTransform()->sizeDelta({});
  hud.bossHP = fill;
  Text* name = Label(t, "BossName", 32.f, Color::white());
  name->rectTransform()->Stretch(22.f, 0.f, 22.f, 0.f);
  name->gameObject()->AddComponent<LocalizedText>("hud.boss");
  Text* hp = Label(t, "BossValue", 32.f, Color::white(), TextAlign::Right);
  hp->rectTransform()->Stretch(22.f, 0.f, 22.f, 0.f);
  hud.bosshptext = hp;
  bar->gameObject()->SetActive(false);
}

// The move stick floats: a thumb landing anywhere in the bottom-left zone
// takes hold, the base jumping under it, and the base rests where it is drawn.
void BuildMoveStick(GamingPanel& hud, Transform* root) {
  constexpr float kBase = 340.f;
  constexpr Vector2 kZoneAt{20.f, 20.f}, kZone{390.f, 600.f};  // clear of the special button
  constexpr Vector2 kRest{230.f, 290.f};  // the base's centre from the corner
  Image* zone = ui::CreateImage(root, "JoyMove", Color::clear());
  zone->rectTransform()->Place({0.f, 0.f}, {0.f, 0.f}, kZoneAt, kZone);
  auto* stick = zone->gameObject()->AddComponent<VirtualJoystick>();
  Transform* t = zone->transform();
  Image* base = Quiet(ui::CreateImage(t, "Base", {0.55f, 0.75f, 1.f, 0.14f}));
  base->rectTransform()->sizeDelta({kBase, kBase});
  base->cornerRadius(kBase * 0.5f);
  base->outline({0.7f, 0.85f, 1.f, 0.45f}, 4.f);
  Image* knob = Quiet(ui::CreateImage(t, "Handle", {0.9f, 0.95f, 1.f, 0.9f}));
  knob->rectTransform()->sizeDelta({kBase * 0.42f, kBase * 0.42f});
  knob->cornerRadius(kBase * 0.21f);
  knob->gradientBottom({0.62f, 0.78f, 1.f, 0.9f});
  stick->handle(knob->rectTransform());
  stick->floatingBase(base->rectTransform(), kBase * 0.5f, kRest - kZoneAt - kZone * 0.5f);
  hud.JoyMove = stick;
  hud.touchParts.push_back(zone->gameObject());
}

// One fire button: a round face with the slot's icon, a dark wipe over it
// for the cool-down, an aim mark that follows a drag, the weapon's name
// beside it and, on a desktop, its key.
struct Slot {
  FireBtn* button;
  Image* icon;
  Image* wipe;
  LocalizedText* name;
  Transform* face;
};

enum class CaptionSide { Below, Left };

Slot FireButton(GamingPanel& hud, Transform* parent, const std::string& name, Vector2 center, float diameter,
                CaptionSide side, const char* keyTerm, const char* action, bool mouseFires) {
  Image* face = ui::CreateImage(parent, name, {0.1f, 0.16f, 0.3f, 0.55f});
  face->rectTransform()->Place({1.f, 0.f}, {0.5f, 0.5f}, center, {diameter, diameter});
  face->cornerRadius(diameter * 0.5f);
  face->outline({0.62f, 0.82f, 1.f, 0.6f}, 4.f);
  GameObject* go = face->gameObject();
  auto* stick = go->AddComponent<VirtualJoystick>();
  stick->measureFromPress(true);  // a press anywhere on the face is a tap until it drags
  Transform* t = go->transform();
  const float inner = diameter * 0.84f;
  Image* icon = Icon(t, "Icon", "", {0.5f, 0.5f}, {}, inner);
  Image* wipe = Quiet(ui::CreateImage(t, "CD", {0.f, 0.f, 0.f, 0.62f}));
  wipe->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {inner, inner});
  wipe->cornerRadius(inner * 0.5f);
  wipe->fillMethod(FillMethod::Radial360);
  wipe->fillOrigin(FillOrigin::Top);
  wipe->fillAmount(0.f);
  Image* aim = Quiet(ui::CreateImage(t, "Aim", {1.f, 1.f, 1.f, 0.85f}));
  aim->rectTransform()->sizeDelta({diameter * 0.22f, diameter * 0.22f});
  aim->cornerRadius(diameter * 0.11f);
  aim->outline({0.35f, 0.7f, 1.f, 1.f}, 3.f);
  stick->handle(aim->rectTransform());
  auto* button = go->AddComponent<FireBtn>();
  button->aimMark = aim->gameObject();
  aim->gameObject()->SetActive(false);

  Text* caption = ui::CreateText(t, "Name", "", kCaptionSize, Color::white(),
                                 side == CaptionSide::Below ? TextAlign::Center : TextAlign::Right);
  caption->shadow(kShadow);
  if (side == CaptionSide::Below) {
    caption->verticalAlignment(TextVAlign::Top);
    // Wide enough for two lines of a long name, short of the neighbour's.
    caption->rectTransform()->Place({0.5f, 0.f}, {0.5f, 1.f}, {0.f, -6.f}, {std::min(diameter + 60.f, 300.f), 84.f});
  } else {
    caption->rectTransform()->Place({0.f, 0.5f}, {1.f, 0.5f}, {-14.f, 0.f}, {250.f, 84.f});
  }
  auto* weaponName = caption->gameObject()->AddComponent<LocalizedText>();

  Text* key = ui::CreateText(t, "Key", "", 28.f, {0.85f, 0.92f, 1.f, 1.f}, TextAlign::Center);
  key->wrap(false);
  key->shadow(kShadow);
  key->rectTransform()->Place({0.5f, 1.f}, {0.5f, 0.f}, {0.f, 6.f}, {diameter + 60.f, 38.f});
  key->gameObject()->AddComponent<BoundKeyCaption>(action, keyTerm, mouseFires);
  hud.desktopParts.push_back(key->gameObject());
  return {button, icon, wipe, weaponName, t};
}

void BuildFireButtons(GamingPanel& hud, Transform* root) {
  auto* cluster = Quiet(ui::CreateImage(root, "FireButtons", Color::clear()));
  cluster->rectTransform()->Stretch();
  cluster->rectTransform()->pivot({1.f, 0.f});  // a smaller cluster stays in its corner
  ui::AddCanvasGroup(cluster->gameObject());
  hud.fireCluster = cluster->gameObject();
  Transform* t = cluster->transform();

  Slot main = FireButton(hud, t, "JoyMain", {-200.f, 270.f}, 260.f, CaptionSide::Below, "hud.key.main",
                         ship_action::kFireMain, true);
  hud.JoyMain = main.button;
  hud.mainWp = main.icon;
  hud.mainWpCD = main.wipe;
  hud.mainWName = main.name;

  Slot special = FireButton(hud, t, "JoyFinal", {-475.f, 225.f}, 190.f, CaptionSide::Below, "hud.key.special",
                            ship_action::kFireSpecial, true);
  hud.JoyFinal = special.button;
  hud.finalWp = special.icon;
  hud.finalwpCD = special.wipe;
  hud.finWName = special.name;
  Text* percent = Label(special.face, "Charge", 40.f, Color::white(), TextAlign::Center);
  percent->rectTransform()->Place({0.5f, 0.f}, {0.5f, 0.f}, {0.f, 18.f}, {170.f, 44.f});
  hud.charge = percent;

  Slot worm = FireButton(hud, t, "JoyWW", {-230.f, 535.f}, 190.f, CaptionSide::Left, "hud.key.wormhole",
                         ship_action::kFireWormhole, false);
  hud.JoyWW = worm.button;
  hud.wormholeWp = worm.icon;
  hud.wormholeCD = worm.wipe;
  hud.wormWName = worm.name;
  // The seconds left, on a dark disc so they read over any icon.
  Image* disc = Quiet(ui::CreateImage(worm.face, "CdRemain", {0.f, 0.f, 0.f, 0.55f}));
  disc->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {112.f, 112.f});
  disc->cornerRadius(56.f);
  Text* seconds = Label(disc->transform(), "Seconds", 50.f, Color::white(), TextAlign::Center);
  seconds->rectTransform()->Stretch();
  hud.wormWCdremain = seconds;
}

}  // namespace

GamingPanel* AddGamingPanel(World& world) {
  Canvas* canvas = ui::CreateCanvas(world, "GamingPanel", {1920.f, 1080.f}, 5);
  Transform* full = canvas->transform();
  // Every control keeps to the safe area; the tutorial's shade covers all.
  Transform* root = CreateSafeArea(canvas);
  GameObject* go = canvas->gameObject();
  auto* place = go->AddComponent<OrientationPlacement>();

  // The panel first, so the ship finds it (and its Instance is set) while
  // the widgets are still being made; they are all in place before its first frame.
  auto* hud = go->AddComponent<GamingPanel>();
  BuildBars(*hud, root);
  BuildCounters(*hud, root, canvas);
  BuildPauseButton(*hud, root, canvas);
  BuildLevelProgress(*hud, root, *place);
  BuildBossBar(*hud, root, *place);
  BuildMoveStick(*hud, root);
  BuildFireButtons(*hud, root);
  hud->新手引导 = BuildTutorialOverlay(*hud, full, *place);
  place->Apply(world.screenSize());
  return hud;
}

}  // namespace rift
