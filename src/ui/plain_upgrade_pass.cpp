/*
 * Times a banner from the moment it is shown and ends the pass after kShowSeconds.
 */
#include "ui/plain_upgrade_pass.h"

#include "levels/level_mgr.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/time.h"
#include "platform/ui/ui_factory.h"
#include "platform/world.h"

namespace rift {

void PlainUpgradePass::Update() {
  shown_ += Time::deltaTime();
  if (shown_ < kShowSeconds) return;
  // With a level manager the exit is left to it; without one the banner hides itself.
  if (LevelMgr* levels = LevelMgr::Instance()) levels->ExitInUpgrade();
  else gameObject()->SetActive(false);
}

GameObject* AddPlainUpgradePass(World& world) {
  Canvas* canvas = ui::CreateCanvas(world, "InUpgradePanel", {1920.f, 1080.f}, 15);
  GameObject* root = canvas->gameObject();
  // Hidden before the component is added, so counting begins with the first showing, where
  // OnEnable sets the timer to 0.
  root->SetActive(false);
  Text* banner = ui::CreateText(root->transform(), "Banner", "", 72.f, {0.55f, 1.f, 0.7f, 1.f}, TextAlign::Center);
  banner->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 160.f}, {1400.f, 120.f});
  banner->shadow({0.f, 0.f, 0.f, 0.7f}, {4.f, -4.f});
  banner->gameObject()->AddComponent<LocalizedText>("plain.cleared");
  root->AddComponent<PlainUpgradePass>();
  return root;
}

}  // namespace rift
