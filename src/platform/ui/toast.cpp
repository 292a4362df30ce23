/*
 * Builds a one-line label and hands it to two tweens, one lifting it and one fading it, and
 * destroys its object when the fade completes.
 */
#include "platform/ui/toast.h"

#include "platform/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/world.h"

namespace rift {

Text* ShowToast(Transform* parent, const std::string& text, Vector2 at, float fontSize, Color color, float seconds) {
  Text* label = ui::CreateText(parent, "Toast", text, fontSize, color, TextAlign::Center);
  label->wrap(false);
  label->shadow({0.f, 0.f, 0.f, 0.7f}, {2.f, -2.f});
  RectTransform* rt = label->rectTransform();
  // At font size 30 the box is 48 units high and the rise below is 45.
  rt->Place({0.5f, 0.5f}, {0.5f, 0.5f}, at, {900.f, fontSize * 1.6f});
  TweenSystem& tweens = TweenSystem::Of(parent->gameObject()->world());
  tweens.AnchorPos(rt, at + Vector2{0.f, fontSize * 1.5f}, seconds).SetUnscaled();
  // A handle, because the label may be gone with its parent before the fade ends.
  Handle<GameObject> owner(label->gameObject());
  tweens.Fade(label, 0.f, seconds)
      .SetUnscaled()
      .SetDelay(seconds * 0.4f)
      .OnComplete([owner] {
        if (GameObject* g = owner.get()) g->world().Destroy(g);
      });
  return label;
}

}  // namespace rift
