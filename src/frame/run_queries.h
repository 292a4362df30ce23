#pragma once
// Queries on the current run.
#include "platform/architecture.h"

namespace rift {

// The run's gold.
class GoldQuery : public AbstractQuery<int> {
 protected:
  int OnDo() override;
};

// The special-weapon charge, 0 to 100.
class PlayerChargeQuery : public AbstractQuery<float> {
 protected:
  float OnDo() override;
};

// The ship's current energy.
class PlayerCurEPQuery : public AbstractQuery<float> {
 protected:
  float OnDo() override;
};

}  // namespace rift
