#pragma once
// The commands that book one use of a weapon slot in the run model.
#include "platform/architecture.h"

namespace rift {

// A main-weapon shot: raises the energy-low event when the shot takes the
// energy from 20 or more to below 20, pays the energy (the energy system
// clamps it each frame) and starts the main cool-down.
class UseMainWeaponCmd : public AbstractCommand {
 public:
  // Energy at or above this is plenty; a shot that crosses below it is the
  // moment the ship's low-energy speed-up kicks in.
  static constexpr float kLowEnergy = 20.f;

  UseMainWeaponCmd(int cost, float cooldown) : epcost(cost), cdtime(cooldown) {}
  int epcost;
  float cdtime;

 protected:
  void OnExecute() override;
};

// A special-weapon shot empties the charge; the slot is ready again once the
// charge is back at 100.
class UseFinalWeaponCmd : public AbstractCommand {
 protected:
  void OnExecute() override;
};

// A wormhole launch starts the wormhole cool-down: remaining and full
// cool-down both become `cd`.
class UseWormholeWeaponCmd : public AbstractCommand {
 public:
  explicit UseWormholeWeaponCmd(float cooldown) : cd(cooldown) {}
  float cd;

 protected:
  void OnExecute() override;
};

}  // namespace rift
