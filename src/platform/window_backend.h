#pragma once
// A back-end with a window: what the program asks of it beyond the engine's
// interface (its frame statistics, its placement, pictures of any size), the
// options it opens with, and where it comes from. On the desktop the window
// back-end is a module loaded when a window is wanted, so headless runs
// never map the display, sound and font libraries; in the browser it is
// linked in.
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend.h"

namespace rift {

// A window's place and size in screen points.
struct WindowRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const WindowRect&) const = default;
  bool Contains(const WindowRect& inner) const {
    return inner.x >= x && inner.y >= y && inner.x + inner.w <= x + w && inner.y + inner.h <= y + h;
  }
};

struct WindowOptions {
  std::string title = "Riftshot";
  // Last run's window (inside, in screen points): kept when it still fits a
  // display, else the window is fitted to the display afresh.
  std::optional<WindowRect> placement;
  // A window of exactly this size whatever the display (tests of a phone or
  // desktop layout); 0 x 0: fitted to the display.
  int width = 0, height = 0;
  std::string fontPath;  // empty: search for the default font
  // Holds the frame rate near 60 fps when the display does not (no vsync).
  bool pace = true;
  // Waits for the display's refresh on present; off for runs paced by the
  // caller faster than the display (a replay at --speed 4).
  bool vsync = true;
  bool hidden = false;
  // The display library may fall back to an invisible off-screen display
  // when the real one cannot be reached; fine for a screenshot, useless for
  // playing.
  bool allowOffscreen = false;
};

struct FrameStats {
  long frames = 0;
  double drawSeconds = 0.0;     // handing the draw list to the renderer
  double presentSeconds = 0.0;  // the renderer finishing and showing the frame
  double worstFrame = 0.0;      // the longest time between two presents
  double firstPresent = 0.0, lastPresent = 0.0;
  std::size_t drawCalls = 0;    // of the last frame
  // The most recent gaps between presents, oldest overwritten first: a fixed
  // ring so keeping them costs nothing per frame.
  static constexpr std::size_t kRecentGaps = 4096;
  std::array<float, kRecentGaps> recentGaps{};
  std::size_t gapsKept = 0;  // of recentGaps, up to kRecentGaps
  std::size_t nextGap = 0;   // where the next gap goes
  void AddGap(double seconds);
  // The gap that 99 % of the kept ones do not exceed (0 with none kept).
  double P99Gap() const;
};

class WindowBackend : public Backend {
 public:
  virtual const FrameStats& stats() const = 0;
  // The window as it is, or as it was before going fullscreen: what the
  // next run should open with.
  virtual WindowRect placement() const = 0;
  // Draws into an off-screen picture of `width` x `height` pixels instead of
  // the window (0 x 0 goes back to the window), so screenshots of any size
  // come out whatever the display's size. Input positions stay the window's.
  virtual bool RenderOffscreen(int width, int height) = 0;
};

// The entry point a window module exports, by this name and with C linkage.
using OpenWindowFn = WindowBackend* (*)(const WindowOptions& options, std::string& error, bool* noVideo);
inline constexpr const char* kOpenWindowSymbol = "riftshot_open_window";
inline constexpr const char* kWindowModuleFile = "libriftshot_window.so";

// Loads the window module from beside the program (else from the system's
// library path) and opens a window: nullptr with `error` saying why when
// either fails; `noVideo` is set when the display itself is missing, so a
// caller may go on without a window.
std::unique_ptr<WindowBackend> OpenWindowModule(const WindowOptions& options, std::string& error, bool* noVideo);

}  // namespace rift
