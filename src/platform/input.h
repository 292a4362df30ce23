#pragma once
// Keyboard, mouse, touch and gamepads as the back-end reports them. Events
// queue up between frames and are applied at the start of the next frame, so
// input is part of the frame's deterministic inputs.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace rift {

enum class KeyCode : std::uint16_t {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Backspace, Tab, Delete, Home, End,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  BackQuote, Minus, Equals, Comma, Period, Slash,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

enum class InputEventType : std::uint8_t {
  KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, MouseWheel,
  TouchDown, TouchMove, TouchUp, TextInput,
  FocusLost, FocusGained, WillEnterBackground, Resized, Quit,
  PadConnected, PadDisconnected, PadButtonDown, PadButtonUp, PadAxisMoved
};

// A gamepad's buttons in the common layout (A the bottom face button, B the
// right one). The triggers also read as buttons, held past half-way.
enum class PadButton : std::uint8_t {
  A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, LeftStick, RightStick,
  DPadUp, DPadDown, DPadLeft, DPadRight, LeftTrigger, RightTrigger,
  Count
};

// Stick axes in [-1, 1] with y up (pushed forward is +1); triggers in [0, 1].
enum class PadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// One input event. Positions are in window pixels, origin at the bottom left,
// y up (the engine's screen convention).
struct InputEvent {
  InputEventType type;
  KeyCode key = KeyCode::None;
  int button = 0;               // mouse button: 0 left, 1 right, 2 middle
  std::int64_t pointerId = 0;   // finger id for touch events, pad id for pad events
  Vector2 position;
  Vector2 delta;                // wheel scroll
  std::string text;             // UTF-8 for TextInput
  PadButton padButton = PadButton::A;
  PadAxis padAxis = PadAxis::LeftX;
  float value = 0.f;            // the axis's new position
};

// The key a menu reads for a pad press: the D-pad for the arrows, A for
// Enter, B for Escape; KeyCode::None for every other event.
KeyCode MenuKeyOf(const InputEvent& e);

struct Touch {
  std::int64_t fingerId = 0;
  Vector2 position;
  enum class Phase : std::uint8_t { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

class InputState {
 public:
  void Push(InputEvent event) { queued_.push_back(std::move(event)); }
  // Moves the events queued so far to the end of `out` (a recording back-end
  // reads what its device reported this way, then passes it on).
  // The events queued so far, for the next frame.
  const std::vector<InputEvent>& queued() const { return queued_; }
  void TakeQueued(std::vector<InputEvent>& out) {
    for (auto& e : queued_) out.push_back(std::move(e));
    queued_.clear();
  }
  // Applies the queued events: called by the world at the start of a frame.
  void BeginFrame();

  bool GetKey(KeyCode k) const { return held_[Index(k)]; }
  bool GetKeyDown(KeyCode k) const { return down_[Index(k)]; }
  bool GetKeyUp(KeyCode k) const { return up_[Index(k)]; }
  // A menu's key pressed this frame on the keyboard or as its pad button
  // (see MenuKeyOf): screens that read keys themselves use this.
  bool GetMenuKeyDown(KeyCode k) const;
  // "Horizontal" (A/D, arrows) and "Vertical" (S/W, arrows): -1, 0 or 1.
  float GetAxisRaw(std::string_view axis) const;
  float GetAxis(std::string_view axis) const { return GetAxisRaw(axis); }

  Vector2 mousePosition() const { return mouse_; }
  bool GetMouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld_[b]; }
  bool GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
  bool GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp_[b]; }

  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  bool touchSupported() const { return touchSupported_; }
  void touchSupported(bool on) { touchSupported_ = on; }

  // Text typed this frame (UTF-8).
  const std::string& inputString() const { return typed_; }
  // This frame's events, in arrival order, for the UI's pointer routing.
  const std::vector<InputEvent>& frameEvents() const { return frame_; }

  // Gamepads. Several may be plugged in; the one connected or used last
  // drives, and the others are ignored until they are used.
  bool padConnected() const { return !pads_.empty(); }
  bool GetPadButton(PadButton b) const { return padHeld_[PadIndex(b)]; }
  bool GetPadButtonDown(PadButton b) const { return padDown_[PadIndex(b)]; }
  bool GetPadButtonUp(PadButton b) const { return padUp_[PadIndex(b)]; }
  float GetPadAxisRaw(PadAxis a) const { return axes_[static_cast<std::size_t>(a)]; }
  // The sticks with the dead zone taken out: 0 inside it, then growing from
  // 0 so a slight push past the edge is a slow move, not a jump.
  Vector2 leftStick() const;
  Vector2 rightStick() const;
  // The fraction of a stick's travel that counts as resting, in [0, 0.9].
  float padDeadZone() const { return deadZone_; }
  void padDeadZone(float zone);
  // Whether the pad, rather than keyboard, mouse or touch screen, was used
  // last: the ship then flies and aims with the sticks.
  bool padInUse() const { return padInUse_ && padConnected(); }
  bool padConnectedThisFrame() const { return padConnected_; }
  // The driving pad was unplugged this frame.
  bool padDisconnectedThisFrame() const { return padLost_; }

  bool focusLostThisFrame() const { return focusLost_; }
  bool backgroundThisFrame() const { return background_; }
  bool quitRequested() const { return quit_; }

 private:
  static std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }
  static std::size_t PadIndex(PadButton b) { return static_cast<std::size_t>(b); }
  void Apply(const InputEvent& e);
  void ApplyPad(const InputEvent& e);
  void SetPadButton(PadButton b, bool held);
  void ReleasePad();
  Vector2 Stick(PadAxis x, PadAxis y) const;

  static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
  std::array<bool, kKeys> held_{}, down_{}, up_{};
  std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
  Vector2 mouse_;
  std::vector<Touch> touches_;
  std::vector<InputEvent> queued_, frame_;
  std::string typed_;
  bool touchSupported_ = false;
  bool focusLost_ = false, background_ = false, quit_ = false;

  static constexpr std::size_t kPadButtons = static_cast<std::size_t>(PadButton::Count);
  std::array<bool, kPadButtons> padHeld_{}, padDown_{}, padUp_{};
  std::array<float, static_cast<std::size_t>(PadAxis::Count)> axes_{};
  std::vector<std::int64_t> pads_;  // connected, in order; the back drives
  float deadZone_ = 0.2f;
  bool padInUse_ = false, padConnected_ = false, padLost_ = false;
};

// Read access for game code, through the current world.
class Input {
 public:
  static bool GetKey(KeyCode k);
  static bool GetKeyDown(KeyCode k);
  static bool GetKeyUp(KeyCode k);
  static bool GetMenuKeyDown(KeyCode k);
  static float GetAxis(std::string_view axis);
  static float GetAxisRaw(std::string_view axis);
  static Vector2 mousePosition();
  static bool GetMouseButton(int b);
  static bool GetMouseButtonDown(int b);
  static bool GetMouseButtonUp(int b);
  static int touchCount();
  static const std::vector<Touch>& touches();
  static bool touchSupported();
  static bool GetPadButton(PadButton b);
  static bool GetPadButtonDown(PadButton b);
};

}  // namespace rift
