/*
 * Reads both cool-down values from the shared model and writes the shortened remainder back once.
 */
#include "weapons/fan_huan_wormhole_cd.h"

#include "frame/runtime_data_model.h"

namespace rift {

void FanHuanWormHoleCD::OnExecute() {
  auto model = GetModel<RuntimeDataModel>();
  float remain = model->WormholeWeaponCDremain.Value() - model->WormholeWeaponCDMax.Value() * value;
  // With 3 left of 10 and value 0.5, 3 - 5 = -2 becomes 0.01.
  if (remain < 0.f) remain = 0.01f;
  model->WormholeWeaponCDremain.Value(remain);
}

}  // namespace rift
