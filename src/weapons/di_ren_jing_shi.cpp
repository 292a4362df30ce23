#include "weapons/di_ren_jing_shi.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/fx_random.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/tween/tween.h"
#include "platform/world.h"
#include "weapons/fx_pool.h"
#include "weapons/pool_mgr.h"

namespace rift {

void DiRenJingShi::OnEnable() {
  Log::Info("eee");
  transform()->localScale(Vector2::zero());
  if (maxSize_ <= 0.f) return;
  TweenSystem::Of(world()).Scale(transform(), maxSize_, Time);
  Invoke("Finishi", [this] { Finishi(); }, Time);
}

void DiRenJingShi::Update() {
  // Motes drawn in toward the marker while it grows, about twenty a second.
  FxPool* fx = FxPool::Instance();
  const float dt = rift::Time::deltaTime();
  if (!fx || dt <= 0.f || FxRandom::value() > dt * 20.f) return;
  fx->Shimmer(transform()->position(), std::max(0.4f, maxSize_ * 0.6f));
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
