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

  // Comfort: how strong the view's shake and the red flash on a hit are
  // (0 none, 1 full), and whether the ship's true hitbox is drawn over it.
  float shakeStrength = 1.f;
  float flashStrength = 1.f;
  // How strong the vibrations on hits and deaths are (0 none, 1 full).
  float hapticsStrength = 1.f;
  bool showHitbox = false;
  // Touch: a fire button held without a drag fires as often as its slot
  // allows, aimed as a tap aims. Off, a held button fires nothing (a tap or a
  // drag-and-release fires).
  bool holdToFire = false;

  // Keys among the stored user settings (the shake switch 1 on, 0 off; the
  // strengths 0..1; the hitbox 1 shown; hold to fire 1 on).
  static constexpr const char* kScreenShakeKey = "screenShake";
  static constexpr const char* kShakeStrengthKey = "shakeStrength";
  static constexpr const char* kFlashStrengthKey = "flashStrength";
  static constexpr const char* kHapticsStrengthKey = "hapticsStrength";
  static constexpr const char* kShowHitboxKey = "showHitbox";
  static constexpr const char* kHoldToFireKey = "holdToFire";

  // The settings in force for this program.
  static PlayerSettings& Current();
};

}  // namespace rift
