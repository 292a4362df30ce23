/*
 * Plays a brief pooled burst whose scale and alpha come from the time left until dead. Activation
 * rewinds both, and expiry deactivates the object so that OnDisable recycles it.
 */
#include "weapons/hit_eft.h"

#include "platform/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"
#include "weapons/pool_mgr.h"

namespace rift {

void HitEft::OnEnable() {
  dead = Time::time() + kLife;
  if (!sprite_) sprite_ = gameObject()->GetComponent<SpriteRenderer>();
  // Taken once, since a reused object may still carry a scale from its last burst.
  if (!scaleKnown_) {
    fullScale_ = transform()->localScale();
    scaleKnown_ = true;
  }
  transform()->localScale(fullScale_ * 0.6f);
  if (sprite_) sprite_->alpha(1.f);
}

void HitEft::Update() {
  float now = Time::time();
  if (now > dead) {
    gameObject()->SetActive(false);
    return;
  }
  // A quick burst: grows to full size while it fades out.
  float t = Mathf::Clamp01(1.f - (dead - now) / kLife);
  // Halfway through, t is 0.5, giving 0.8 of full scale and an alpha of 0.75.
  transform()->localScale(fullScale_ * (0.6f + 0.4f * t));
  if (sprite_) sprite_->alpha(1.f - t * t);
}

void HitEft::OnDisable() {
  if (PoolMgr* pools = PoolMgr::Instance()) pools->Recycle(*this, gameObject());
}

}  // namespace rift
