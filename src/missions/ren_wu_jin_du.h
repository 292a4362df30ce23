#pragma once
// The small progress view of one daily mission (RenWu = mission, JinDu =
// progress) that the game-over screen shows three times: the translated
// description with its requirement, the diamond reward and a bar that
// animates from where the mission stood when the run began to now.
//
//   RenWuJinDu* view = CreateMissionProgressView(parent);
//   view->Show(*board->MissionItems[0], model->mission_1startJIndu.Value());
#include <string>

#include "platform/component.h"
#include "platform/object.h"

namespace rift {

class Image;
class LocalizedText;
class MissionItem;
class Text;
class TextTokens;
class Transform;

class RenWuJinDu : public Component {
 public:
  Handle<rift::Text> reward;  // the diamond badge
  Handle<rift::Text> num;  // the reward
  Handle<Image> item;    // the row's background
  Handle<Image> jindu;   // the progress fill
  Handle<LocalizedText> Text;
  Handle<TextTokens> textToken;

  // Description, requirement and reward of the mission's current level.
  void UpdateView(const MissionItem& missionItem);
  // UpdateView, then the bar runs from `startJinDu` to the mission's progress
  // now over `seconds` (unscaled, so a paused game still shows it). Equal
  // values show the bar still at the start.
  void Show(const MissionItem& missionItem, float startJinDu, float seconds = 1.f);
};
using MissionProgressView = RenWuJinDu;

// A ready-made view, 900 x 130 canvas units, placed through its rectTransform().
RenWuJinDu* CreateMissionProgressView(Transform* parent, const std::string& name = "RenWuJinDu");

}  // namespace rift
