/*
 * Holds the one settings object that all callers of Current() share.
 */
#include "combat/player_settings.h"

namespace rift {

// Built on the first call; writes through the reference are seen by later readers.
PlayerSettings& PlayerSettings::Current() {
  static PlayerSettings settings;
  return settings;
}

}  // namespace rift
