#pragma once
// How a mission asks for a rewarded video: through the scene's ads manager
// (which shows it only once the player agreed to the terms and the service
// started), or, in a scene without one (the mission screen on its own), the
// world's local ads service directly, for the same placement.
#include <string_view>

namespace rift {

// The rewarded placement the mission screen listens for.
inline constexpr std::string_view kRewardPlacement = "Rewarded_Android";

// Shows the rewarded placement through the ads manager, else the local service.
void ShowRewardedVideo();

}  // namespace rift
