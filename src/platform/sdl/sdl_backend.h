#pragma once
// The desktop and phone back-end on SDL2: a resizable, high-DPI aware window
// that fits the display's usable area in its orientation (F11 toggles
// fullscreen), input events in the engine's form (window pixels,
// bottom-left origin), the draw list presented with SDL_RenderGeometry, text
// through SDL2_ttf, PNG screenshots through SDL2_image, sound through
// SDL2_mixer and gamepads through SDL's game controllers.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/window_backend.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_gamepads.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/window_fit.h"

namespace rift {

// The SDL back-end opens with the window options of every window back-end.
using SdlOptions = WindowOptions;

class SdlBackend final : public WindowBackend {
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
  // Pixels per point from the window's drawable size; in the browser the
  // page's safe-area insets as well (SDL 2 names none on desktops).
  DisplayInfo display() const override;
  bool hasTouchScreen() const override;
  double Now() const override;
  bool SaveScreenshot(const std::string& path) override;
  void Vibrate(float strength, int milliseconds) override;
  // Waiting is done in Present, which knows when the display last flipped.
  void WaitForNextFrame(double, double) override {}

  const FrameStats& stats() const override { return stats_; }
  const std::string& fontPath() const { return fontPath_; }
  void ToggleFullscreen();
  WindowRect placement() const override;
  bool SupportsFullscreen() const override;
  bool IsFullscreen() const override;
  bool SetFullscreen(bool on) override;
  bool RenderOffscreen(int width, int height) override;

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
