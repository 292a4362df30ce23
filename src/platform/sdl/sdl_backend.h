#pragma once
// The desktop and phone back-end on SDL2: a resizable, high-DPI aware window
// that fits the display's usable area in its orientation (F11 toggles
// fullscreen), input events in the engine's form (window pixels,
// bottom-left origin), the draw list presented with SDL_RenderGeometry, text
// through SDL2_ttf, PNG screenshots through SDL2_image, sound through
// SDL2_mixer and gamepads through SDL's game controllers.
#include <SDL.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_gamepads.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/window_fit.h"

namespace rift {

struct SdlOptions {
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
  // SDL falls back to an invisible off-screen display when the real one
  // cannot be reached; fine for a screenshot, useless for playing.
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

class SdlBackend final : public Backend {
 public:
  // A ready back-end, or nullptr with `error` saying why; `noVideo` is set
  // when the failure was the display itself (not the font), so a caller may
  // go on without a window.
  static std::unique_ptr<SdlBackend> Create(const SdlOptions& options, std::string& error, bool* noVideo = nullptr);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  const char* name() const override { return "sdl"; }
  void PumpEvents(InputState& input) override;
  void Present(const DrawList& list) override;
  AudioOut& audio() override { return *audio_; }
  Vector2 screenSize() const override;
  bool hasTouchScreen() const override;
  double Now() const override;
  bool SaveScreenshot(const std::string& path) override;
  // Waiting is done in Present, which knows when the display last flipped.
  void WaitForNextFrame(double, double) override {}

  const FrameStats& stats() const { return stats_; }
  const std::string& fontPath() const { return fontPath_; }
  void ToggleFullscreen();
  // The window as it is, or as it was before going fullscreen: what the
  // next run should open with.
  WindowRect placement() const;
  bool SupportsFullscreen() const override { return true; }
  bool IsFullscreen() const override;
  void SetFullscreen(bool on) override;
  // Draws into an off-screen picture of `width` x `height` pixels instead of
  // the window (0 x 0 goes back to the window), so screenshots of any size
  // come out whatever the display's size. Input positions stay the window's.
  bool RenderOffscreen(int width, int height);

 private:
  SdlBackend() = default;
  void Draw(const DrawList& list);
  void SyncTextInput(const DrawList& list);
  Vector2 ToPixels(float x, float y) const;  // window points (top-left) -> engine pixels
  WindowRect CurrentRect() const;
  // Once the window manager has framed the window (its frame size is known
  // only then): puts a restored window's inside back where it was, since
  // the frame went where the inside was asked for, and shrinks a fitted
  // window whose frame would leave the usable area.
  void SettleInFrame();

  SDL_Window* window_ = nullptr;
  WindowRect usable_;               // of the display the window opened on
  std::optional<WindowRect> restored_;  // last run's window, when it is kept
  bool settling_ = true;            // until the frame has been allowed for
  std::optional<WindowRect> windowed_;  // placement before fullscreen
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* offscreen_ = nullptr;
  int offscreenW_ = 0, offscreenH_ = 0;
  std::unique_ptr<SdlText> text_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<SdlGamepads> pads_;
  std::string fontPath_;
  bool pace_ = true;
  bool vsync_ = false;
  bool textInputOn_ = false;
  const DrawList* last_ = nullptr;
  double lastPresent_ = 0.0;
  double frequency_ = 1.0;
  FrameStats stats_;
};

}  // namespace rift
