/*
 * Polls the run's data model and the level manager after each frame's updates and writes the
 * changed values into two token texts. One text carries the run's figures, the other the boss's,
 * and the second is visible only while a boss has hit points. The values, their last written
 * copies and the token names are parallel arrays indexed by slot.
 */
#include "ui/plain_hud.h"

#include <algorithm>
#include <string>

#include "frame/runtime_data_model.h"
#include "levels/level_mgr.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/ui_factory.h"
#include "platform/world.h"

namespace rift {
namespace {

// The order here must match kTokens and the list in LateUpdate, and the boss slots must stay last.
enum Slot { kHP, kMaxHP, kEP, kCharge, kGold, kLevel, kTime, kBoss, kBossMax };
constexpr std::array<const char*, 9> kTokens{"HP", "MAXHP", "EP", "CHARGE", "GOLD", "LEVEL", "TIME", "BOSS", "BOSSMAX"};

}  // namespace

void PlainHud::LateUpdate() {
  const auto model = GetModel<RuntimeDataModel>();
  const LevelMgr* levels = LevelMgr::Instance();
  const std::array<int, 9> now{model->PlayerHP.Value(),
                               model->PlayerMaxHP.Value(),
                               static_cast<int>(model->PlayerEP.Value()),
                               static_cast<int>(model->PlayerFinalWeaponCharge.Value()),
                               model->Gold.Value(),
                               levels ? levels->LevelIndex() + 1 : 0,
                               levels ? static_cast<int>(levels->timeGameStarted.Value()) : 0,
                               model->BossHP.Value(),
                               model->BossMaxHP.Value()};
  for (std::size_t i = 0; i < now.size(); ++i) {
    // The copies start at -1, so a first reading of 0 still counts as a change and gets written.
    if (now[i] == shown_[i]) continue;
    shown_[i] = now[i];
    // Slots 0 to 6 go to the run's line, 7 and 8 to the boss line.
    TextTokens* target = i >= kBoss ? boss.get() : line.get();
    // Only the written number is clamped: -3 hit points show as 0, while the copy keeps -3.
    if (target) target->Set(kTokens[i], std::to_string(std::max(now[i], 0)));
  }
  if (GameObject* b = bossLine.get()) {
    const bool show = now[kBoss] > 0 && now[kBossMax] > 0;
    if (b->activeSelf() != show) b->SetActive(show);
  }
}

PlainHud* AddPlainHud(World& world) {
  Canvas* canvas = ui::CreateCanvas(world, "PlainHud", {1920.f, 1080.f}, 5);
  Transform* root = canvas->transform();
  const ui::Theme& theme = ui::DefaultTheme();

  Text* text = ui::CreateText(root, "Line", "", 32.f, theme.text);
  text->rectTransform()->Place({0.f, 1.f}, {0.f, 1.f}, {36.f, -24.f}, {1800.f, 50.f});
  text->wrap(false);
  text->shadow({0.f, 0.f, 0.f, 0.7f});
  auto* tokens = text->gameObject()->AddComponent<TextTokens>();
  text->gameObject()->AddComponent<LocalizedText>("plain.hud");

  Text* bossText = ui::CreateText(root, "Boss", "", 34.f, {1.f, 0.5f, 0.7f, 1.f}, TextAlign::Center);
  // The run's line covers 24 to 74 units below the top edge, so a start at 84 leaves a gap of 10.
  bossText->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -84.f}, {1200.f, 50.f});
  bossText->wrap(false);
  bossText->shadow({0.f, 0.f, 0.f, 0.7f});
  auto* bossTokens = bossText->gameObject()->AddComponent<TextTokens>();
  bossText->gameObject()->AddComponent<LocalizedText>("plain.boss");
  // The HUD component sits on the canvas, which stays active, so it can switch this object on
  // later.
  bossText->gameObject()->SetActive(false);

  auto* hud = canvas->gameObject()->AddComponent<PlainHud>();
  hud->line = tokens;
  hud->boss = bossTokens;
  hud->bossLine = bossText->gameObject();
  return hud;
}

}  // namespace rift
