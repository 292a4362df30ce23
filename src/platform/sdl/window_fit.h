#pragma once
// Where the window goes and how big it is, worked out from the display's
// usable area (the screen less task bars and docks) before the window
// exists: plain arithmetic, kept apart from SDL so it can be checked alone.
#include <optional>

#include "platform/window_backend.h"

namespace rift {

// The room the window manager's frame takes around the window's inside.
struct WindowBorders {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// The size a window takes on a display with room to spare: landscape on a
// landscape display, the same turned on a portrait one.
inline constexpr int kPreferredLongSide = 1280;
inline constexpr int kPreferredShortSide = 720;

// The first window: the preferred size in the usable area's orientation,
// each side cut to what fits with its frame, centred in the usable area.
WindowRect FitWindow(const WindowRect& usable, const WindowBorders& borders = {});

// The window from last time, when it still fits (with its frame, when the
// frame is known) inside the usable area; otherwise nothing, and the window
// is fitted afresh.
std::optional<WindowRect> RestoreWindow(const WindowRect& saved, const WindowRect& usable,
                                        const WindowBorders& borders = {});

}  // namespace rift
