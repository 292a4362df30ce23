/*
 * Keeps one ads manager reachable through `instance` and forwards start-up and show requests to
 * the world's rewarded-ads service, ignoring both when another SDK is chosen.
 */
#include "frame/ads_mgr.h"

#include "platform/ads/rewarded_ads.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/world.h"

namespace rift {

void AdsMgr::Awake() {
  AdsMgr* live = instance.get();
  // A holder already marked for destruction does not count, so a new copy can take over from it.
  if (live && live != this && !live->gameObject()->destroyPending()) {
    world().Destroy(this);
    return;
  }
  instance = this;
  world().DontDestroyOnLoad(gameObject());
}

void AdsMgr::OnDestroy() {
  if (instance == this) instance.reset();
}

void AdsMgr::Initad() {
  if (adsdk != AdSDK::RewardedAds) return;
  RewardedAds& ads = RewardedAds::Of(world());
  if (!ads.isInitialized()) ads.Initialize(gameId, testMode);
  Log::Info(std::string("ad inited ") + (ads.isInitialized() ? "True" : "False"));
}

void AdsMgr::PlayShowRewardAD() {
  if (adsdk != AdSDK::RewardedAds) return;
  RewardedAds::Of(world()).Show(kRewardPlacement);
}

}  // namespace rift
