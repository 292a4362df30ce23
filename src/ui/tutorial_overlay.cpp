#include "ui/tutorial_overlay.h"

#include <string>

#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/minimum_size.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_screen.h"
#include "platform/world.h"
#include "ui/bound_key_caption.h"
#include "ui/gaming_panel.h"
#include "ui/hud_orientation.h"

namespace rift {
namespace {

using Placement = OrientationPlacement::Placement;

// The panel's size, and the height of one line of the guide, upright and wide.
constexpr Vector2 kUprightPanel{980.f, 1500.f}, kWidePanel{1560.f, 1020.f};
constexpr float kUprightRow = 200.f, kWideRow = 125.f;
constexpr float kTitleHeight = 110.f;
constexpr float kIconSize = 84.f;
constexpr float kBodySize = 36.f;

struct Line {
  const char* icon;
  const char* touchTerm;    // the line with the touch controls
  const char* desktopTerm;  // with the keyboard and mouse (null: the same for both)
  const char* padTerm;      // with a gamepad in hand (null: as the desktop's)
};
constexpr Line kLines[] = {
    {"ship", "hud.guide.move.touch", "hud.guide.move.desktop", "hud.guide.move.pad"},
    {"bullet_common", "hud.guide.fire.touch", "hud.guide.fire.desktop", "hud.guide.fire.pad"},
    {"hud_energy", "hud.guide.energy", nullptr, nullptr},
    {"炸弹", "hud.guide.special", nullptr, nullptr},
    {"wormhole", "hud.guide.wormhole", nullptr, nullptr},
    {"瞬移", "hud.guide.kinds", nullptr, nullptr},  // what each of the four kinds does
};

// Created empty, because LocalizedText supplies the words from `term`. The inset of 84 + 40 = 124
// clears the icon, which spans 10 to 94.
Text* Body(Transform* parent, const std::string& name, const char* term) {
  Text* text = ui::CreateText(parent, name, "", kBodySize, ui::DefaultTheme().text);
  text->rectTransform()->Stretch(kIconSize + 40.f, 0.f, 0.f, 0.f);
  text->verticalAlignment(TextVAlign::Middle);
  text->gameObject()->AddComponent<LocalizedText>(term);
  return text;
}

void AddLine(GamingPanel& hud, Transform* panel, OrientationPlacement& place, const Line& line, int index) {
  auto* row = ui::CreateImage(panel, "Line", Color::clear());
  row->raycastTarget(false);
  const float i = static_cast<float>(index);
  place.Add(row->rectTransform(),
            {{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -kTitleHeight - 30.f - i * kUprightRow}, {kUprightPanel.x - 90.f, kUprightRow - 14.f}},
            {{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -kTitleHeight - 10.f - i * kWideRow}, {kWidePanel.x - 110.f, kWideRow - 10.f}});
  Transform* t = row->transform();
  Image* icon = ui::CreateImage(t, "Icon");
  icon->raycastTarget(false);
  icon->sprite(line.icon);
  icon->rectTransform()->Place({0.f, 0.5f}, {0.f, 0.5f}, {10.f, 0.f}, {kIconSize, kIconSize});
  if (!line.desktopTerm) {
    Body(t, "Text", line.touchTerm);
    return;
  }
  hud.touchParts.push_back(Body(t, "Touch", line.touchTerm)->gameObject());
  GameObject* desktop = Body(t, "Desktop", line.desktopTerm)->gameObject();
  // The keys the player bound, or the pad's buttons while one is in hand.
  desktop->AddComponent<BoundControlTokens>(line.desktopTerm, line.padTerm ? line.padTerm : "");
  hud.desktopParts.push_back(desktop);
}

}  // namespace

GameObject* BuildTutorialOverlay(GamingPanel& hud, Transform* root, OrientationPlacement& place) {
  // The dimmed backdrop takes every touch, so nothing underneath reacts.
  Image* dim = ui::CreateImage(root, "新手引导", {0.f, 0.02f, 0.06f, 0.78f});
  dim->rectTransform()->Stretch();
  Transform* t = dim->transform();

  Image* panel = ui::CreatePanel(t, "Panel");
  place.Add(panel->rectTransform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, kUprightPanel},
            {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, kWidePanel});
  Transform* p = panel->transform();
  Text* title = ui::CreateText(p, "Title", "", 56.f, {0.55f, 0.82f, 1.f, 1.f}, TextAlign::Center);
  title->wrap(false);
  title->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -24.f}, {900.f, kTitleHeight - 20.f});
  title->gameObject()->AddComponent<LocalizedText>("hud.guide.title");

  int index = 0;
  for (const Line& line : kLines) AddLine(hud, p, place, line, index++);

  Button* close = ui::CreateButton(p, "CloseXinshou", "", 40.f);
  close->rectTransform()->Place({0.5f, 0.f}, {0.5f, 0.f}, {0.f, 34.f}, {420.f, 104.f});
  if (auto* canvas = root->gameObject()->GetComponent<Canvas>())
    close->gameObject()->AddComponent<MinimumSize>(canvas, Vector2{0.f, 50.f});
  if (GameObject* label = close->transform()->childCount() > 0 ? close->transform()->GetChild(0)->gameObject() : nullptr)
    label->AddComponent<LocalizedText>("hud.guide.close");
  Handle<GamingPanel> owner(&hud);
  close->onClick.Add([owner] {
    if (GamingPanel* h = owner.get()) h->CloseXinshou();
  });
  // A screen of its own for the keyboard: Enter presses the close button,
  // Escape closes too.
  dim->gameObject()->AddComponent<UiScreen>()->onBack.Add([owner] {
    if (GamingPanel* h = owner.get()) h->CloseXinshou();
  });

  dim->gameObject()->SetActive(false);
  return dim->gameObject();
}

}  // namespace rift
