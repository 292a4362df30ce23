/*
 * Books each weapon use by writing the run model: a main shot changes energy and cool-down, a
 * special shot the charge, a wormhole launch its two cool-down values.
 */
#include "combat/player_weapon_commands.h"

#include "frame/runtime_data_model.h"

namespace rift {

void UseMainWeaponCmd::OnExecute() {
  RuntimeDataModel& m = *GetModel<RuntimeDataModel>();
  const float ep = m.PlayerEP.Value();
  const float after = ep - static_cast<float>(epcost);
  // Raised on the crossing only: 22 to 17 raises it, 17 to 12 does not. Handlers run before the
  // new energy is stored.
  if (ep >= kLowEnergy && after < kLowEnergy) m.Ep_tooLowEvent.Raise();
  m.PlayerEP.Value(after);
  m.MainWeaponCDremain.Value(cdtime);
}

void UseFinalWeaponCmd::OnExecute() { GetModel<RuntimeDataModel>()->PlayerFinalWeaponCharge.Value(0.f); }

void UseWormholeWeaponCmd::OnExecute() {
  RuntimeDataModel& m = *GetModel<RuntimeDataModel>();
  m.WormholeWeaponCDremain.Value(cd);
  m.WormholeWeaponCDMax.Value(cd);
}

}  // namespace rift
