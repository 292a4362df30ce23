/*
 * Sorts the window into one of three shapes (portrait, phone held sideways, wide) and sets the
 * canvas scaling and the panel's arrangement to suit. Apply runs on waking and on each frame, but
 * goes past its early return just when the shape differs from the remembered one or arrange() has
 * cleared that memory.
 */
#include "progression/screen_layout.h"

#include "platform/game_object.h"
#include "platform/ui/phone_flow.h"
#include "platform/ui/ui_factory.h"
#include "platform/world.h"

namespace rift {

void ScreenLayout::Apply() {
  const Vector2 screen = world().screenSize();
  const bool portrait = screen.y > screen.x;
  const float pixelsPerPoint = world().display().pixelsPerPoint;
  // At 3 pixels per point the limit is three times kSidewaysPhonePoints; a density of zero or less
  // counts as 1.
  const bool sidewaysPhone =
      hasSidewaysPhoneLayout_ && !portrait && screen.y < PhoneFlow::kSidewaysPhonePoints * (pixelsPerPoint > 0.f ? pixelsPerPoint : 1.f);
  if (arranged_ && portrait == portrait_ && sidewaysPhone == sidewaysPhone_) return;
  // Stored before arrange_ runs, because an arrangement may read sidewaysPhone() and must see the
  // new shape.
  portrait_ = portrait;
  sidewaysPhone_ = sidewaysPhone;
  arranged_ = true;
  if (portrait) {
    canvas_->referenceResolution({kPortraitWidth, kPortraitWidth * 2.f});
    canvas_->matchWidthOrHeight(0.f);
  } else if (sidewaysPhone) {
    canvas_->referenceResolution({1920.f, kSidewaysPhoneHeight});
    canvas_->matchWidthOrHeight(1.f);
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
