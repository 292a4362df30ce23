#pragma once
// The board of three daily missions. Registered by the game root at start-up,
// after the buff system; the daily draw, its storage and rewards arrive with
// the missions.
#include "platform/architecture.h"

namespace rift {

class MissionBoard : public AbstractSystem {
 protected:
  void OnInit() override {}
};

}  // namespace rift
