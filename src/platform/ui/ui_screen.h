#pragma once
// Marks the root of a screen (a menu, a dialog, a panel over the game). The
// keyboard moves among the widgets of the topmost active screen only, so
// arrows and Enter never reach the buttons of a screen underneath or the
// play scene's HUD. Escape raises the topmost screen's `onBack` (close a
// dialog, resume a paused game). A screen that only wants Escape and no
// keyboard focus (the HUD) sets `navigable` to false.
//
// "Topmost" is the screen whose canvas draws last; between screens of one
// canvas the deeper one in the hierarchy, then the one enabled last.
#include <cstdint>

#include "platform/event.h"
#include "platform/ui/ui_behaviour.h"

namespace rift {

class UiScreen : public UiBehaviour {
 public:
  UiScreen() = default;
  explicit UiScreen(bool navigable) : navigable_(navigable) {}

  bool navigable() const { return navigable_; }
  void navigable(bool on) { navigable_ = on; }

  // Escape while this screen is on top.
  Event<> onBack;
  // Whether this is the screen on top, the one the keys go to.
  bool IsTop() const;

  // Stacking key: canvas sorting order, hierarchy depth, enable order.
  int sortingOrder() const;
  int depth() const;
  std::uint64_t enabledAt() const { return enabledAt_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool navigable_ = true;
  std::uint64_t enabledAt_ = 0;
};

}  // namespace rift
