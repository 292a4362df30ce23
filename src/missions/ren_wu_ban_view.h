#pragma once
// The mission screen (RenWuBan = mission board): the board's three missions,
// each with its translated description, progress bar and percentage, diamond
// reward and one action button. The button collects a full level; otherwise
// it plays a rewarded video that adds progress, and it is disabled while no
// video is ready. A finished video is credited to the mission whose button
// was pressed last. Collecting and videos save the records at once.
//
// Mouse and touch press the buttons; keys 1 to 3 press the rows' buttons and
// Escape (or Backspace) goes back.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "frame/cv_controller.h"
#include "missions/mission_ads.h"
#include "platform/ads/rewarded_ads.h"
#include "platform/event.h"
#include "platform/object.h"

namespace rift {

class Button;
class Image;
class LocalizedText;
class MissionBoard;
class MissionItem;
class Text;
class TextTokens;
class UiScreen;
class World;

// One row of the screen.
class MissionItemView : public Component {
 public:
  Handle<LocalizedText> des;
  Handle<TextTokens> desToken;
  Handle<Image> 当前;  // the progress fill
  Handle<rift::Button> Button;
  Handle<LocalizedText> caption;  // the button's text
  Handle<Text> NumReward;
  Handle<Text> curNum;  // progress in per cent
  Handle<Text> keyHint;  // the number key that presses the button (desktop)

 protected:
  void Start() override;
};

class RenWuBanView : public CVcontroller, public IRewardedAdsListener {
 public:
  static constexpr std::string_view myRewardPlacementId = kRewardPlacement;

  Handle<MissionItemView> item, item2, item3;
  Handle<rift::Button> GoBackBtn;
  Handle<UiScreen> screen;  // the screen marker on the view's root
  Handle<Text> diamond;     // the player's diamonds
  std::array<std::shared_ptr<MissionItem>, 3> m_MissionItems;
  std::weak_ptr<MissionItem> curClicked;
  std::shared_ptr<MissionBoard> missionBoard;

  void UpdateView(MissionItem& missionitem, MissionItemView& row);
  // Replaces all three missions (for the debug tools; no control calls it).
  void ResetMissionData();

  // What the back button does after its click sound; the overlay opened by
  // OpenMissionPanel closes itself.
  std::function<void()> onGoBack;
  // Presses the back button (Escape, Backspace, a pad's B).
  void GoBack();

  void OnAdsReady(const std::string& placement) override;
  void OnAdsDidStart(const std::string& placement) override;
  void OnAdsDidFinish(const std::string& placement, ShowResult result) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Press(int slot);
  void UpdateAll();
  MissionItemView* Row(int slot) const;
  std::vector<EventToken> tokens_;
  bool listening_ = false;
};

// "12.50%": progress (1 = one hundred per cent) with two decimals.
std::string FormatPercent(float jindu);

// Opens the mission screen as an overlay over the current scene (e.g. from
// the home screen's missions button); its back button closes it.
RenWuBanView* OpenMissionPanel(World& world);

// The scene "missions": the screen on its own, for trying it out; back loads
// the home scene.
inline constexpr const char* kMissionScene = "missions";
void BuildMissionScene(World& world);

}  // namespace rift
