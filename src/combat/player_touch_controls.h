#pragma once
// What the ship reads of the HUD's on-screen controls on a touch screen: the
// move stick and the three fire buttons. The HUD implements this on one of
// its components; the ship finds it among the scene's objects on its first
// frame. Tests drive a stand-in of their own.
#include "frame/weapon_kinds.h"
#include "platform/event.h"
#include "platform/math.h"

namespace rift {

// The events of one fire button.
class FireButtonSignals {
 public:
  virtual ~FireButtonSignals() = default;
  Event<> onClickFire;          // a tap
  Event<Vector2> onDragFire;    // released after a drag, with the drag's direction
  Event<Vector2> onDragEvent;   // while dragging, with the current direction
};

class PlayerTouchControls {
 public:
  virtual ~PlayerTouchControls() = default;
  // The move stick's scaled value, length at most 1 (JoyMove).
  virtual Vector2 MoveStickValue() const = 0;
  // The buttons of the main (JoyMain), special (JoyFinal) and wormhole
  // (JoyWW) slots; null for a slot without one.
  virtual FireButtonSignals* FireButton(PlayerWeaponType slot) = 0;
};

}  // namespace rift
