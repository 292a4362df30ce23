/*
 * Runs a pooled number through its pop, rise and return. Activation only raises startAnim; the
 * first Update records the time and place, and later ones derive scale and position from the
 * elapsed time. The end deactivates the object, and OnDisable hands it to the pool, so an early
 * switch-off takes the same way back.
 */
#include "weapons/damage_text.h"

#include <charconv>

#include "platform/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"
#include "platform/tween/ease.h"
#include "weapons/pool_mgr.h"

namespace rift {

void DamageText::SetText(int finValue) {
  char digits[16];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, finValue);
  (void)ec;  // an int always fits in 16 characters
  // to_chars writes no terminator, so the length comes from the end pointer.
  if (WorldText* label = Label()) label->text(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

const std::string& DamageText::text() const {
  static const std::string kNone;
  return label_ ? label_->text() : kNone;
}

void DamageText::OnEnable() {
  startAnim = true;
  animating_ = false;
}

void DamageText::Update() {
  Transform* t = transform();
  const float now = Time::time();
  if (startAnim) {
    startAnim = false;
    animating_ = true;
    animStart_ = now;
    // Read on the first frame rather than in OnEnable, so a position set just after activation
    // still counts.
    from_ = t->position();
    t->localScale(Vector2::zero());
    return;
  }
  if (!animating_) return;
  const float elapsed = now - animStart_;
  if (elapsed < kPopTime) {
    t->localScale(Vector2::one() * Evaluate(Ease::OutQuad, elapsed / kPopTime));
    return;
  }
  // The last pop frame usually falls short of full scale, so it is set exactly here.
  t->localScale(Vector2::one());
  const float rise = (elapsed - kPopTime) / kRiseTime;
  if (rise >= 1.f) {
    t->position(from_ + Vector2::up() * kRise);
    animating_ = false;
    gameObject()->SetActive(false);
    return;
  }
  // At 0.45 s, rise is 0.5, OutQuad gives 0.75 and the number stands 0.225 above its start.
  t->position(from_ + Vector2::up() * (kRise * Evaluate(Ease::OutQuad, rise)));
}

void DamageText::OnDisable() {
  animating_ = false;
  if (PoolMgr* pools = PoolMgr::Instance()) pools->Recycle(*this, gameObject());
}

WorldText* DamageText::Label() {
  if (!label_) label_ = gameObject()->GetComponent<WorldText>();
  return label_;
}

}  // namespace rift
