// The mission screen and the game-over progress view: what a row shows, the
// action button with and without a ready video, crediting a watched video to
// the mission whose button was pressed, and collecting.
#include "support/toasts.h"
#include "frame/economy_commands.h"
#include "frame/set_game_state_cmd.h"
#include "mission_fixture.h"
#include "missions/mission_ads.h"
#include "missions/ren_wu_ban_view.h"
#include "missions/ren_wu_jin_du.h"
#include "platform/ads/rewarded_ads.h"
#include "platform/i18n/localized_text.h"
#include "platform/render/render_system.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"

namespace rift::testing {
namespace {

using Lv = MissionItem::Lv;

// Fixture for a mission screen that can be clicked and read back. It shortens the service's load
// and video times and overwrites the drawn missions, so no expected number depends on which rows
// the draw picked. Tests call Open before using any row, and VideoReady before a click that should
// start a video.
class MissionScreenTest : public MissionTest {
 protected:
  MissionScreenTest() {
    world.screenSize({1920.f, 1080.f});
    render = &world.AddModule<RenderSystem>(list);
    world.AddModule<UiSystem>(render);
    ads = &RewardedAds::Of(world);
    // At 60 frames a second the load takes about 6 frames and a video about 12; the waits in
    // VideoReady and WatchToTheEnd must stay longer than these.
    ads->loadSeconds = 0.1f;
    ads->videoSeconds = 0.2f;
    Root();
    // All three slots get the same requirements, so 100 gold fills the easy level of every row at
    // once.
    for (int i = 0; i < 3; ++i) {  // known rows: requirement 100, 200, 300 and rewards 5, 10, 20
      Slot(i).MissionItemConfig = GoldRow(10 + i, 100, 200, 300);
      Slot(i).StartNum(0.f);
    }
  }
  void Open() {
    view = OpenMissionPanel(world);
    // The cast drops any part of a frame, so one more frame is run to be sure the guard time has
    // passed.
    Frames(static_cast<int>(Canvas::kOpeningGuardSeconds * 60.0) + 1);  // past the screen's opening guard
  }
  // The service starts and its placement has loaded.
  void VideoReady() {
    ads->Initialize("1234567", true);
    ads->isReady(kRewardPlacement);  // asking starts the load
    Frames(12);
  }
  MissionItemView& Row(int i) { return *(i == 0 ? view->item : i == 1 ? view->item2 : view->item3).get(); }
  // Returns the caption's term, not its translated text, so the checks do not depend on the
  // language.
  std::string Caption(int i) { return Row(i).caption->term(); }
  bool Usable(int i) { return Row(i).Button->interactable(); }
  // Sends a real press and release through pointer routing, one frame apart, so a click costs two
  // frames. The position is read once, before the press.
  void Click(int i) {
    Vector2 at = Row(i).Button->rectTransform()->worldRect().center();
    for (InputEventType type : {InputEventType::MouseDown, InputEventType::MouseUp}) {
      InputEvent e{};
      e.type = type;
      e.position = at;
      world.input().Push(e);
      Frames(1);
    }
  }
  // 20 frames are about 0.33 s, past the 0.2 s a video lasts.
  void WatchToTheEnd() { Frames(20); }

