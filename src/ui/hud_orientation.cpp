/*
 * Checks the window's shape on every update and re-places the registered boxes only when it turns.
 */
#include "ui/hud_orientation.h"

#include "platform/ui/rect_transform.h"
#include "platform/world.h"

namespace rift {

void OrientationPlacement::Add(RectTransform* rect, const Placement& upright, const Placement& wide) {
  entries_.push_back({rect, upright, wide});
  // Forgets the applied orientation, so the next Apply also places a box added after the first
  // one.
  applied_ = -1;
}

void OrientationPlacement::Apply(Vector2 screen) {
  const int upright = screen.y > screen.x ? 1 : 0;
  if (upright == applied_) return;
  applied_ = upright;
  for (const Entry& e : entries_)
    if (RectTransform* rt = e.rect.get()) {
      const Placement& p = upright ? e.upright : e.wide;
      rt->Place(p.anchor, p.pivot, p.position, p.size);
    }
}

void OrientationPlacement::Update() { Apply(world().screenSize()); }

}  // namespace rift
