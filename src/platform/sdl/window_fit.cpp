/*
 * Works out a window rectangle within a display's usable area: either a fresh centred one, or the
 * saved one if its framed outline still lies inside.
 */
#include "platform/sdl/window_fit.h"

#include <algorithm>

namespace rift {

WindowRect FitWindow(const WindowRect& usable, const WindowBorders& borders) {
  const bool portrait = usable.h > usable.w;
  const int wantW = portrait ? kPreferredShortSide : kPreferredLongSide;
  const int wantH = portrait ? kPreferredLongSide : kPreferredShortSide;
  const int roomW = std::max(usable.w - borders.left - borders.right, 1);
  const int roomH = std::max(usable.h - borders.top - borders.bottom, 1);
  WindowRect r;
  r.w = std::min(wantW, roomW);
  r.h = std::min(wantH, roomH);
  // With a usable area of 1920 x 1040 at 0,0 and a top border of 30, the room is 1920 x 1010 and
  // the 1280 x 720 window lands at 320,175.
  r.x = usable.x + borders.left + (roomW - r.w) / 2;
  r.y = usable.y + borders.top + (roomH - r.h) / 2;
  return r;
}

std::optional<WindowRect> RestoreWindow(const WindowRect& saved, const WindowRect& usable,
                                        const WindowBorders& borders) {
  if (saved.w <= 0 || saved.h <= 0) return std::nullopt;
  const WindowRect framed{saved.x - borders.left, saved.y - borders.top, saved.w + borders.left + borders.right,
                          saved.h + borders.top + borders.bottom};
  if (!usable.Contains(framed)) return std::nullopt;
  return saved;
}

}  // namespace rift
