#pragma once
// The ship's vibrations, as strong as the player's comfort setting
// (PlayerSettings::hapticsStrength; 0 turns them off): a short one when the
// ship is hit, a longer one when it is lost or a boss goes down.
namespace rift {

inline constexpr int kHitPulseMs = 80;
inline constexpr int kBigPulseMs = 400;

void HitPulse();
void BigPulse();

}  // namespace rift
