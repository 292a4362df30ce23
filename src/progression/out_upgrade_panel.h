#pragma once
// The permanent-upgrade screen: four rows (base hit points, base attack,
// base energy, starting gold) bought with diamonds between runs, and the
// diamond balance. A purchase sets the row's bonus to level x step, raises
// its level and saves the records at once, so a crash right after it loses
// nothing. The ship reads the bonuses when a run starts.
//
// Mouse and touch press the buttons; keys 1 to 4 buy the rows and Escape
// (or Backspace) goes back.
#include <functional>
#include <vector>

#include "frame/cv_controller.h"
#include "platform/bindable.h"
#include "platform/event.h"
#include "platform/object.h"

namespace rift {

class Button;
class OutUpgradeView;
class PlayerData;
class Text;
class UiScreen;
class World;

class OutUpgradePanel : public CVcontroller {
 public:
  Handle<OutUpgradeView> HPup, Atk, Ep, gold;
  Handle<rift::Button> GoBackBtn;
  Handle<Text> diamond;
  Handle<UiScreen> screen;  // the screen marker on the panel's root

  void HPClick();
  void ATKClick();
  void EpClick();
  void goldClick();
  // Back to a fresh start of the permanent progress (diamonds too). No
  // control calls it; it is there for the debug tools.
  void ResetYongJiuData();

  // What the back button does after its click sound; the overlay opened by
  // OpenOutUpgradePanel closes itself.
  std::function<void()> onGoBack;
  void GoBack();
  // Presses the back button, click sound and all (Escape, Backspace, B).
  void PressBack();
  // Says on row `index` (0 to 3) why it cannot be bought now.
  void RefuseRow(int index);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Buy(OutUpgradeView& row, BindableProperty<int>& bonus, BindableProperty<int>& level);
  void Refuse(OutUpgradeView& row, int level);
  std::vector<EventToken> tokens_;
};

// Opens the permanent-upgrade screen as an overlay over the current scene
// (e.g. from the home screen's upgrade button); its back button closes it.
OutUpgradePanel* OpenOutUpgradePanel(World& world);

// The scene "outUpgrades": the screen on its own, for trying it out; back
// loads the home scene.
inline constexpr const char* kOutUpgradeScene = "outUpgrades";
void BuildOutUpgradeScene(World& world);

}  // namespace rift
