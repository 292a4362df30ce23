// Stand-ins for the kind-specific launch steps, replaced by the wormhole
// kinds (see the header).
#include "combat/player_wormhole_launch.h"

#include "combat/player.h"
#include "frame/runtime_data_model.h"
#include "platform/transform.h"
#include "weapons/bullet_base.h"

namespace rift {

void CopyWormholeUpgradeValues(BulletBase& projectile, const RuntimeDataModel& model) {}

bool PlaceWormholesByKind(Player& ship, const RuntimeDataModel& model, WeaponType kind,
                          const std::vector<BulletBase*>& projectiles) {
  const float attack = model.WormholeAtkPct.Value() * static_cast<float>(ship.FinalATK());
  const Transform* t = ship.transform();
  for (BulletBase* p : projectiles) {
    if (!p) continue;
    p->transform()->position(t->TransformPoint(ship.GetlocalFirePos()));
    p->transform()->eulerZ(t->eulerZ());
    p->Init(kind, attack, CharaType::player, BulletBase::TagOnlyBullet);
  }
  return true;
}

}  // namespace rift
