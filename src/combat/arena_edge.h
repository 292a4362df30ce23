#pragma once
// Draws the arena under everything else: a faint floor grid, so that motion
// reads while the camera follows the ship, and a glowing edge where the ship
// stops.
#include "platform/render/render_system.h"

namespace rift {

class ArenaEdge : public Renderable {
 public:
  static constexpr int kSortingOrder = -100;
  static constexpr float kGridSpacing = 3.f;

  ArenaEdge() { sortingOrder(kSortingOrder); }
  void Paint(Painter& painter) override;
};

}  // namespace rift
