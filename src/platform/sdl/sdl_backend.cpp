/*
 * Opens an SDL window with a renderer, turns SDL's events into the engine's, and puts finished
 * draw lists on the screen or into a texture. Create builds the object in steps, and the
 * destructor takes down whatever exists, so a half-built one can simply be dropped. In a running
 * game PumpEvents fills the InputState and Present draws, shows and times the frame, waiting
 * itself when vsync does not. Input, screenshots and text fields take their pixel size from
 * screenSize, which switches to the texture's size while drawing off screen. SaveScreenshot
 * redraws the list last given to Present, so that list must still be alive.
 */
#include "platform/sdl/sdl_backend.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstddef>
#include <chrono>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/log.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/web_page.h"

namespace rift {
namespace {
// Value-initialised, so fields that an event type does not use hold their defaults instead of
// leftovers.
InputEvent Event(InputEventType type) {
  InputEvent e{};
  e.type = type;
  return e;
}

// DrawVertex is handed to SDL as it is; these keep the layouts in step.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
// Draw passes SDL the address of `r` as an SDL_Color, so the colour has to be four packed bytes at
// the place SDL expects, not just somewhere in the struct.
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

// About 16.7 ms, the frame length Present keeps to when vsync does not set the pace.
constexpr double kFrameSeconds = 1.0 / 60.0;

// Usable bounds leave out task bars and docks. A display that cannot report them gives its full
// area, and one that reports neither is taken as 1280 by 720, so callers get a rectangle in every
// case.
WindowRect UsableBounds(int display) {
  SDL_Rect r{};
  if (SDL_GetDisplayUsableBounds(display, &r) != 0 && SDL_GetDisplayBounds(display, &r) != 0) return {0, 0, 1280, 720};
  return {r.x, r.y, r.w, r.h};
}

// The display whose usable area holds the saved window, if any does.
std::optional<WindowRect> RestoredPlacement(const std::optional<WindowRect>& saved, WindowRect& usable) {
  // `usable` is written only when a display accepts the window. On failure the caller's value
  // stands, which Create has already set to the first display.
  if (!saved) return std::nullopt;
  for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
    WindowRect area = UsableBounds(d);
    if (auto kept = RestoreWindow(*saved, area)) {
      usable = area;
      return kept;
    }
  }
  return std::nullopt;
}
}  // namespace

