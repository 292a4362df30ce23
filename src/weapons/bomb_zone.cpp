#include "weapons/bomb_zone.h"

#include "weapons/pool_mgr.h"
#include "weapons/zone_shape.h"

namespace rift {

void BombZone::SetSize(float size) { SetZoneDiameter(*gameObject(), size); }

void BombZone::OnDisable() {
  if (PoolMgr* pools = PoolMgr::Instance()) pools->Recycle(*this, gameObject());
}

}  // namespace rift
