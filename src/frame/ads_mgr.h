#pragma once
// The ads manager: starts the rewarded-ads service once the player has
// accepted the privacy terms, and shows a rewarded video when a mission asks
// for one. It lives for the whole program: the first one made stays across
// scene loads, later copies remove themselves.
//
// The service is the engine's local stand-in (no network), so it starts on
// every platform the game runs on; with `CrazyGame` chosen nothing starts
// and showing does nothing.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/object.h"

namespace rift {

enum class AdSDK : std::int32_t { RewardedAds = 0, CrazyGame = 1 };

class AdsMgr : public Component {
 public:
  static inline Handle<AdsMgr> instance;

  // The rewarded placement the mission screen listens for.
  static constexpr const char* kRewardPlacement = "Rewarded_Android";

  AdSDK adsdk = AdSDK::RewardedAds;
  std::string gameId = "5187203";  // the ads account's game id (a build setting)
  bool testMode = true;

  // Called by the consent view's Agree, so no ad service starts before
  // consent.
  void Initad();
  void PlayShowRewardAD();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace rift
