#pragma once
// One offer card of the upgrade screen: the offer's icon, name, level before
// and after, its description with the value filled in, and a buy button with
// the action word and the price. Buying sends LevelInUpgradeCmd; once bought
// the buy button goes and the card says so until the next offer. The button
// is usable only while the run's gold covers the price.
#include <optional>

#include "frame/cv_controller.h"
#include "platform/event.h"
#include "platform/object.h"

namespace rift {

class Button;
class GameObject;
class Image;
class LocalizedText;
class RectTransform;
class Text;
class TextTokens;
struct UpgradeItem;

class InUpgradeBtn : public CVcontroller {
 public:
  // The widgets the card drives; all are the card's own children.
  struct Parts {
    Image* frame = nullptr;           // the card's background, outlined when chosen
    Image* type = nullptr;            // the icon
    LocalizedText* des = nullptr;     // the description (token n: the value)
    LocalizedText* Text = nullptr;    // the action word on the buy button
    LocalizedText* Text2 = nullptr;   // the offer's name
    LocalizedText* level = nullptr;   // "level 1 -> 2", or the weapon's slot
    TextTokens* desTokens = nullptr;
    TextTokens* levelTokens = nullptr;
    TextTokens* priceTokens = nullptr;
    rift::Text* price = nullptr;      // on the buy button
    rift::Button* Button = nullptr;   // the buy button
    GameObject* bought = nullptr;     // shown in the button's place once bought
  };
  Parts parts;
  UpgradeItem* item = nullptr;  // the offer shown; none until the first Init

  // Shows `offer`; none keeps what the card showed before.
  void Init(UpgradeItem* offer);
  // The buy button's click: buys the offer, and hides the button if bought.
  void Purchase();

  bool Bought() const { return bought_; }
  // The offer can be bought now: shown, not yet bought, and the gold covers it.
  bool CanBuy() const;
  int Price() const;
  // The chosen look (the keyboard's focus).
  void Chosen(bool on);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override { languageWatch_.UnRegister(); }

 private:
  void ShowAffordability();
  void ShowWhatItIs(const UpgradeItem& offer);

  bool bought_ = false;
  int shownGold_ = -1;  // gold at the last affordability check
  std::optional<float> nowValue_;  // the offered setting's value now, if it has one
  EventToken languageWatch_;
};

}  // namespace rift
