#include "combat/haptic_pulses.h"

#include "combat/player_settings.h"
#include "platform/haptics.h"

namespace rift {

// A hit is a light tap, so the big pulses stand out against it.
void HitPulse() { Haptics::Pulse(0.5f * PlayerSettings::Current().hapticsStrength, kHitPulseMs); }
void BigPulse() { Haptics::Pulse(PlayerSettings::Current().hapticsStrength, kBigPulseMs); }

}  // namespace rift
