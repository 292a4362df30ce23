#include "weapons/speed_up_zone.h"

#include "weapons/pool_mgr.h"
#include "weapons/zone_shape.h"

namespace rift {

void SpeedUpZone::Size(float size) {
  size_ = size;
  SetZoneDiameter(*gameObject(), size);
}

void SpeedUpZone::OnDisable() {
  if (PoolMgr* pools = PoolMgr::Instance()) pools->Recycle(*this, gameObject());
}

}  // namespace rift
