#pragma once
// Short vibrations of what the player holds: a pad's rumble, a phone's
// motor. The game asks for a pulse; the program says which device carries
// it (a back-end without one leaves pulses unfelt).
#include <functional>

namespace rift {

class Haptics {
 public:
  // `device(strength 0..1, milliseconds)`; an empty function: none.
  static void Use(std::function<void(float, int)> device);
  // Nothing for a strength of 0 or less; above 1 counts as 1.
  static void Pulse(float strength, int milliseconds);
  // Pulses sent to the device so far (for tests).
  static long sent();
};

}  // namespace rift
