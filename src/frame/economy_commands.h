#pragma once
// Commands that move the run's gold, the diamond balance, the ship's energy
// and the special-weapon charge. Each is made per send and does its whole
// work in its execute step; every change goes through a bindable, so screens
// and missions follow it.
#include "platform/architecture.h"

namespace rift {

// Run gold += value, and today's gold counter with it.
class AddGoldCmd : public AbstractCommand {
 public:
  explicit AddGoldCmd(int amount) : value(amount) {}
  int value;

 protected:
  void OnExecute() override;
};

// Run gold -= value. The spending screens change gold themselves; kept for
// completeness of the command set.
class CostGoldCmd : public AbstractCommand {
 public:
  explicit CostGoldCmd(int amount) : value(amount) {}
  int value;

 protected:
  void OnExecute() override;
};

// Diamonds += value, and today's mission-diamond counter with it.
class AddDiamondCmd : public AbstractCommand {
 public:
  explicit AddDiamondCmd(int amount) : value(amount) {}
  int value;

 protected:
  void OnExecute() override;
};

// Diamonds -= value.
class CostDiamondCmd : public AbstractCommand {
 public:
  explicit CostDiamondCmd(int amount) : value(amount) {}
  int value;

 protected:
  void OnExecute() override;
};

// Energy += a fixed amount, then += a fraction of the maximum. Not clamped
// here: the energy system clamps every frame.
class AddEnergyCmd : public AbstractCommand {
 public:
  AddEnergyCmd(float fixedvalue, float fraction) : epcost(fixedvalue), pct(fraction) {}
  float epcost;
  float pct;

 protected:
  void OnExecute() override;
};

// Charge += v, then clamped to [0, 100] by a second set. Both sets notify, so
// an overshoot reports the special slot ready twice.
class AddPlayerChargeCmd : public AbstractCommand {
 public:
  explicit AddPlayerChargeCmd(float amount) : v(amount) {}
  float v;

 protected:
  void OnExecute() override;
};

}  // namespace rift
