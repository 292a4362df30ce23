/*
 * Shows one upgrade row and decides whether its next level can be bought. The panel fills in the
 * table row first and then feeds the balance, the current bonus and the next level; without a
 * table row the texts stay untouched and the button is disabled.
 */
#include "progression/out_upgrade_view.h"

#include <limits>

#include "frame/audio_mgr.h"
#include "platform/i18n/localized_text.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace rift {

bool OutUpgradeView::CanBuyLevel(int lv) const {
  if (!OutUpgradeConfigItem || lv < 1) return false;
  const auto& row = *OutUpgradeConfigItem;
  // Worked out in 64 bits, so a result too large for int is detected instead of overflowing. A
  // price of 100 rising by 50 makes level 3 cost 200.
  const long long cost = row.花费 + static_cast<long long>(row.后续升级涨价) * (lv - 1);
  const long long bonus = static_cast<long long>(lv) * row.递增值;
  constexpr long long kMax = std::numeric_limits<int>::max();
  return lv < kMax && cost <= kMax && bonus <= kMax;
}

void OutUpgradeView::UpdateDiamond(int dia, int lv) {
  if (rift::Button* b = Button.get())
    b->interactable(CanBuyLevel(lv) && dia >= OutUpgradeConfigItem->Cost(lv));
}

void OutUpgradeView::UpdateLevel(int nextlv) {
  if (!OutUpgradeConfigItem) return;
  if (LocalizedText* d = des.get()) d->term(OutUpgradeConfigItem->本地化id);
  const bool open = CanBuyLevel(nextlv);
  // At the top level only the current bonus is shown. SetOldValue redraws nothing, so it has to
  // come before this call.
  if (TextTokens* t = desToken.get())
    t->Set("VALUE", open ? OutUpgradeConfigItem->GetValueDes(nextlv, oldValue) : std::to_string(oldValue));
  if (Text* n = num.get()) n->text(open ? std::to_string(OutUpgradeConfigItem->Cost(nextlv)) : "-");
}

void OutUpgradeView::Start() {
  if (rift::Button* b = Button.get())
    b->onClick.Add([] {
      if (AudioMgr* audio = AudioMgr::instance.get()) audio->PlayBtnClickedSound();
    });
}

}  // namespace rift
