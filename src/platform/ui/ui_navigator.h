#pragma once
// Keyboard use of the UI, for players with no mouse or touch screen: Tab and
// the arrows move the focus among the widgets of the topmost screen (in
// reading order: rows top to bottom, each left to right), Enter presses the
// focused widget, Escape goes back (the screen's `onBack`). A focused widget
// may keep an arrow for itself: a slider's Left and Right change its value,
// an open drop-down's Up and Down change the choice. A gamepad's D-pad, A
// and B do the same as the arrows, Enter and Escape.
//
// The focus moves to the first widget whenever another screen comes on top,
// so Enter alone starts a game from the home screen; a screen that comes
// back on top (a dialog over it closed) gets back the widget it had, while
// one opened again starts at its first widget. Left and Right walk the
// reading order; Up and Down move a row, to the widget nearest across. A ring
// shows the focus, also on a screen that just came up, until the pointer is
// used; a press with the pointer moves the focus too.
#include <cstdint>
#include <vector>

#include "platform/input.h"
#include "platform/object.h"

namespace rift {

class Painter;
class Selectable;
class UiScreen;

class UiNavigator {
 public:
  void RegisterScreen(UiScreen* screen);
  void UnregisterScreen(UiScreen* screen);
  // The active screen on top, or null.
  UiScreen* TopScreen() const;

  // Handles this frame's keys. `textEditing`: an input field has the
  // keyboard, which then gets every key but Escape's closing of it.
  void Update(const std::vector<InputEvent>& events, bool textEditing);
  // A pointer pressed `widget` (may be null).
  void PointerPressed(Selectable* widget);
  void PointerMoved() {
    ringVisible_ = false;
    pointerInUse_ = true;
  }

  Selectable* focus() const { return focus_.get(); }
  // Moves the focus (null clears it); shows the ring when `showRing`.
  void Focus(Selectable* widget, bool showRing = true);
  bool ringVisible() const { return ringVisible_ && focus_.get(); }

  // The widgets the keyboard can reach on `screen`, in reading order.
  std::vector<Selectable*> Reachable(UiScreen* screen) const;

 private:
  void Step(UiScreen* screen, int direction);
  // Up (-1) or down (+1) a row, to the widget nearest across; wraps round.
  void StepRow(UiScreen* screen, int rows);
  void Back(UiScreen* screen);

  struct Remembered {
    Handle<UiScreen> screen;
    Handle<Selectable> focus;
    std::uint64_t enabledAt = 0;  // the opening it belongs to
  };
  void Remember(UiScreen* screen, Selectable* focus);
  Selectable* Recall(UiScreen* screen) const;

  std::vector<UiScreen*> screens_;
  std::vector<Remembered> remembered_;
  Handle<UiScreen> lastTop_;
  Handle<Selectable> focus_;
  bool ringVisible_ = false;
  bool pointerInUse_ = false;  // the mouse or a finger was used last
};

}  // namespace rift
