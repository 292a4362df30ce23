#pragma once
// A local stand-in for a rewarded-video ads service, with the operations and
// callbacks a game drives: initialise with a game id and a test-mode flag,
// ask whether a placement is ready, show it, and hear ready, error, start
// and finish. Nothing goes to a network: a placement "loads" for a moment
// after it is first asked for, and showing it puts a short video card over
// the game that plays to the end or is skipped. It runs on unscaled time, so
// it plays while the game is paused.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"
#include "platform/world_module.h"

namespace rift {

class GameObject;
class Image;
class Text;

enum class ShowResult { Completed, Skipped, Failed };

class IRewardedAdsListener {
 public:
  virtual ~IRewardedAdsListener() = default;
  virtual void OnAdsReady(const std::string& placement) {}
  virtual void OnAdsDidError(const std::string& message) {}
  virtual void OnAdsDidStart(const std::string& placement) {}
  virtual void OnAdsDidFinish(const std::string& placement, ShowResult result) {}
};

class RewardedAds final : public WorldModule {
 public:
  explicit RewardedAds(World& world) : world_(&world) {}
  // The world's ads service, added on first use.
  static RewardedAds& Of(World& world);

  // The game id must be a number; a bad one reports an error and leaves the
  // service uninitialised.
  void Initialize(std::string_view gameId, bool testMode);
  bool isInitialized() const { return initialized_; }
  bool testMode() const { return testMode_; }
  // Asking about an unknown placement starts loading it.
  bool isReady(std::string_view placement);
  void Load(std::string_view placement);
  // Shows a ready placement; otherwise reports an error.
  void Show(std::string_view placement);
  bool isShowing() const { return showing_; }
  // What the card's skip button does.
  void Skip();

  void AddListener(IRewardedAdsListener* listener);
  void RemoveListener(IRewardedAdsListener* listener);

  float loadSeconds = 1.f;
  float videoSeconds = 5.f;

  void OnAfterUpdate(World& world, float deltaTime) override;

 private:
  struct Placement {
    std::string name;
    bool ready = false;
    float loadLeft = 0.f;
  };
  Placement* Find(std::string_view name);
  void Error(const std::string& message);
  void Finish(ShowResult result);
  void BuildCard(World& world);
  void UpdateCard();

  template <class F>
  void Notify(F&& f) {
    auto copy = listeners_;  // listeners may come and go inside a callback
    for (IRewardedAdsListener* l : copy)
      if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) f(*l);
  }

  bool initialized_ = false, testMode_ = false;
  std::vector<Placement> placements_;
  std::vector<IRewardedAdsListener*> listeners_;
  bool showing_ = false;
  std::string current_;
  float played_ = 0.f;
  World* world_;
  Handle<GameObject> card_;
  Handle<Image> progress_;
  Handle<Text> countdown_;
};

}  // namespace rift
