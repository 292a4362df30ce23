/*
 * Builds a home screen of two captions and a start button, all placed from the centre of the
 * canvas. A click goes through the panel to the endless game.
 */
#include "ui/plain_menu.h"

#include "levels/scene_flow.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/ui_factory.h"
#include "platform/world.h"

namespace rift {
namespace {

// `term` serves as object name, first text and translation key. `y` is the box centre's height
// above the parent's centre.
Text* Caption(Transform* parent, const std::string& term, float y, float height, float fontSize, Color color) {
  Text* text = ui::CreateText(parent, term, term, fontSize, color, TextAlign::Center);
  text->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, y}, {1700.f, height});
  text->gameObject()->AddComponent<LocalizedText>(term);
  return text;
}

}  // namespace

void PlainMenuPanel::StartGame() { StartEndlessGame(); }

PlainMenuPanel* AddPlainMenu(World& world) {
  Canvas* canvas = ui::CreateCanvas(world, "PlainMenu");
  auto* panel = canvas->gameObject()->AddComponent<PlainMenuPanel>();
  Transform* root = canvas->transform();

  const ui::Theme& theme = ui::DefaultTheme();
  Caption(root, "plain.title", 220.f, 160.f, 110.f, {0.55f, 0.82f, 1.f, 1.f})->shadow({0.f, 0.f, 0.f, 0.6f}, {4.f, -4.f});

  Button* start = ui::CreateButton(root, "btnStart", "", 40.f);
  start->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -20.f}, {420.f, 110.f});
  // The button's caption is a child named "Text", so the term goes there.
  start->transform()->Find("Text")->gameObject()->AddComponent<LocalizedText>("plain.start");
  Handle<PlainMenuPanel> self(panel);
  start->onClick.Add([self] {
    if (PlainMenuPanel* p = self.get()) p->StartGame();
  });

  // With centred pivots the title covers 140 to 300, the button -75 to 35 and this line -320 to
  // -200, so none overlap.
  Caption(root, "plain.controls", -260.f, 120.f, 28.f, theme.mutedText);
  return panel;
}

}  // namespace rift
