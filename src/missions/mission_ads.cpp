/*
 * Asks the scene's AdsMgr first, then the current world's ads service; with neither, the call does
 * nothing.
 */
#include "missions/mission_ads.h"

#include "frame/ads_mgr.h"
#include "platform/ads/rewarded_ads.h"
#include "platform/world.h"

namespace rift {

void ShowRewardedVideo() {
  if (AdsMgr* ads = AdsMgr::instance.get()) return ads->PlayShowRewardAD();
  if (World::HasCurrent()) RewardedAds::Of(World::Current()).Show(kRewardPlacement);
}

}  // namespace rift
