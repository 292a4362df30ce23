#pragma once
// One row of the permanent-upgrade screen (out = outside the runs): the
// row's description with "current bonus > bonus after buying", its diamond
// price and a buy button that is usable only when the diamonds cover it.
#include <optional>

#include "frame/tables/permanent_upgrade_table.h"
#include "platform/component.h"
#include "platform/object.h"

namespace rift {

class Button;
class LocalizedText;
class Text;
class TextTokens;

class OutUpgradeView : public Component {
 public:
  Handle<LocalizedText> des;  // the translated description; its token child holds the values
  Handle<TextTokens> desToken;
  Handle<rift::Button> Button;
  Handle<Text> num;  // the price
  std::optional<rift::OutUpgradeConfigItem> OutUpgradeConfigItem;
  int oldValue = 0;

  // Usable exactly when `dia` covers the price of level `lv`.
  void UpdateDiamond(int dia, int lv);
  void SetOldValue(int value) { oldValue = value; }
  // Shows the description, the change the next purchase makes and its price.
  void UpdateLevel(int nextlv);

  // The price of `lv` and the bonus it gives both fit the record's numbers;
  // past that level the row is at its top.
  bool CanBuyLevel(int lv) const;

 protected:
  void Start() override;
};

}  // namespace rift
