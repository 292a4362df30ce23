#pragma once
// Moves boxes of a screen between two placements: one for an upright window
// (a phone held in portrait, narrower than tall) and one for a wide window
// (a phone held sideways, a desktop). Corner-anchored widgets need nothing
// of this; it serves the few that must sit elsewhere when the width runs out.
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"

namespace rift {

class RectTransform;

class OrientationPlacement : public Component {
 public:
  struct Placement {
    Vector2 anchor, pivot, position, size;
  };
  void Add(RectTransform* rect, const Placement& upright, const Placement& wide);
  // Places every box for a window of `screen` pixels now.
  void Apply(Vector2 screen);

 protected:
  void Update() override;

 private:
  struct Entry {
    Handle<RectTransform> rect;
    Placement upright, wide;
  };
  std::vector<Entry> entries_;
  int applied_ = -1;  // 1 upright, 0 wide, -1 not yet
};

}  // namespace rift
