#include "missions/mission_ads.h"

#include "platform/ads/rewarded_ads.h"
#include "platform/world.h"

namespace rift {

MissionAdsPlug& MissionAds() {
  static MissionAdsPlug plug;
  return plug;
}

void ShowRewardedVideo() {
  if (MissionAds().showRewarded) return MissionAds().showRewarded();
  if (World::HasCurrent()) RewardedAds::Of(World::Current()).Show(kRewardPlacement);
}

}  // namespace rift
