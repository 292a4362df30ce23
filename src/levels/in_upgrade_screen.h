#pragma once
// What the level manager and the autoplay bot need of the upgrade screen,
// which stands a floor above them: the manager asks it for three fresh
// offers when it opens it; the bot reads the cards it shows and which one
// the keyboard has chosen, then presses keys as a player would. The screen's
// component on the manager's InUpgradePanel object answers.
#include <string>

#include "frame/tables/in_level_upgrade_table.h"
#include "frame/weapon_kinds.h"

namespace rift {

class IInUpgradeScreen {
 public:
  virtual ~IInUpgradeScreen() = default;

  // Draws three offers and shows them on the cards (the screen is shown).
  virtual void ShowNewOffers() = 0;

  struct Card {
    bool shown = false;       // the card holds an offer
    bool bought = false;      // bought since it was shown
    bool affordable = false;  // the run's gold covers the price
    int price = 0;
    UpgradeItemType kind = UpgradeItemType::无;
    std::string key;          // a skill upgrade's description key ("" for a weapon)
    PlayerWeaponType slot = PlayerWeaponType::none;  // a weapon's slot
  };
  virtual int CardCount() const = 0;
  // The run's gold, as the screen shows it.
  virtual int GoldHeld() const = 0;
  virtual Card CardAt(int index) const = 0;
  // The keyboard's choice: a card's index, or CardCount() for the exit
  // button. Left/Up and Right/Down move it, Enter presses it, Escape leaves.
  virtual int Focus() const = 0;
};

}  // namespace rift
