// Building the upgrade screen and laying it out for the window's shape:
// three cards side by side in landscape, stacked in portrait, with larger
// type in portrait, where the canvas is scaled down most. In portrait every
// button keeps to the left half near the bottom, clear of the fire buttons
// in the bottom-right corner, which a thumb may still be tapping when the
// screen opens; buttons there are at least 50 points tall (140 of the 1080
// units across a 390-point phone).
#include <array>

#include "combat/player_controls.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/safe_area.h"
#include "platform/ui/ui_metrics.h"
#include "platform/ui/ui_factory.h"
#include "platform/world.h"
#include "progression/in_upgrade_btn.h"
#include "progression/in_upgrade_panel.h"

namespace rift {
namespace {

// A place and a type size for each shape of the window.
struct Spot {
  // Handed to Place as they stand. An anchor or pivot is a fraction of the box, with y = 1 at the
  // top, so a spot hung from kTop needs a negative y to move down into its parent.
  Vector2 anchor, pivot, position, size;
  // Zero means the spot has no say in type size and Put leaves the text alone, as for the cards,
  // the icon and the buy button.
  float font = 0.f;
};
struct Spots {
  Spot landscape, portrait;
  const Spot& For(bool portrait_) const { return portrait_ ? portrait : landscape; }
};

// Changes the type size only when the spot has one and the object itself carries a Text. A Text on
// a child is not reached, which is why Arrange sizes the exit button's label separately.
void Put(RectTransform* rect, const Spot& spot) {
  rect->Place(spot.anchor, spot.pivot, spot.position, spot.size);
  if (spot.font > 0.f)
    if (Text* text = rect->gameObject()->GetComponent<Text>()) text->fontSize(spot.font);
}

constexpr Vector2 kTop{0.5f, 1.f}, kTopLeft{0.f, 1.f}, kBottom{0.5f, 0.f}, kBottomLeft{0.f, 0.f}, kMid{0.5f, 0.5f};

// The screen.
const Spots kTitle{{kTop, kTop, {0.f, -50.f}, {1700.f, 90.f}, 56.f}, {kTop, kTop, {0.f, -30.f}, {920.f, 130.f}, 56.f}};
const Spots kGold{{kTop, kTop, {0.f, -145.f}, {800.f, 60.f}, 42.f}, {kTop, kTop, {0.f, -165.f}, {920.f, 70.f}, 50.f}};
const Spots kHint{{kBottom, kBottom, {0.f, 190.f}, {1700.f, 44.f}, 28.f}, {kBottom, kBottom, {0.f, -400.f}, {10.f, 10.f}, 1.f}};
const Spots kExit{{kBottom, kBottom, {0.f, 60.f}, {460.f, 104.f}, 40.f},
                  {kBottomLeft, kBottomLeft, {40.f, 40.f}, {440.f, 140.f}, 50.f}};
const std::array<Spots, InUpgradePanel::kCards> kCard{{
    {{kMid, kMid, {-590.f, 20.f}, {540.f, 600.f}}, {kTop, kTop, {0.f, -250.f}, {930.f, 500.f}}},
    {{kMid, kMid, {0.f, 20.f}, {540.f, 600.f}}, {kTop, kTop, {0.f, -770.f}, {930.f, 500.f}}},
    {{kMid, kMid, {590.f, 20.f}, {540.f, 600.f}}, {kTop, kTop, {0.f, -1290.f}, {930.f, 500.f}}},
}};
// Inside a card.
const Spots kIcon{{kTop, kTop, {0.f, -34.f}, {120.f, 120.f}}, {kTopLeft, kTopLeft, {30.f, -30.f}, {120.f, 120.f}}};
const Spots kName{{kTop, kTop, {0.f, -166.f}, {500.f, 60.f}, 42.f},
                  {kTopLeft, kTopLeft, {176.f, -34.f}, {720.f, 64.f}, 50.f}};
const Spots kLevel{{kTop, kTop, {0.f, -226.f}, {500.f, 44.f}, 30.f},
                   {kTopLeft, kTopLeft, {176.f, -102.f}, {720.f, 48.f}, 40.f}};
const Spots kDes{{kTop, kTop, {0.f, -284.f}, {480.f, 170.f}, 31.f},
                 {kTopLeft, kTopLeft, {30.f, -166.f}, {870.f, 150.f}, 40.f}};
const Spots kBuy{{kBottom, kBottom, {0.f, 34.f}, {460.f, 100.f}}, {kBottomLeft, kBottomLeft, {30.f, 24.f}, {520.f, 140.f}}};
const Spots kAction{{{0.f, 0.5f}, {0.f, 0.5f}, {26.f, 0.f}, {190.f, 80.f}, 36.f},
                    {{0.f, 0.5f}, {0.f, 0.5f}, {30.f, 0.f}, {240.f, 90.f}, 44.f}};
// Pinned to the button's right edge while the action word is pinned to the left, each aligned to
// its own edge, so longer text grows towards the middle.
const Spots kPrice{{{1.f, 0.5f}, {1.f, 0.5f}, {-24.f, 0.f}, {230.f, 80.f}, 32.f},
                   {{1.f, 0.5f}, {1.f, 0.5f}, {-28.f, 0.f}, {280.f, 90.f}, 42.f}};

Text* Label(Transform* parent, const char* name, const char* term, float size, Color color, TextAlign align) {
  Text* text = ui::CreateText(parent, name, "", size, color, align);
  text->gameObject()->AddComponent<LocalizedText>(term);
  return text;
}

// Creates the widgets without placing them; ArrangeCard does that on the panel's first Update. The
// type sizes given here are the landscape ones and are overwritten then, so a lasting change
// belongs in the spots above.
InUpgradeBtn* BuildCard(Transform* parent, int index) {
  const ui::Theme& theme = ui::DefaultTheme();
  Image* frame = ui::CreatePanel(parent, "Item" + std::to_string(index + 1));
  frame->color({0.09f, 0.13f, 0.25f, 0.97f});
  GameObject* go = frame->gameObject();
  InUpgradeBtn::Parts parts;
  parts.frame = frame;
  parts.type = ui::CreateImage(go->transform(), "type");
  // Lets the pointer pass through the icon.
  parts.type->raycastTarget(false);

  Text* name = Label(go->transform(), "Text2", "升级", 42.f, theme.text, TextAlign::Center);
  parts.Text2 = name->gameObject()->GetComponent<LocalizedText>();
  Text* level = ui::CreateText(go->transform(), "Level", "", 30.f, {0.6f, 0.85f, 1.f, 1.f}, TextAlign::Center);
  // TextTokens goes on before LocalizedText here, and likewise for the description, the price and
  // the panel's gold.
  parts.levelTokens = level->gameObject()->AddComponent<TextTokens>();
  parts.level = level->gameObject()->AddComponent<LocalizedText>("upgrades.level");
  Text* des = ui::CreateText(go->transform(), "des", "", 31.f, theme.text, TextAlign::Center);
  des->verticalAlignment(TextVAlign::Top);
  parts.desTokens = des->gameObject()->AddComponent<TextTokens>();
  parts.des = des->gameObject()->AddComponent<LocalizedText>();

  Button* buy = ui::CreateButton(go->transform(), "Button", "", 36.f);
  parts.Button = buy;
  // The factory's centred label gives way to the action word and the price.
  buy->transform()->Find("Text")->gameObject()->SetActive(false);
  // Takes the same name as the factory's label, which was looked up and hidden first. From here on
  // the button has two children called "Text", so reach this one through parts.Text and not by
  // Find.
  Text* action = Label(buy->transform(), "Text", "升级", 36.f, theme.text, TextAlign::Left);
  action->wrap(false);
  parts.Text = action->gameObject()->GetComponent<LocalizedText>();
  Text* price = ui::CreateText(buy->transform(), "Price", "", 32.f, {1.f, 0.88f, 0.4f, 1.f}, TextAlign::Right);
  price->wrap(false);
  parts.priceTokens = price->gameObject()->AddComponent<TextTokens>();
  price->gameObject()->AddComponent<LocalizedText>("upgrades.price");
  parts.price = price;

  Text* bought = Label(go->transform(), "Bought", "upgrades.bought", 38.f, {0.5f, 1.f, 0.65f, 1.f}, TextAlign::Center);
  parts.bought = bought->gameObject();
  parts.bought->SetActive(false);

  auto* card = go->AddComponent<InUpgradeBtn>();
  // The parts must be in place before Chosen, which works on the frame.
  card->parts = parts;
  card->Chosen(false);
  return card;
}

// At least `height` tall, growing up from its bottom edge.
void AtLeast(RectTransform* rect, float height) {
  const Vector2 size = rect->sizeDelta();
  if (size.y >= height) return;
  rect->sizeDelta({size.x, height});
  rect->anchoredPosition(rect->anchoredPosition() + Vector2{0.f, (height - size.y) * rect->pivot().y});
}

void ArrangeCard(InUpgradeBtn& card, int index, bool portrait, float minButton) {
  InUpgradeBtn::Parts& p = card.parts;
  Put(card.gameObject()->GetComponent<RectTransform>(), kCard[static_cast<std::size_t>(index)].For(portrait));
  Put(p.type->rectTransform(), kIcon.For(portrait));
  Put(p.Text2->gameObject()->GetComponent<RectTransform>(), kName.For(portrait));
  Put(p.level->gameObject()->GetComponent<RectTransform>(), kLevel.For(portrait));
  Put(p.des->gameObject()->GetComponent<RectTransform>(), kDes.For(portrait));
  Put(p.Button->rectTransform(), kBuy.For(portrait));
  Put(p.bought->GetComponent<RectTransform>(), kBuy.For(portrait));
  // A phone held sideways shows the desktop's card smaller: the buy button
  // keeps a thumb's height and the description makes room for it.
  if (const float grow = minButton - p.Button->rectTransform()->sizeDelta().y; grow > 0.f) {
    AtLeast(p.Button->rectTransform(), minButton);
    RectTransform* des = p.des->gameObject()->GetComponent<RectTransform>();
    des->sizeDelta(des->sizeDelta() - Vector2{0.f, grow});
  }
  Put(p.Text->gameObject()->GetComponent<RectTransform>(), kAction.For(portrait));
  Put(p.price->rectTransform(), kPrice.For(portrait));
  const TextAlign align = portrait ? TextAlign::Left : TextAlign::Center;
  for (LocalizedText* t : {p.Text2, p.level, p.des}) t->gameObject()->GetComponent<Text>()->alignment(align);
}

}  // namespace

void InUpgradePanel::Arrange(bool portrait) {
  const Canvas* canvas = gameObject()->GetComponent<Canvas>();
  const float minButton = canvas ? UiMetrics::For(*canvas, world()).Points(48.f) : 0.f;
  Put(layout.title, kTitle.For(portrait));
  Put(layout.gold, kGold.For(portrait));
  // The keyboard hint is for desktops; a portrait window is a phone.
  layout.hint->gameObject()->SetActive(!portrait && !TouchControlsInForce(world().input()));
  Put(layout.hint, kHint.For(portrait));
  if (rift::Button* exit = Exit.get()) {
    Put(exit->rectTransform(), kExit.For(portrait));
    AtLeast(exit->rectTransform(), minButton);
    if (Transform* label = exit->transform()->Find("Text"))
      label->gameObject()->GetComponent<Text>()->fontSize(kExit.For(portrait).font);
  }
  for (int i = 0; i < kCards; ++i)
    if (InUpgradeBtn* card = Item(i)) ArrangeCard(*card, i, portrait, minButton);
}

GameObject* AddInUpgradePanel(World& world) {
  // Over the level's banners (20), which would otherwise cross the cards
  // when a late "level cleared" reaches the screen; under pause (30).
  Canvas* canvas = ui::CreateCanvas(world, "InUpgradePanel", {1920.f, 1080.f}, 25);
  // It opens while a thumb may still be tapping the fire buttons.
  canvas->guardsOpening(true);
  GameObject* root = canvas->gameObject();
  root->SetActive(false);
  Transform* t = root->transform();
  const ui::Theme& theme = ui::DefaultTheme();

  // Dark enough that the HUD's top line does not read through the title.
  Image* shade = ui::CreateImage(t, "Shade", {0.02f, 0.03f, 0.08f, 0.97f});
  shade->rectTransform()->Stretch();
  // The rest keeps to the safe area, as the HUD's fire buttons do.
  t = CreateSafeArea(canvas);

  auto* panel = root->AddComponent<InUpgradePanel>();
  Text* title = Label(t, "Title", "upgrades.title", 56.f, {0.55f, 1.f, 0.7f, 1.f}, TextAlign::Center);
  title->shadow({0.f, 0.f, 0.f, 0.7f}, {3.f, -3.f});
  panel->layout.title = title->rectTransform();
  Text* gold = ui::CreateText(t, "Gold", "", 42.f, {1.f, 0.86f, 0.35f, 1.f}, TextAlign::Center);
  gold->wrap(false);
  panel->layout.goldTokens = gold->gameObject()->AddComponent<TextTokens>();
  gold->gameObject()->AddComponent<LocalizedText>("upgrades.gold");
  panel->layout.gold = gold->rectTransform();
  Text* hint = Label(t, "Keys", "upgrades.keys", 28.f, theme.mutedText, TextAlign::Center);
  hint->wrap(false);
  panel->layout.hint = hint->rectTransform();

  panel->Item1 = BuildCard(t, 0);
  panel->Item2 = BuildCard(t, 1);
  panel->Item3 = BuildCard(t, 2);
  Button* exit = ui::CreateButton(t, "Exit", "", 40.f);
  exit->transform()->Find("Text")->gameObject()->AddComponent<LocalizedText>("upgrades.exit");
  panel->Exit = exit;
  return root;
}

}  // namespace rift
