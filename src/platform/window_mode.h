#pragma once
// What the game wants of its window: full screen or not. Screens set it; the
// program's loop applies it to the back-end, and a change made at the window
// itself (F11) comes back here, so both always agree.
namespace rift {

class WindowMode {
 public:
  // Key of the choice among the stored user settings (1 full screen, 0 not).
  static constexpr const char* kSettingKey = "fullscreen";

  static bool fullscreen() { return fullscreen_; }
  static void fullscreen(bool on) { fullscreen_ = on; }

  // Whether the program can close its window itself. A web page cannot
  // close its tab, so screens there offer no way to quit.
#ifdef __EMSCRIPTEN__
  static constexpr bool kCanClose = false;
#else
  static constexpr bool kCanClose = true;
#endif

 private:
  static inline bool fullscreen_ = false;
};

}  // namespace rift
