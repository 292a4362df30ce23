/*
 * Runs the life of a rewarded video. Placements count down to ready in OnAfterUpdate, Show uses
 * one up and puts the card on screen, and OnAfterUpdate then advances the played time until Finish
 * removes the card. Initialize must succeed first, since Load and Show refuse to work without it.
 * One video runs at a time: showing_ guards that and current_ names its placement. State is
 * changed before the listeners are called, so a callback can call back into the service.
 */
#include "platform/ads/rewarded_ads.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/i18n/localization.h"
#include "platform/log.h"
#include "platform/ui/minimum_size.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_screen.h"
#include "platform/world.h"

namespace rift {
namespace {
// Swallows every press on the dimmed backdrop, so the game under the card
// cannot be played while the "video" runs.
class AdBackdrop : public UiBehaviour {
 public:
  bool HandlesPointer() const override { return true; }
};
}  // namespace

RewardedAds& RewardedAds::Of(World& world) {
  if (auto* ads = world.GetModule<RewardedAds>()) return *ads;
  return world.AddModule<RewardedAds>(world);
}

void RewardedAds::Initialize(std::string_view gameId, bool testMode) {
  // The empty check is needed because find_first_not_of also returns npos for an empty string.
  // "123" passes; "12a" and "-5" fail.
  bool numeric = !gameId.empty() && gameId.find_first_not_of("0123456789") == std::string_view::npos;
  if (!numeric) {
    Error("ads: invalid game id \"" + std::string(gameId) + "\"");
    return;
  }
  initialized_ = true;
  testMode_ = testMode;
}

RewardedAds::Placement* RewardedAds::Find(std::string_view name) {
  for (auto& p : placements_)
    if (p.name == name) return &p;
  return nullptr;
}

void RewardedAds::Load(std::string_view placement) {
  // A known name is left alone, so repeated calls don't restart its countdown. Adding one may
  // reallocate placements_, so a Placement pointer must not be kept across this call.
  if (!initialized_ || placement.empty() || Find(placement)) return;
  placements_.push_back({std::string(placement), false, loadSeconds});
}

bool RewardedAds::isReady(std::string_view placement) {
  // Load runs before Find because it can move the entries. The first question about a new name
  // gets false, as only OnAfterUpdate sets ready.
  Load(placement);
  Placement* p = Find(placement);
  return p && p->ready && !showing_;
}

void RewardedAds::Show(std::string_view placement) {
  if (!initialized_) return Error("ads: not initialised");
  if (showing_) return Error("ads: an ad is already showing");
  Placement* p = Find(placement);
  if (!p || !p->ready) {
    Load(placement);
    return Error("ads: placement \"" + std::string(placement) + "\" is not ready");
  }
  p->ready = false;  // a shown video is used up; the next one loads afterwards
  showing_ = true;
  current_ = p->name;
  played_ = 0.f;
  BuildCard(*world_);
  // A copy, because a listener may call Skip, and Finish empties current_ while later listeners
  // still need the name.
  std::string name = current_;
  Notify([&](IRewardedAdsListener& l) { l.OnAdsDidStart(name); });
}

void RewardedAds::Skip() {
  if (showing_) Finish(ShowResult::Skipped);
}

void RewardedAds::Error(const std::string& message) {
  Log::Warning(message);
  Notify([&](IRewardedAdsListener& l) { l.OnAdsDidError(message); });
}

void RewardedAds::Finish(ShowResult result) {
  showing_ = false;
  if (GameObject* card = card_.get()) {
    // Hides the card now, without relying on when Destroy takes it away.
    card->SetActive(false);
    world_->Destroy(card);
  }
  card_.reset();
  // Taken out before the callbacks, since a listener may show another placement and overwrite
  // current_. The clear is needed because a moved-from string has unspecified content.
  std::string name = std::move(current_);
  current_.clear();
  // loadLeft was used up when the placement became ready; without a new countdown it would be
  // ready again on the next update.
  if (Placement* p = Find(name)) p->loadLeft = loadSeconds;
  Notify([&](IRewardedAdsListener& l) { l.OnAdsDidFinish(name, result); });
}

void RewardedAds::AddListener(IRewardedAdsListener* listener) {
  if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void RewardedAds::RemoveListener(IRewardedAdsListener* listener) { std::erase(listeners_, listener); }

void RewardedAds::OnAfterUpdate(World& world, float) {
  const float dt = world.time().unscaledDeltaTime;
  // Goes by index because an OnAdsReady listener may load a new placement and reallocate the
  // vector. For the same reason the name is copied and p is not touched after Notify.
  for (std::size_t i = 0; i < placements_.size(); ++i) {
    Placement& p = placements_[i];
    // The placement on show waits for Finish to restart its countdown; others go on loading during
    // the video.
    if (p.ready || (showing_ && p.name == current_)) continue;
    p.loadLeft -= dt;
    if (p.loadLeft <= 0.f) {
      p.ready = true;
      std::string name = p.name;
      Notify([&](IRewardedAdsListener& l) { l.OnAdsReady(name); });
    }
  }
  if (!showing_) return;
  played_ += dt;
  if (played_ >= videoSeconds) Finish(ShowResult::Completed);
  else UpdateCard();
}

void RewardedAds::BuildCard(World& world) {
  const ui::Theme& theme = ui::DefaultTheme();
  Canvas* canvas = ui::CreateCanvas(world, "Rewarded Ad", {1920.f, 1080.f}, 1000);
  canvas->guardsOpening(true);
  GameObject* root = canvas->gameObject();
  // Keeps the card through a scene change, so the video can still play out and Finish can remove
  // it.
  world.DontDestroyOnLoad(root);
  card_ = root;

  Image* dim = ui::CreateImage(root->transform(), "Backdrop", {0.f, 0.f, 0.02f, 0.78f});
  dim->rectTransform()->Stretch();
  dim->gameObject()->AddComponent<AdBackdrop>();
  // The card keeps the keys while it shows; Escape skips the video.
  root->AddComponent<UiScreen>()->onBack.Add([this] { Skip(); });

  Image* panel = ui::CreatePanel(root->transform(), "Card");
  panel->rectTransform()->sizeDelta({880.f, 540.f});
  Transform* card = panel->transform();

  Text* badge = ui::CreateText(card, "Badge", testMode_ ? "TEST AD" : "AD", 40.f, {1.f, 0.82f, 0.35f, 1.f});
  badge->rectTransform()->Place({0.f, 1.f}, {0.f, 1.f}, {40.f, -24.f}, {300.f, 48.f});
  Text* title = ui::CreateText(card, "Title", Localization::Instance().Translate("ads.title"), 52.f, theme.text, TextAlign::Center);
  title->rectTransform()->Place({0.5f, 1.f}, {0.5f, 1.f}, {0.f, -80.f}, {800.f, 70.f});

  // The "video": a spinning wipe and a countdown.
  Image* spinner = ui::CreateImage(card, "Spinner", theme.accentTop);
  // A radius of half the 180 size makes a disc; the 140 hole on top leaves a ring 20 units wide.
  spinner->cornerRadius(90.f);
  spinner->fillMethod(FillMethod::Radial360);
  spinner->fillOrigin(FillOrigin::Top);
  spinner->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 10.f}, {180.f, 180.f});
  progress_ = spinner;
  Image* hole = ui::CreateImage(spinner->transform(), "Hole", theme.panel);
  hole->cornerRadius(70.f);
  hole->rectTransform()->sizeDelta({140.f, 140.f});
  Text* count = ui::CreateText(hole->transform(), "Countdown", "", 56.f, theme.text, TextAlign::Center);
  count->rectTransform()->Stretch();
  countdown_ = count;

  Button* skip = ui::CreateButton(card, "Skip", Localization::Instance().Translate("ads.skip"), 40.f);
  skip->rectTransform()->Place({0.5f, 0.f}, {0.5f, 0.f}, {0.f, 40.f}, {260.f, 84.f});
  // A thumb's target on any phone, however the canvas shrinks it.
  skip->gameObject()->AddComponent<MinimumSize>(canvas, Vector2{120.f, 50.f});
  skip->onClick.Add([this] { Skip(); });
  UpdateCard();
}

void RewardedAds::UpdateCard() {
  float left = std::max(0.f, videoSeconds - played_);
  // With 5 seconds of video and 3.2 played, the ring is 0.64 full and the countdown rounds 1.8 up
  // to 2. A zero length shows a full ring instead of dividing by zero.
  if (Image* p = progress_.get()) p->fillAmount(videoSeconds > 0.f ? played_ / videoSeconds : 1.f);
  if (Text* t = countdown_.get()) t->text(std::to_string(static_cast<int>(std::ceil(left))));
}

}  // namespace rift
