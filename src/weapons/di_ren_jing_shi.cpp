#include "weapons/di_ren_jing_shi.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/tween/tween.h"
#include "platform/world.h"
#include "weapons/pool_mgr.h"

namespace rift {

void DiRenJingShi::OnEnable() {
  Log::Info("eee");
  transform()->localScale(Vector2::zero());
  if (maxSize_ <= 0.f) return;
  TweenSystem::Of(world()).Scale(transform(), maxSize_, Time);
  Invoke("Finishi", [this] { Finishi(); }, Time);
}

void DiRenJingShi::Finishi() {
  Log::Info("fff");
  // The end and the growth share one clock, but the delayed call runs before
  // tweens in a frame: finish the growth so the marker ends at full size.
  if (auto* tweens = world().GetModule<TweenSystem>()) tweens->Kill(gameObject(), true);
  onFinishAniOnce.Raise();
  gameObject()->SetActive(false);
}

void DiRenJingShi::OnDisable() {
  // Switched off early (a level reset): the pending end must not fire on
  // the marker's next use.
  CancelInvoke("Finishi");
  if (auto* tweens = world().GetModule<TweenSystem>()) tweens->Kill(gameObject());
  if (PoolMgr* pools = PoolMgr::Instance()) pools->Recycle(*this, gameObject());
  onFinishAniOnce.Clear();
}

}  // namespace rift
