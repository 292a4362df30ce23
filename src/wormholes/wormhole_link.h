#pragma once
// The visible link between the two holes of a pair: a dashed line in the
// kind's colour that flows from the first hole to the second and fades with
// them. Only the first hole of a pair draws it, and only while both holes
// are shown.
#include "platform/render/render_system.h"

namespace rift {

class WormholeLink : public Renderable {
 public:
  static constexpr float kDash = 0.32f;
  static constexpr float kGap = 0.18f;
  static constexpr float kWidth = 0.06f;
  static constexpr float kFlowSpeed = 0.8f;  // world units per second

  WormholeLink() { sortingOrder(9); }  // just under the holes

  void Paint(Painter& painter) override;
};

}  // namespace rift
