// The rewarded-ads stand-in: initialisation, loading, the card played to
// the end or skipped, errors, and listeners.
#include "platform/ads/rewarded_ads.h"
#include "platform/log.h"
#include "ui_test_support.h"

namespace rift::testing {
namespace {

// Checks the rewarded-ads service by the exact order of its callbacks: the recorder turns each one
// into a line of text, and the tests compare the journal. The fixture registers the recorder and
// shortens a load to one second and a video to five, so tests can step through both with Frames at
// 60 frames a second. A showing needs Initialize, then a load begun by Load or isReady, then
// enough frames, and only then Show.
struct Recorder : IRewardedAdsListener {
  std::vector<std::string> journal;
  void OnAdsReady(const std::string& p) override { journal.push_back("ready " + p); }
  void OnAdsDidError(const std::string& m) override { journal.push_back("error " + m); }
  void OnAdsDidStart(const std::string& p) override { journal.push_back("start " + p); }
  void OnAdsDidFinish(const std::string& p, ShowResult r) override {
    journal.push_back("finish " + p + (r == ShowResult::Completed ? " completed" : r == ShowResult::Skipped ? " skipped" : " failed"));
  }
};

class AdsTest : public UiTest {
 protected:
  AdsTest() {
    // Members are built before this body runs, so the recorder's address is good here though it is
    // declared last.
    ads.AddListener(&listener);
    ads.loadSeconds = 1.f;
    ads.videoSeconds = 5.f;
  }
  LogCapture log;
  RewardedAds& ads = RewardedAds::Of(world);
  Recorder listener;
};

TEST_F(AdsTest, NothingWorksBeforeInitialisationOrWithABadGameId) {
  EXPECT_FALSE(ads.isReady("Rewarded"));
  ads.Show("Rewarded");
  // An id with letters is refused with an error; the isReady call above failed without reporting
  // one.
  ads.Initialize("12ab", true);
  EXPECT_FALSE(ads.isInitialized());
  EXPECT_EQ(listener.journal,
            (std::vector<std::string>{"error ads: not initialised", "error ads: invalid game id \"12ab\""}));
}

TEST_F(AdsTest, PlacementLoadsThenPlaysToTheEndAndLoadsAgain) {
  ads.Initialize("1234567", true);
  ASSERT_TRUE(ads.isInitialized());
  EXPECT_FALSE(ads.isReady("Rewarded"));  // asking starts the load
  ads.Show("Rewarded");                    // too early
  Frames(61);
  EXPECT_TRUE(ads.isReady("Rewarded"));
  world.time().timeScale = 0.f;  // a paused game still plays the video
  ads.Show("Rewarded");
  EXPECT_TRUE(ads.isShowing());
  EXPECT_FALSE(ads.isReady("Rewarded"));
  Frames(60 * 5 + 1);
  EXPECT_FALSE(ads.isShowing());
  // Nothing asks for another load after the video, and the time scale is still zero, so the last
  // ready shows that a finish starts the next load by itself, on unscaled time.
  Frames(61);
  EXPECT_EQ(listener.journal, (std::vector<std::string>{"error ads: placement \"Rewarded\" is not ready",
                                                        "ready Rewarded", "start Rewarded",
                                                        "finish Rewarded completed", "ready Rewarded"}));
}

TEST_F(AdsTest, TheCardCoversTheGameAndItsSkipButtonSkips) {
  int underneath = 0;
  Button* game = Put(ui::CreateButton(canvas->transform(), "game", "game"), {300.f, 300.f}, {200.f, 100.f});
  game->onClick.Add([&] { ++underneath; });
  ads.Initialize("1234567", false);
  ads.Load("Rewarded");
  Frames(61);
  ads.Show("Rewarded");
  Frames(static_cast<int>(Canvas::kOpeningGuardSeconds * 60.0) + 1);  // past the screen's opening guard
  ClickAt({300.f, 300.f});  // the backdrop swallows it
  EXPECT_EQ(underneath, 0);
  // The skip button sits at the bottom centre of the card (880x540, centred).
  ClickAt({960.f, 540.f - 270.f + 40.f + 42.f});
  EXPECT_FALSE(ads.isShowing());
  EXPECT_EQ(listener.journal.back(), "finish Rewarded skipped");
  // The same click now reaches the button, so it was the card that blocked it before.
  Frames(1);
  ClickAt({300.f, 300.f});
  EXPECT_EQ(underneath, 1);
}

TEST_F(AdsTest, ListenersMayLeaveDuringACallback) {
  struct Leaver : IRewardedAdsListener {
    RewardedAds* ads = nullptr;
    int heard = 0;
    void OnAdsReady(const std::string&) override {
      ++heard;
      // Leaves while the service is still announcing; the recorder must hear both placements, and
      // this listener only the first.
      ads->RemoveListener(this);
    }
  } leaver;
  leaver.ads = &ads;
  ads.AddListener(&leaver);
  ads.Initialize("1234567", true);
  ads.Load("a");
  ads.Load("b");
  Frames(61);
  EXPECT_EQ(leaver.heard, 1);
  EXPECT_EQ(listener.journal, (std::vector<std::string>{"ready a", "ready b"}));
}

}  // namespace
}  // namespace rift::testing