// Steps that fail before the object exists must shut SDL down by hand. `noVideo` is set for a
// failed SDL start, an unwanted invisible driver or a failed window, but not for a missing font,
// SDL_ttf or the renderer.
std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlOptions& options, std::string& error, bool* noVideo) {
  if (noVideo) *noVideo = false;
  // Looked up before SDL starts, so a missing font leaves nothing to undo.
  FontSearch font = FindFont(options.fontPath);
  if (font.found.empty()) {
    error = NoFontMessage(font);
    return nullptr;
  }
  // Touches are handled as touches: no pretend mouse clicks from fingers,
  // and no pretend fingers from the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    if (noVideo) *noVideo = true;
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  // SDL can fall back to a driver that shows nothing, and the game would then run unseen. Such a
  // driver is accepted only if the options allow it or SDL_VIDEODRIVER is set to something, which
  // counts as a deliberate choice.
  bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  if (invisible && !options.allowOffscreen && !(asked && *asked)) {
    error = std::string("no usable display (SDL could only offer the ") + driver + " driver)";
    if (noVideo) *noVideo = true;
    SDL_Quit();
    return nullptr;
  }
  if (TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    SDL_Quit();
    return nullptr;
  }
  IMG_Init(IMG_INIT_PNG);

  // From here on a plain return is enough on failure: the destructor skips members still null and
  // quits SDL, SDL_ttf and SDL_image.
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  b->pace_ = options.pace;
  b->frequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  b->usable_ = UsableBounds(0);
  b->restored_ = RestoredPlacement(options.placement, b->usable_);
  WindowRect place = b->restored_ ? *b->restored_ : FitWindow(b->usable_);
  // An explicit size beats the saved placement, but only if both numbers are positive. `restored_`
  // has to be cleared as well, or SettleInFrame would later move the window back to last run's
  // position.
  if (options.width > 0 && options.height > 0) {
    place = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
    b->restored_.reset();
  }
  b->window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
  if (!b->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    if (noVideo) *noVideo = true;
    return nullptr;
  }
  // Small enough for a narrow portrait window as well as a short landscape one.
  SDL_SetWindowMinimumSize(b->window_, 240, 240);
  b->renderer_ = SDL_CreateRenderer(b->window_, -1,
                                    SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  // No accelerated renderer could be had, so SDL may pick whatever it has, software included.
  // Vsync is not asked for here; `vsync_` below is read from what the renderer reports.
  if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, 0);
  if (!b->renderer_) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(b->renderer_, &info);
  // Taken from the renderer actually created, not from the option. A software renderer counts as
  // having no vsync even if it claims it, so Present does the waiting.
  b->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE);
  SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);

  b->fontPath_ = font.found.string();
  // Built on the renderer, so it comes after it here and goes before it in the destructor. Check
  // turns a font that cannot be used into a startup error.
  b->text_ = std::make_unique<SdlText>(b->renderer_, b->fontPath_);
  if (std::string why; !b->text_->Check(why)) {
    error = why;
    return nullptr;
  }
  b->audio_ = std::make_unique<SdlAudio>();
  b->pads_ = std::make_unique<SdlGamepads>();
  // Text input stays off until a text field asks for it, so typing WASD
  // never opens an input method's window during play.
  SDL_StopTextInput();
  Log::Info(std::string("video: ") + (driver ? driver : "?") + " display, " + info.name + " renderer, font " +
            b->fontPath_);
  // Gives the first Present a real time to count its frame from; the default of 0 would make that
  // frame look long overdue.
  b->lastPresent_ = b->Now();
  return b;
}

