#pragma once
// The screen between levels: three offer cards, the run's gold and the exit
// button that starts the next level. The level manager shows it and asks it
// for fresh offers (IInUpgradeScreen). It works with the mouse and touch
// (the widgets) and with the keyboard: Left/Up and Right/Down choose among
// the cards and the exit button, Enter presses the choice, Escape leaves.
// It lays itself out side by side in a landscape window and stacked in a
// portrait one.
#include <array>

#include "frame/cv_controller.h"
#include "levels/in_upgrade_screen.h"
#include "platform/math.h"
#include "platform/object.h"

namespace rift {

class Button;
class InUpgradeBtn;
class RectTransform;
class Text;
class TextTokens;
class World;

class InUpgradePanel : public CVcontroller, public IInUpgradeScreen {
 public:
  static constexpr int kCards = 3;

  Handle<InUpgradeBtn> Item1, Item2, Item3;
  Handle<rift::Button> Exit;

  // Item1, Item2, Item3 for 0, 1, 2; null otherwise.
  InUpgradeBtn* Item(int i) const;

  // IInUpgradeScreen
  void ShowNewOffers() override;
  int CardCount() const override { return kCards; }
  int GoldHeld() const override;
  Card CardAt(int index) const override;
  int Focus() const override { return focus_; }

  // The layout's pieces that change with the window's shape.
  struct Layout {
    RectTransform* title = nullptr;
    RectTransform* gold = nullptr;
    RectTransform* hint = nullptr;
    TextTokens* goldTokens = nullptr;
  };
  Layout layout;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void ReadKeys();
  void MoveFocus(int step);
  void PressFocus();
  void Leave();
  void ShowFocus();
  void Arrange(bool portrait);
  bool Selectable(int index) const;

  int focus_ = 0;
  int hovered_ = -1;  // the card whose buy button the pointer rested on last frame
  int shownGold_ = -1;
  Vector2 arrangedFor_;  // the screen size the layout was made for
};

// Builds the screen, hidden, with its three cards; returns its object for
// the level manager.
GameObject* AddInUpgradePanel(World& world);

}  // namespace rift
