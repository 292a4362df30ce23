/*
 * Builds and runs the screen that ends a run, with its figures, the progress of three missions,
 * and buttons to play again, go home or take a picture. The screen is built once and hidden. Each
 * time it is enabled it fades in and reads the latest run record and the mission board afresh. The
 * layout is a function of the window's metrics, so that it can be applied again for an upright
 * phone.
 */
#include "ui/game_over_panel.h"

#include <algorithm>
#include <string>

#include "frame/run_record.h"
#include "frame/runtime_data_model.h"
#include "frame/set_game_state_cmd.h"
#include "levels/level_mgr.h"
#include "levels/scene_flow.h"
#include "missions/mission_board.h"
#include "missions/ren_wu_jin_du.h"
#include "platform/float_to_int.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/screen_picture.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_metrics.h"
#include "platform/ui/ui_screen.h"
#include "platform/world.h"
#include "ui/screen_kit.h"

namespace rift {

// Without a level manager the click does nothing. The back action ends here too, so both ways out
// behave alike.
void GameOverPanel::CloseClick() {
  if (LevelMgr* levels = LevelMgr::Instance()) levels->BackToMainMenu();
}

void GameOverPanel::PlayAgain() {
  // The run ends as it does on the way home, so its records are complete;
  // then the play scene loads afresh.
  SendCommand(SetGameStateCmd(GameState::GameEnd));
  StartEndlessGame();
}

void GameOverPanel::Start() {
  // Keeps the run model of this scene alive with the screen.
  GetModel<RuntimeDataModel>()->CurState.RegisterWithInitValue([](GameState) {})
      .UnRegisterWhenGameObjectDestroyed(gameObject());
}

void GameOverPanel::OnEnable() {
  // Starts from transparent at every enabling, because the last fade left the group opaque and a
  // second showing would otherwise appear at once.
  if (CanvasGroup* g = group.get()) {
    g->alpha(0.f);
    TweenSystem::Of(world()).Fade(g, 1.f, 1.f);
  }
  if (TextTokens* t = figures.get()) {
    const RunRecord& run = RunRecord::Latest();
    t->Set("LEVELS", std::to_string(run.levelsCleared));
    // Whole seconds, cut rather than rounded: 75.9 shows as 75.
    t->Set("TIME", std::to_string(TruncToInt(run.secondsSurvived)));
    t->Set("KILLS", std::to_string(run.enemiesKilled));
    t->Set("GOLD", std::to_string(run.goldCollected));
  }
  ShowMissions();
}

// Pairs view, start value and mission by index, so the three lists must keep the same order.
// Without a board or a run model the rows stay as they were.
void GameOverPanel::ShowMissions() {
  auto board = GetSystem<MissionBoard>();
  auto model = GetModel<RuntimeDataModel>();
  if (!board || !model) return;
  const Handle<RenWuJinDu>* views[3] = {&renWuJinDu, &renWuJinDu2, &renWuJinDu3};
  const float starts[3] = {model->mission_1startJIndu.Value(), model->mission_2startJIndu.Value(),
                           model->mission_3startJIndu.Value()};
  for (std::size_t i = 0; i < 3; ++i) {
    RenWuJinDu* view = views[i]->get();
    if (!view) continue;
    // An empty mission slot hides its row, and a filled one turns it back on before showing it, so
    // a row hidden earlier can return.
    const bool has = static_cast<bool>(board->MissionItems[i]);
    view->gameObject()->SetActive(has);
    if (has) view->Show(*board->MissionItems[i], starts[i]);
  }
}

GameOverPanel* AddGameOverPanel(World& world) {
  screens::Layer layer = screens::CreateLayer(world, "GameOverPanel", screens::kRunScreenLayer);
  GameObject* root = layer.canvas->gameObject();
  auto* group = ui::AddCanvasGroup(root, 1.f);
  screens::AddShade(layer.root(), 0.85f);
  Transform* panel = screens::AddPanel(layer.safe, "Panel", {screens::kPanelWidth, 1070.f})->transform();
  screens::AddTerm(panel, "Title", "gameover.title", 40.f, {820.f, 100.f}, 68.f, {1.f, 0.5f, 0.5f, 1.f});
  TextTokens* figures = screens::AddTokenTerm(panel, "Figures", "gameover.figures", 160.f, {760.f, 240.f}, 42.f,
                                              ui::DefaultTheme().text, TextAlign::Left);

  // The daily missions' progress (see GameOverPanel::missionArea).
  Image* missions = ui::CreateImage(panel, "MissionArea", {1.f, 1.f, 1.f, 0.04f});
  missions->cornerRadius(16.f);
  missions->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -400.f}, {820.f, 410.f});
  screens::AddTerm(missions->transform(), "Caption", "gameover.missions", 6.f, {760.f, 50.f}, 40.f,
                   ui::DefaultTheme().mutedText);
  // The rows get no position here; reshape places them, both now and for a phone.
  RenWuJinDu* rows[3];
  for (int i = 0; i < 3; ++i)
    rows[i] = CreateMissionProgressView(missions->transform(), "RenWuJinDu" + std::to_string(i + 1));

  auto* screen = root->AddComponent<GameOverPanel>();
  // The buttons hold a handle rather than the raw pointer, so a click that comes after the screen
  // is destroyed finds null and does nothing.
  Handle<GameOverPanel> self(screen);
  Button* again = screens::AddButton(panel, "again", "gameover.again", 826.f, [self] {
    if (GameOverPanel* s = self.get()) s->PlayAgain();
  });
  // Home and a picture of this screen to show others (in a page, a
  // download) share a row.
  constexpr float kHalfWidth = (screens::kButtonWidth - 20.f) / 2.f;
  Button* home = screens::AddButton(panel, "close", "gameover.home", 950.f, [self] {
    if (GameOverPanel* s = self.get()) s->CloseClick();
  }, true, {kHalfWidth, screens::kButtonHeight});
  screens::MakeSecondary(home);
  Button* picture = screens::AddButton(panel, "picture", "gameover.picture", 950.f, [] { ScreenPicture::Ask(); }, true,
                                       {kHalfWidth, screens::kButtonHeight});
  screens::MakeSecondary(picture);
  layer.screen->onBack.Add([self] {
    if (GameOverPanel* s = self.get()) s->CloseClick();
  });
  // The component finds its parts only through these handles, and OnEnable and ShowMissions skip
  // whichever is not set.
  screen->group = group;
  screen->figures = figures;
  screen->missionArea = missions->rectTransform();
  screen->renWuJinDu = rows[0];
  screen->renWuJinDu2 = rows[1];
  screen->renWuJinDu3 = rows[2];
  // An upright phone shows the missions' titles in body-sized type, over
  // two lines: the rows, their box and the buttons below make room.
  auto reshape = [=](const UiMetrics& m) {
    const bool upright = m.portrait;
    // The step is the row height plus a gap of 2. Wide: 112 gives 114. Upright: 184 gives 186, so
    // the rows start at -58, -244 and -430.
    const float rowHeight = upright ? 184.f : 112.f, step = rowHeight + 2.f;
    // The growth over the wide layout, whose step is 114: zero when wide, 3 * (186 - 114) = 216
    // when upright. The box then grows from 410 to 626, and the buttons move down by the same 216,
    // which keeps their distance from it.
    const float extra = 3.f * (step - 114.f);
    missions->rectTransform()->sizeDelta({820.f, 410.f + extra});
    for (int i = 0; i < 3; ++i) {
      rows[i]->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 1.f}, {0.5f, 1.f},
                                                                  {0.f, -58.f - step * static_cast<float>(i)},
                                                                  {790.f, rowHeight});
      if (LocalizedText* title = rows[i]->Text.get()) {
        auto* box = title->gameObject()->GetComponent<RectTransform>();
        // Only the height changes, doubling to hold the second line; the width stays as the row's
        // builder set it.
        box->sizeDelta({box->sizeDelta().x, upright ? 112.f : 56.f});
        // The upright size depends on the metrics but never falls below the wide layout's 34.
        title->gameObject()->GetComponent<Text>()->fontSize(upright ? std::max(34.f, m.Points(kMinBodyTextPoints + 1.f)) : 34.f);
      }
    }
    again->rectTransform()->anchoredPosition({0.f, -826.f - extra});
    // Each half-width button is shifted by half of its width plus half of the gap, which leaves 20
    // between the two and makes the pair as wide as one full button.
    home->rectTransform()->anchoredPosition({-(kHalfWidth + 20.f) / 2.f, -950.f - extra});
    picture->rectTransform()->anchoredPosition({(kHalfWidth + 20.f) / 2.f, -950.f - extra});
  };
  // Needed even where no phone layout follows: both lower buttons were added at the same place,
  // and this call sets them side by side and places the rows.
  reshape(UiMetrics{});
  screens::FlowOnPhones(layer, panel, 0.f, reshape);
  // Hidden last, after everything is built and linked; activating the root later is what fills the
  // screen in.
  root->SetActive(false);
  return screen;
}

}  // namespace rift