  DrawList list;
  RenderSystem* render = nullptr;
  RewardedAds* ads = nullptr;
  // Null until Open and replaced by each later Open. Closing the screen destroys its object, so
  // the old pointer must not be used after that.
  RenWuBanView* view = nullptr;
};

TEST_F(MissionScreenTest, ARowShowsDescriptionProgressRewardAndItsButton) {
  Send(AddGoldCmd(50));
  Open();
  EXPECT_EQ(Row(0).des->term(), "mission.gold");
  EXPECT_EQ(*Row(0).desToken->Get("N"), "100");
  EXPECT_EQ(Row(0).curNum->text(), "50%");
  EXPECT_FLOAT_EQ(Row(0).当前->fillAmount(), 0.5f);
  EXPECT_EQ(Row(0).NumReward->text(), "5");
  EXPECT_EQ(Caption(0), "领取奖励");
  EXPECT_FALSE(Usable(0)) << "not full and no video ready";
  EXPECT_FALSE(Row(0).Button->gameObject()->activeSelf()) << "a button that can do nothing is not shown";
  Click(0);
  EXPECT_EQ(Record()->diamond.Value(), 0);
}

TEST_F(MissionScreenTest, AlmostFullWithAVideoReadyOffersTheVideoThenCollects) {
  // 99 of 100 gold is 0.99, just short of collecting, so the button still has a use for a video.
  Record()->GoldToday.Value(99);
  Open();
  VideoReady();
  EXPECT_TRUE(log.Has("广告准备成功"));
  EXPECT_EQ(Row(0).curNum->text(), "99%");
  EXPECT_EQ(Caption(0), "观看视频增加进度");
  EXPECT_TRUE(Usable(0));
  Click(0);
  EXPECT_TRUE(ads->isShowing());
  WatchToTheEnd();
  EXPECT_EQ(Slot(0).JinduByAD(), 1.f);
  EXPECT_EQ(Caption(0), "领取奖励");
  EXPECT_TRUE(Usable(0));
  // No checkpoint is asked for here, so the file can only hold the new value if crediting the
  // video wrote it.
  EXPECT_EQ(SaveJson::parse(ReadText(MissionFile())).at("m1").at("_jinduByAD"), 1) << "the bought progress is saved";
}

TEST_F(MissionScreenTest, AVideoIsCreditedToTheMissionWhoseButtonWasPressed) {
  Open();
  VideoReady();
  Click(1);
  // The redraw reaches rows 0 and 2 as well, so the credit has to stay with the mission pressed
  // and not with the row drawn last.
  Send(AddGoldCmd(10));  // every row is redrawn while the video plays
  WatchToTheEnd();
  EXPECT_EQ(Slot(0).JinduByAD(), 0.f);
  EXPECT_EQ(Slot(1).JinduByAD(), 1.f);
  EXPECT_EQ(Slot(2).JinduByAD(), 0.f);
}

// The video belongs to the screen that asked for it: closing the screen
// ends it, and it pays nothing.
TEST_F(MissionScreenTest, ClosingTheScreenEndsItsVideo) {
  Open();
  VideoReady();
  Click(0);
  ASSERT_TRUE(ads->isShowing());
  view->GoBack();
  // Two frames are far fewer than the 12 a video needs, so it is the closing that stops it, not
  // its natural end.
  Frames(2);
  EXPECT_FALSE(ads->isShowing());
  EXPECT_EQ(Slot(0).JinduByAD(), 0.f);
  // A screen still open with its video playing when the program ends.
  Open();
  VideoReady();
  Click(1);
  ASSERT_TRUE(ads->isShowing());
}

TEST_F(MissionScreenTest, ASkippedVideoGivesNothing) {
  Open();
  VideoReady();
  Click(2);
  ads->Skip();
  Frames(1);
  EXPECT_EQ(Slot(2).JinduByAD(), 0.f);
}

TEST_F(MissionScreenTest, CollectingPaysShowsTheNextLevelAndSavesAtOnce) {
  Send(AddGoldCmd(100));
  Record()->diamond.Value(40);
  Open();
  EXPECT_EQ(view->diamond->text(), "40");
  Click(0);
  EXPECT_EQ(Record()->diamond.Value(), 45);
  EXPECT_EQ(view->diamond->text(), "45") << "the new total";
  EXPECT_EQ(ToastsShown(world), std::vector<std::string>{"+5 \u25C6"}) << "what the collect gained";
  EXPECT_EQ(Slot(0).lv, Lv::中等);
  EXPECT_EQ(*Row(0).desToken->Get("N"), "200");
  EXPECT_EQ(Row(0).NumReward->text(), "10");
  // The medium level counts from the 100 gold already held, so it begins at 0 of 200.
  EXPECT_EQ(Row(0).curNum->text(), "0%");
  // Both files are read without a checkpoint, which shows that the collect itself stored the
  // reward and the new level.
  EXPECT_EQ(StoredRecord().at("diamond").at("Value"), 45);
  EXPECT_EQ(SaveJson::parse(ReadText(MissionFile())).at("m1").at("lv"), 1);
}

TEST_F(MissionScreenTest, KeysPressTheRowsAndEscapeCloses) {
  Send(AddGoldCmd(100));
  Open();
  auto key = [&](KeyCode k) {
    InputEvent down{};
    down.type = InputEventType::KeyDown;
    down.key = k;
    world.input().Push(down);
    Frames(1);
    InputEvent up = down;
    up.type = InputEventType::KeyUp;
    world.input().Push(up);
    Frames(1);
  };
  key(KeyCode::Alpha3);
  EXPECT_EQ(Record()->diamond.Value(), 5);
  // The handle is taken while the screen is open, because it can be asked after Escape whether the
  // object still exists; the view pointer cannot.
  Handle<GameObject> overlay(view->gameObject());
  key(KeyCode::Escape);
  EXPECT_FALSE(overlay.get());
}

TEST_F(MissionScreenTest, TheProgressViewRunsFromTheRunsStartToNow) {
  // 20 of 100 gold before the run starts makes the snapshot 0.2; the 30 added during the run bring
  // the mission to 0.5, where the bar must stop.
  Send(AddGoldCmd(20));
  Send(SetGameStateCmd(GameState::GameStart));
  Send(AddGoldCmd(30));
  RenWuJinDu* progress = CreateMissionProgressView(ui::CreateCanvas(world, "GameOver")->transform());
  progress->Show(Slot(0), Model()->mission_1startJIndu.Value());
  EXPECT_EQ(progress->Text->term(), "mission.gold");
  EXPECT_EQ(*progress->textToken->Get("N"), "100");
  EXPECT_EQ(progress->num->text(), "5");
  EXPECT_FLOAT_EQ(progress->jindu->fillAmount(), 0.2f);
  // After 30 frames, half a second, the bar must still be moving; after 70 in all it must have
  // arrived. A change to the animation's length has to keep within these two bounds.
  Frames(30);
  const float halfway = progress->jindu->fillAmount();
  EXPECT_GT(halfway, 0.2f);
  EXPECT_LT(halfway, 0.5f);
  Frames(40);
  EXPECT_FLOAT_EQ(progress->jindu->fillAmount(), 0.5f);

  // No progress in the run: the bar stays at its start.
  progress->Show(Slot(1), Slot(1).TotalJinDu);
  Frames(2);
  EXPECT_FLOAT_EQ(progress->jindu->fillAmount(), Slot(1).TotalJinDu);
}

// Whole per cents, rounded down so that only a full bar reads 100 %, and
// never past it, whatever videos added.
TEST(MissionFormatTest, PercentIsWholeAndNeverPastAHundred) {
  // 0.29f is stored slightly below 0.29, so cutting off its exact product with 100 would give 28;
  // the case demands 29 while 0.999 still reads 99. Values above 1 do occur, since a video adds a
  // whole 1 to an easy level, as in 0.99 + 1 = 1.99.
  const std::pair<float, const char*> cases[] = {{0.f, "0%"},      {0.5f, "50%"},    {0.99f, "99%"},  {0.999f, "99%"},
                                                 {0.29f, "29%"},   {1.f, "100%"},    {1.01f, "100%"}, {1.2f, "100%"},
                                                 {2.f, "100%"},    {-0.1f, "0%"}};
  for (const auto& [jindu, shown] : cases) EXPECT_EQ(FormatPercent(jindu), shown) << jindu;
  // A whole number is shown without decimals, any fraction with two.
  EXPECT_EQ(FormatMissionNumber(1500.f), "1500");
  EXPECT_EQ(FormatMissionNumber(2.5f), "2.50");
}

}  // namespace
}  // namespace rift::testing