// Sound, pads and text go first because they use SDL, and the text uses the renderer. Then the
// texture goes before its renderer, the renderer before its window, and SDL itself last.
SdlBackend::~SdlBackend() {
  audio_.reset();
  pads_.reset();
  text_.reset();
  if (offscreen_) SDL_DestroyTexture(offscreen_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

// Seconds from an arbitrary start, so only differences mean anything. Create sets `frequency_`
// before the first call.
double SdlBackend::Now() const { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency_; }

// The size of whatever is being drawn into, in pixels: the texture while off screen, otherwise the
// window's output, which on a high-DPI display is larger than the window's size in points.
Vector2 SdlBackend::screenSize() const {
  if (offscreen_) return {static_cast<float>(offscreenW_), static_cast<float>(offscreenH_)};
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

DisplayInfo SdlBackend::display() const {
  DisplayInfo info;
  // Pictures drawn off screen are one pixel per point, edge to edge.
  if (offscreen_) return info;
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  // A window 1280 points wide with 2560 pixels of output gives 2. A width of 0 leaves the default
  // and avoids a division by zero.
  if (ww > 0) info.pixelsPerPoint = screenSize().x / static_cast<float>(ww);
#ifdef __EMSCRIPTEN__
  // A point is a CSS pixel: the canvas's drawing size over its size on the
  // page, whether or not SDL scaled it by the device pixel ratio.
  const double ratio = EM_ASM_DOUBLE({
    const c = Module.canvas;
    return c && c.clientWidth > 0 ? c.width / c.clientWidth : 1;
  });
  if (ratio > 0.0) info.pixelsPerPoint = static_cast<float>(ratio);
  // The page measures env(safe-area-inset-*) in CSS pixels (index.html).
  const float k = info.pixelsPerPoint;
  info.safeInsets.left = k * static_cast<float>(EM_ASM_DOUBLE({ return (window.riftshotSafeArea || {}).left || 0; }));
  info.safeInsets.right = k * static_cast<float>(EM_ASM_DOUBLE({ return (window.riftshotSafeArea || {}).right || 0; }));
  info.safeInsets.top = k * static_cast<float>(EM_ASM_DOUBLE({ return (window.riftshotSafeArea || {}).top || 0; }));
  info.safeInsets.bottom = k * static_cast<float>(EM_ASM_DOUBLE({ return (window.riftshotSafeArea || {}).bottom || 0; }));
#endif
  return info;
}

bool SdlBackend::hasTouchScreen() const {
  // Only a direct device is a touch screen: laptop touchpads report as
  // indirect touch devices and must keep the keyboard-and-mouse controls.
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
    if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
  return false;
}

// Scales points to pixels and flips y. With a window of 1280 by 720 points and an output of 2560
// by 1440, the point (100, 50) from the top left becomes (200, 1340) from the bottom left. The max
// keeps an empty window from dividing by zero.
Vector2 SdlBackend::ToPixels(float x, float y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  Vector2 px = screenSize();
  float sx = px.x / static_cast<float>(std::max(ww, 1)), sy = px.y / static_cast<float>(std::max(wh, 1));
  return {x * sx, px.y - y * sy};
}

#ifdef __EMSCRIPTEN__
// In a page the whole page goes full screen, not SDL's canvas: the canvas
// keeps filling the page through its style sheet, so it follows the screen's
// size and turns with it, in full screen and out of it, and nothing is left
// of a full-screen canvas size when the browser leaves full screen by itself.
bool SdlBackend::SupportsFullscreen() const { return riftshot_page_fullscreen_enabled() != 0; }

bool SdlBackend::IsFullscreen() const { return riftshot_page_fullscreen() != 0; }

bool SdlBackend::SetFullscreen(bool on) { return riftshot_page_request_fullscreen(on ? 1 : 0) != 0; }
#else
bool SdlBackend::SupportsFullscreen() const { return true; }

bool SdlBackend::IsFullscreen() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP; }

// Being in the wanted state already counts as success, and SDL is not called.
bool SdlBackend::SetFullscreen(bool on) {
  if (on == IsFullscreen()) return true;
  return SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}
#endif

// The target goes back to the window first, since the old texture may be the current target and is
// about to be destroyed. A width or height of 0 or less stops there and means drawing to the
// window again. On failure the sizes stay 0 and `offscreen_` null, so screenSize reports the
// window.
bool SdlBackend::RenderOffscreen(int width, int height) {
  SDL_SetRenderTarget(renderer_, nullptr);
  if (offscreen_) SDL_DestroyTexture(offscreen_);
  offscreen_ = nullptr;
  offscreenW_ = offscreenH_ = 0;
  if (width <= 0 || height <= 0) return true;
  offscreen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!offscreen_ || SDL_SetRenderTarget(renderer_, offscreen_) != 0) {
    Log::Error(std::string("cannot draw off screen: ") + SDL_GetError());
    if (offscreen_) SDL_DestroyTexture(offscreen_);
    offscreen_ = nullptr;
    return false;
  }
  offscreenW_ = width;
  offscreenH_ = height;
  return true;
}

void SdlBackend::ToggleFullscreen() {
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Must be read before the switch, because afterwards the window's rectangle is the whole screen.
  if (!full) windowed_ = CurrentRect();
  // The view and the HUD follow through the resize events either way.
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (full) windowed_.reset();
}

WindowRect SdlBackend::CurrentRect() const {
  WindowRect r;
  SDL_GetWindowPosition(window_, &r.x, &r.y);
  SDL_GetWindowSize(window_, &r.w, &r.h);
  return r;
}

// While `windowed_` is set the window is full screen, so the rectangle from before is given
// instead of the screen's.
WindowRect SdlBackend::placement() const { return windowed_ ? *windowed_ : CurrentRect(); }

// PumpEvents calls this on shown, exposed and moved events until it has done its work. Borders
// that are unknown or all 0 mean the frame is not there yet, so `settling_` stays true and a later
// event tries again.
void SdlBackend::SettleInFrame() {
  WindowBorders b;
  if (!settling_ || windowed_ || SDL_GetWindowBordersSize(window_, &b.top, &b.left, &b.bottom, &b.right) != 0) return;
  if (b.top == 0 && b.left == 0 && b.bottom == 0 && b.right == 0) return;
  settling_ = false;  // once is enough; after that the player moves it
  if (restored_) {
    SDL_SetWindowPosition(window_, restored_->x, restored_->y);
    return;
  }
  const WindowRect now = CurrentRect();
  // The window's rectangle covers only its inside. At (100, 100) with 1280 by 720 and borders of
  // 31 on top and 8 elsewhere, the framed rectangle is (92, 69) with 1296 by 759, and that is what
  // must fit.
  const WindowRect framed{now.x - b.left, now.y - b.top, now.w + b.left + b.right, now.h + b.top + b.bottom};
  if (usable_.Contains(framed)) return;
  const WindowRect fit = FitWindow(usable_, b);
  SDL_SetWindowSize(window_, fit.w, fit.h);
  SDL_SetWindowPosition(window_, fit.x, fit.y);
}

void SdlBackend::PumpEvents(InputState& input) {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    // Gamepads see each event first, and one they take never reaches the switch.
    if (pads_ && pads_->Handle(ev, input)) continue;
    // The type is only a placeholder; each case that pushes `e` sets its own first.
    InputEvent e = Event(InputEventType::Quit);
    switch (ev.type) {
      case SDL_QUIT: input.Push(Event(InputEventType::Quit)); break;
#ifdef __EMSCRIPTEN__
      // A page being closed is not a player quitting: the game saves as for
      // the background, and the page decides what comes next.
      case SDL_APP_TERMINATING: input.Push(Event(InputEventType::WillEnterBackground)); break;
#else
      case SDL_APP_TERMINATING: input.Push(Event(InputEventType::Quit)); break;
#endif
      case SDL_APP_WILLENTERBACKGROUND: input.Push(Event(InputEventType::WillEnterBackground)); break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Push(Event(InputEventType::FocusLost));
        else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.Push(Event(InputEventType::FocusGained));
        else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) input.Push(Event(InputEventType::Resized));
        else if (settling_ && (ev.window.event == SDL_WINDOWEVENT_SHOWN || ev.window.event == SDL_WINDOWEVENT_EXPOSED ||
                               ev.window.event == SDL_WINDOWEVENT_MOVED))
          SettleInFrame();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
#ifndef __EMSCRIPTEN__
        // In a page F11 is the browser's own key.
        if (ev.type == SDL_KEYDOWN && ev.key.keysym.scancode == SDL_SCANCODE_F11 && !ev.key.repeat) ToggleFullscreen();
#endif
        e.type = ev.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
        e.key = KeyFromScancode(ev.key.keysym.scancode);
        // Keys the engine has no code for are dropped. Repeats from a held key are passed on as
        // further KeyDown events, unlike the F11 check above, which ignores them so that holding
        // the key does not flip the window back and forth.
        if (e.key != KeyCode::None) input.Push(std::move(e));
        break;
      }
      case SDL_TEXTINPUT:
        e.type = InputEventType::TextInput;
        e.text = ev.text.text;
        input.Push(std::move(e));
        break;
      case SDL_MOUSEMOTION:
        // A mouse event made up from a finger would double the touch event, so it is dropped here
        // even if the hint set in Create has no effect.
        if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
        e.type = InputEventType::MouseMove;
        e.pointerId = -1;
        e.position = ToPixels(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
        input.Push(std::move(e));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;
        // SDL numbers the buttons left, middle, right, while the engine gets left 0, right 1,
        // middle 2. Extra side buttons become -1 and are dropped.
        int button = ev.button.button == SDL_BUTTON_LEFT ? 0 : ev.button.button == SDL_BUTTON_RIGHT ? 1
                   : ev.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
        if (button < 0) break;
        e.type = ev.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseDown : InputEventType::MouseUp;
        e.button = button;
        e.pointerId = -1;
        e.position = ToPixels(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
        input.Push(std::move(e));
        break;
      }
      case SDL_MOUSEWHEEL:
        e.type = InputEventType::MouseWheel;
        e.delta = {ev.wheel.preciseX, ev.wheel.preciseY};
        input.Push(std::move(e));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        e.type = ev.type == SDL_FINGERDOWN ? InputEventType::TouchDown
               : ev.type == SDL_FINGERUP  ? InputEventType::TouchUp : InputEventType::TouchMove;
        e.pointerId = static_cast<std::int64_t>(ev.tfinger.fingerId);
        // Fractions are scaled by pixels directly, so ToPixels is not used. On a 2000 by 1000
        // screen a finger at (0.25, 0.25) lands at (500, 750).
        Vector2 px = screenSize();
        // Finger positions are fractions of the window, y down.
        e.position = {ev.tfinger.x * px.x, (1.f - ev.tfinger.y) * px.y};
        input.Push(std::move(e));
        break;
      }
      default: break;
    }
  }
  // Asked again at every pump, so a touch screen connected during play is noticed.
  input.touchSupported(hasTouchScreen());
}

