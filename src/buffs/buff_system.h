#pragma once
// Timed effects on characters. Registered by the game root at start-up; the
// rules of the buffs arrive with the buff catalogue.
#include "platform/architecture.h"

namespace rift {

class BuffSystem : public AbstractSystem {
 protected:
  void OnInit() override {}
};

}  // namespace rift
