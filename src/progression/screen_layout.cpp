#include "progression/screen_layout.h"

#include "platform/game_object.h"
#include "platform/ui/phone_flow.h"
#include "platform/ui/ui_factory.h"
#include "platform/world.h"

namespace rift {

void ScreenLayout::Apply() {
  const Vector2 screen = world().screenSize();
  const bool portrait = screen.y > screen.x;
  if (arranged_ && portrait == portrait_) return;
  portrait_ = portrait;
  arranged_ = true;
  if (portrait) {
    canvas_->referenceResolution({kPortraitWidth, kPortraitWidth * 2.f});
    canvas_->matchWidthOrHeight(0.f);
  } else {
    canvas_->referenceResolution({1920.f, 1080.f});
    canvas_->matchWidthOrHeight(0.5f);
  }
  // A panel fitted to a phone goes back to its own places first, and is
  // fitted again from the new ones.
  PhoneFlow* flow = gameObject()->GetComponentInChildren<PhoneFlow>();
  if (flow) flow->Forget();
  if (arrange_) arrange_(portrait);
  if (flow) flow->Apply();
}

Text* CreateDiamondGlyph(Transform* parent, const char* name, float size) {
  return ui::CreateText(parent, name, "◆", size, {0.55f, 0.9f, 1.f, 1.f}, TextAlign::Center);
}

}  // namespace rift