// The rectangle is updated each frame so the input method's window can follow the field, but text
// input is started and stopped only on a change, which `textInputOn_` remembers.
void SdlBackend::SyncTextInput(const DrawList& list) {
  if (list.textInput.active) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    Vector2 px = screenSize();
    // SDL wants window points, the reverse of ToPixels but without the y flip. With 1280 points
    // over 2560 pixels the factor is 0.5, so x 400 becomes 200. The width's factor serves both
    // axes.
    float k = static_cast<float>(ww) / std::max(px.x, 1.f);
    SDL_Rect r{static_cast<int>(list.textInput.x * k), static_cast<int>(list.textInput.y * k),
               static_cast<int>(list.textInput.w * k), static_cast<int>(list.textInput.h * k)};
    SDL_SetTextInputRect(&r);
    if (!textInputOn_) SDL_StartTextInput();
    textInputOn_ = true;
  } else if (textInputOn_) {
    SDL_StopTextInput();
    textInputOn_ = false;
  }
}

void SdlBackend::Draw(const DrawList& list) {
  // Clamps first, since a value outside 0 to 1 would not fit a byte, then rounds: 0.5 becomes 128.
  auto toByte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  // A clip left over from the previous drawing would otherwise still apply to this one.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, toByte(list.clearColor.r), toByte(list.clearColor.g), toByte(list.clearColor.b), 255);
  SDL_RenderClear(renderer_);
  const DrawVertex* v = list.vertices.data();
  const int vertexCount = static_cast<int>(list.vertices.size());
  SDL_Rect clips[8];
  int clipDepth = 0;
  std::size_t calls = 0;
  for (const DrawCommand& c : list.commands) {
    switch (c.kind) {
      case DrawCommand::Kind::Triangles:
        if (c.indexCount == 0 || vertexCount == 0) break;
        // Opaque triangles overwrite what is below without blending. Blending is turned back on
        // right after, as later commands count on the mode set in Create.
        if (c.opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        // Position, colour and texture coordinates are read from one array, with the vertex size
        // as the stride. There is no texture, so colour alone counts. Indices refer to the whole
        // vertex array, and the final 4 is the size of an index in bytes.
        SDL_RenderGeometryRaw(renderer_, nullptr, &v->x, sizeof(DrawVertex), reinterpret_cast<const SDL_Color*>(&v->r),
                              sizeof(DrawVertex), &v->u, sizeof(DrawVertex), vertexCount,
                              list.indices.data() + c.firstIndex, static_cast<int>(c.indexCount), 4);
        if (c.opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        ++calls;
        break;
      case DrawCommand::Kind::Text:
        text_->Draw(list.text(c.textIndex));
        ++calls;
        break;
      case DrawCommand::Kind::ClipPush:
        if (clipDepth < 8) {
          clips[clipDepth] = {static_cast<int>(c.clipX), static_cast<int>(c.clipY), static_cast<int>(c.clipW),
                              static_cast<int>(c.clipH)};
          SDL_RenderSetClipRect(renderer_, &clips[clipDepth]);
        }
        ++clipDepth;
        break;
      case DrawCommand::Kind::ClipPop:
        // A pop brings back the enclosing rectangle, or no clip after the outermost. One without a
        // push leaves the depth at 0.
        if (clipDepth > 0) --clipDepth;
        SDL_RenderSetClipRect(renderer_, clipDepth > 0 && clipDepth <= 8 ? &clips[clipDepth - 1] : nullptr);
        break;
    }
  }
  stats_.drawCalls = calls;
}

void SdlBackend::Present(const DrawList& list) {
  double start = Now();
  // Only the address is kept, for SaveScreenshot.
  last_ = &list;
  SyncTextInput(list);
  Draw(list);
  double drawn = Now();
  // Off screen there is nothing to flip; the picture stays in the texture.
  if (!offscreen_) SDL_RenderPresent(renderer_);
  text_->EndFrame();
  double end = Now();
  // The first frame has no earlier one to measure from, so gaps are counted from the second on.
  if (stats_.frames == 0) stats_.firstPresent = end;
  else {
    stats_.worstFrame = std::max(stats_.worstFrame, end - stats_.lastPresent);
    stats_.AddGap(end - stats_.lastPresent);
  }
  ++stats_.frames;
  stats_.drawSeconds += drawn - start;
  stats_.presentSeconds += end - drawn;
  stats_.lastPresent = end;
  // Without vsync, wait out the rest of a 60 Hz frame so the game neither
  // spins a core nor runs ahead of what the display can show.
  if (pace_ && !vsync_) {
    double due = lastPresent_ + kFrameSeconds;
    double now = Now();
    // Sleeping may overrun, so it stops 1 ms early and the loop below spins through the rest. With
    // 10 ms left it sleeps 9; with 2 ms or less it only spins.
    if (due - now > 0.002) std::this_thread::sleep_for(std::chrono::duration<double>(due - now - 0.001));
    while (Now() < due) {
    }
    // Counting from `due` rather than from the real time keeps small delays from adding up. The
    // second term limits the debt: if the frame was due at 16.7 ms but it is already 50, the base
    // becomes 33.3, so just the next frame skips its wait instead of several rushing to catch up.
    lastPresent_ = std::max(due, now - kFrameSeconds);
  } else {
    lastPresent_ = end;
  }
}

// Gives false before the first Present, when there is no list to draw. The pixels are read from
// the current target, so this also works off screen.
bool SdlBackend::SaveScreenshot(const std::string& path) {
  if (!last_) return false;
  // What was presented is gone from the back buffer; draw it again and read it.
  Draw(*last_);
  Vector2 size = screenSize();
  int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) Log::Error("screenshot: cannot write " + path + ": " + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

// Gamepads get strength and duration; the browser's vibration gets the duration alone.
void SdlBackend::Vibrate(float strength, int milliseconds) {
  if (pads_) pads_->Rumble(strength, milliseconds);
#ifdef __EMSCRIPTEN__
  // The browser's own vibration (phones), through scripts/web/sharing.js.
  EM_ASM({ if (window.riftshotVibrate) window.riftshotVibrate($0); }, milliseconds);
#endif
}

}  // namespace rift
