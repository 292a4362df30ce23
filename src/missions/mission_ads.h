#pragma once
// How a mission asks for a rewarded video. The mission floor cannot see the
// shell's ads manager, so the manager plugs its show operation in here
// (ui/game_systems.cpp); until it does, the world's local ads service is
// asked directly for the same placement.
#include <string_view>

namespace rift {

// The rewarded placement the mission screen listens for.
inline constexpr std::string_view kRewardPlacement = "Rewarded_Android";

struct MissionAdsPlug {
  void (*showRewarded)() = nullptr;
};
MissionAdsPlug& MissionAds();

// Shows the rewarded placement through the plug, else the local service.
void ShowRewardedVideo();

}  // namespace rift
