#pragma once
// What the ship-only weapon extras read or change on the ship that carries
// the weapon: its energy fraction (强力炮, the power cannon, hits harder with
// fuller energy) and the size bonus of its next wormhole (虫洞能量炮, the
// wormhole-energy cannon, grows it on every hit). The ship implements it; on
// any other carrier those extras do nothing.
#include "platform/bindable.h"

namespace rift {

class IWeaponShip {
 public:
  virtual ~IWeaponShip() = default;
  // Energy over maximum energy.
  virtual float EPpct() const = 0;
  // The size bonus added to the next wormhole launched.
  virtual BindableProperty<float>& ExtraWormholeSize() = 0;
};

}  // namespace rift
