#pragma once
// The ship's device settings, set once by the program at start-up (command
// line, stored settings) and read by the ship when a run starts.
namespace rift {

// Which controls the player asked for: the device decides unless forced.
enum class ControlPreference { Auto, Touch, Desktop };

struct PlayerSettings {
  ControlPreference controls = ControlPreference::Auto;
  // Off for players who get queasy from a shaking view; the hit flash stays.
  bool screenShake = true;

  // Key of the shake switch among the stored user settings (1 on, 0 off).
  static constexpr const char* kScreenShakeKey = "screenShake";

  // The settings in force for this program.
  static PlayerSettings& Current();
};

}  // namespace rift
