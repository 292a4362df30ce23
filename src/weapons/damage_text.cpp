#include "weapons/damage_text.h"

#include <charconv>

#include "platform/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "platform/world.h"
#include "weapons/pool_mgr.h"

namespace rift {

void DamageText::SetText(int finValue) {
  char digits[16];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, finValue);
  (void)ec;  // an int always fits in 16 characters
  if (WorldText* label = Label()) label->text(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

const std::string& DamageText::text() const {
  static const std::string kNone;
  return label_ ? label_->text() : kNone;
}

void DamageText::OnEnable() { startAnim = true; }

void DamageText::Update() {
  if (!startAnim) return;
  startAnim = false;
  Transform* t = transform();
  t->localScale(Vector2::zero());
  TweenSystem& tweens = TweenSystem::Of(world());
  tweens.NewSequence()
      .Append(tweens.Scale(t, 1.f, kPopTime))
      .Append(tweens.Move(t, t->position() + Vector2::up() * kRise, kRiseTime))
      .OnComplete([this] { gameObject()->SetActive(false); });
}

void DamageText::OnDisable() {
  // A number switched off early must not be finished later by its old rise.
  if (auto* tweens = world().GetModule<TweenSystem>()) tweens->Kill(gameObject());
  if (PoolMgr* pools = PoolMgr::Instance()) pools->Recycle(*this, gameObject());
}

WorldText* DamageText::Label() {
  if (!label_) label_ = gameObject()->GetComponent<WorldText>();
  return label_;
}

}  // namespace rift
