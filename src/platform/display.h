#pragma once
// What a device tells about its screen beyond the size in pixels: how many
// pixels make one point, and which edges are covered by a notch, a rounded
// corner or a home bar. A point is a CSS pixel in the browser and a window
// coordinate on desktops; on phones it is about 1/160 inch, so 44 points make
// a target of about 7 mm under a thumb. Layouts size their targets in points,
// so they keep their physical size on any screen.
namespace rift {

// Distances from each edge of the window, in pixels.
struct EdgeInsets {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const EdgeInsets&) const = default;
};

struct DisplayInfo {
  float pixelsPerPoint = 1.f;
  EdgeInsets safeInsets;  // what stays clear of controls, in pixels
  bool operator==(const DisplayInfo&) const = default;
};

}  // namespace rift
