/*
 * Builds a hidden game-over canvas and fills its result line whenever the screen is enabled. The
 * figures come from the level manager and the run's data model, read at that moment and not
 * followed afterwards. The close button leaves through the level manager, back to the main menu.
 */
#include "ui/plain_game_over.h"

#include <string>

#include "frame/runtime_data_model.h"
#include "levels/level_mgr.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/ui_factory.h"
#include "platform/world.h"

namespace rift {

void PlainGameOverPanel::CloseClick() {
  if (LevelMgr* levels = LevelMgr::Instance()) levels->BackToMainMenu();
}

void PlainGameOverPanel::OnEnable() {
  TextTokens* tokens = result.get();
  if (!tokens) return;
  const LevelMgr* levels = LevelMgr::Instance();
  tokens->Set("LEVELS", std::to_string(levels ? levels->levelsCleared() : 0));
  // The cast drops the fraction, so 59.9 is written as 59.
  tokens->Set("TIME", std::to_string(levels ? static_cast<int>(levels->timeGameStarted.Value()) : 0));
  tokens->Set("KILLS", std::to_string(GetModel<RuntimeDataModel>()->EnemyKilled.Value()));
}

PlainGameOverPanel* AddPlainGameOver(World& world) {
  Canvas* canvas = ui::CreateCanvas(world, "GameOverPanel", {1920.f, 1080.f}, 20);
  GameObject* root = canvas->gameObject();
  // Hidden first, so the component joins an inactive object and `result` is wired before the
  // screen can be shown.
  root->SetActive(false);

  Image* shade = ui::CreateImage(root->transform(), "Shade", {0.f, 0.f, 0.f, 0.55f});
  shade->rectTransform()->Stretch();
  Image* panel = ui::CreatePanel(root->transform(), "Panel");
  panel->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {1000.f, 520.f});

  Text* title = ui::CreateText(panel->transform(), "Title", "", 64.f, {1.f, 0.45f, 0.45f, 1.f}, TextAlign::Center);
  // Anchor and pivot both sit at the top centre, so -50 puts the title's top edge 50 units below
  // the panel's.
  title->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -50.f}, {900.f, 100.f});
  title->gameObject()->AddComponent<LocalizedText>("plain.gameover");

  Text* line = ui::CreateText(panel->transform(), "Result", "", 34.f, ui::DefaultTheme().text, TextAlign::Center);
  line->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 20.f}, {900.f, 80.f});
  auto* tokens = line->gameObject()->AddComponent<TextTokens>();
  line->gameObject()->AddComponent<LocalizedText>("plain.result");

  Button* close = ui::CreateButton(panel->transform(), "close", "", 36.f);
  close->rectTransform()->Place({0.5f, 0.f}, {0.5f, 0.f}, {0.f, 50.f}, {360.f, 100.f});
  close->transform()->Find("Text")->gameObject()->AddComponent<LocalizedText>("plain.close");

  auto* screen = root->AddComponent<PlainGameOverPanel>();
  screen->result = tokens;
  // The click handler keeps a handle, not the raw pointer, so it does nothing once the screen is
  // gone.
  Handle<PlainGameOverPanel> self(screen);
  close->onClick.Add([self] {
    if (PlainGameOverPanel* s = self.get()) s->CloseClick();
  });
  return screen;
}

}  // namespace rift
