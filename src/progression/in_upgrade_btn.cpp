/*
 * Fills one offer card from an UpgradeItem and turns clicks on it into a purchase command. Init
 * writes the offer's texts, price and icon into the widgets and clears the purchase state; after
 * that, Update compares the run's gold with the last amount seen and restyles the button when it
 * differs. Purchase lets the command decide, then shows either the bought look or a toast with the
 * gold still missing. A language change reruns just ShowWhatItIs, because that is where translated
 * words are copied into tokens as finished text.
 */
#include "progression/in_upgrade_btn.h"

#include <exception>
#include <optional>
#include <string>

#include "frame/run_queries.h"
#include "platform/game_object.h"
#include "platform/i18n/localization.h"
#include "platform/i18n/localized_text.h"
#include "platform/log.h"
#include "platform/ui/selectable.h"
#include "platform/ui/toast.h"
#include "platform/ui/ui_factory.h"
#include "progression/level_in_upgrade_cmd.h"
#include "progression/level_in_upgrade_system.h"
#include "progression/screen_layout.h"
#include "progression/upgrade_appliers.h"
#include "progression/upgrade_item.h"

namespace rift {
namespace {

const Color kChosenEdge{1.f, 0.84f, 0.35f, 1.f};
const Color kPlainEdge{0.55f, 0.75f, 1.f, 0.3f};
const Color kPriceShort{1.f, 0.45f, 0.42f, 1.f};
const Color kPriceOk{1.f, 0.88f, 0.4f, 1.f};

// The sprite that stands for an offer.
std::string IconOf(const UpgradeItem& offer) {
  // The enumerator's text doubles as the sprite name, so renaming a weapon enumerator also changes
  // which sprite is asked for.
  if (offer.IsWeapon()) return std::string(EnumName(offer.weaponConfig->武器类型));
  switch (offer.m_ItemType) {
    case UpgradeItemType::飞机: return "ship";
    case UpgradeItemType::扰动: return "扰动";
    case UpgradeItemType::反弹: return "反弹";
    case UpgradeItemType::消除: return "消除";
    case UpgradeItemType::瞬移: return "瞬移";
    default: return "wormhole";
  }
}

const char* SlotTerm(PlayerWeaponType slot) {
  switch (slot) {
    case PlayerWeaponType::特殊武器: return "upgrades.slot.special";
    case PlayerWeaponType::虫洞武器: return "upgrades.slot.wormhole";
    default: return "upgrades.slot.main";
  }
}

}  // namespace

void InUpgradeBtn::Start() {
  // The callbacks hold a handle and test it instead of capturing this, so one that fires after the
  // card is gone does nothing.
  Handle<InUpgradeBtn> self(this);
  // The parts of the texts filled in from other terms follow the language.
  languageWatch_ = Localization::Instance().onLanguageChanged.Add([self] {
    if (InUpgradeBtn* card = self.get(); card && card->item) card->ShowWhatItIs(*card->item);
  });
  if (!parts.Button) return;
  parts.Button->onClick.Add([self] {
    if (InUpgradeBtn* card = self.get()) card->Purchase();
  });
  // A press on the greyed buy button hears why.
  parts.Button->onRefusedClick.Add([self] {
    if (InUpgradeBtn* card = self.get()) card->Purchase();
  });
}

void InUpgradeBtn::Update() {
  // A card that never had an offer stays out of sight.
  if (!item) {
    gameObject()->SetActive(false);
    return;
  }
  ShowAffordability();
}

void InUpgradeBtn::Init(UpgradeItem* offer) {
  // Returning before any field changes means a card already bought stays bought, and Purchase
  // keeps refusing it.
  if (!offer) return;
  const bool weapon = offer->IsWeapon();
  parts.Text->term(weapon ? "装备" : "升级");
  if (weapon) {
    parts.Text2->term(offer->weaponConfig->本地化id);
    parts.des->term(offer->weaponConfig->描述本地化id);
    parts.level->term(SlotTerm(offer->weaponConfig->装备种类));
  } else {
    parts.Text2->term(std::string(EnumName(offer->m_ItemType)));
    parts.des->term(offer->skillConfig->本地化id);
    parts.desTokens->Set("n", UpgradeItem::FormatValue(offer->Value()));
    // A level already bought: the description says what it is now, so the
    // change reads from the value now to the value offered.
    const bool once = offer->skillConfig->初始值 == 0.f;
    // The system's own current setting wins; the formula below is the fallback. Level 1 carries
    // the initial value, so an initial value of 10, a step of 5 and curLv 3 give 10 + 5 * 2 = 20.
    // With no setting and curLv 0 the value stays empty and the description leaves it out.
    std::optional<float> now;
    if (LevelInUpgradeSystem* upgrades = LevelInUpgradeSystem::instance()) now = upgrades->CurrentSettingOf(*offer);
    if (!now && offer->curLv > 0 && !once)
      now = offer->skillConfig->初始值 + offer->skillConfig->递增值 * static_cast<float>(offer->curLv - 1);
    // Must be set before ShowWhatItIs runs below. A weapon offer leaves the previous value in
    // place, which ShowWhatItIs does not read for weapons.
    nowValue_ = now;
    parts.level->term(once ? "upgrades.level_once" : "upgrades.level");
    parts.levelTokens->Set("FROM", std::to_string(offer->curLv));
    parts.levelTokens->Set("TO", std::to_string(offer->curLv + 1));
  }
  ShowWhatItIs(*offer);
  parts.priceTokens->Set("PRICE", std::to_string(offer->Price()));
  parts.type->sprite(IconOf(*offer));
  item = offer;
  bought_ = false;
  // The gold may be the same as for the previous offer while the price is not; -1 makes the
  // ShowAffordability call below restyle the button anyway. That call also needs item and bought_
  // set first.
  shownGold_ = -1;
  parts.bought->SetActive(false);
  parts.Button->gameObject()->SetActive(true);
  gameObject()->SetActive(true);
  ShowAffordability();
}

void InUpgradeBtn::Purchase() {
  if (!item || bought_) return;
  LevelInUpgradeCmd cmd(item);
  try {
    // Both handlers return with bought_ still false, so the card keeps its button and can be tried
    // again.
    SendCommand(cmd);
  } catch (const NotImplementedError& e) {
    // An offer its effect code does not know: nothing was bought, and play
    // goes on as before.
    Log::Info(std::string("upgrade not bought: ") + e.what());
    return;
  } catch (const std::exception& e) {
    Log::Error(std::string("upgrade not bought: ") + e.what());
    return;
  }
  Localization& l10n = Localization::Instance();
  if (!cmd.result) {
    // With a price of 120 and 75 gold held, the toast names 45.
    const int missing = Price() - SendQuery(GoldQuery());
    ShowToast(transform(), FillTokens(l10n.Translate("upgrades.gold_short"), {{"N", std::to_string(missing)}}), {0.f, 0.f},
              40.f, kRefusalColour);
    return;
  }
  // Stops Purchase and ShowAffordability until Init clears it for the next offer.
  bought_ = true;
  parts.Button->gameObject()->SetActive(false);
  parts.bought->SetActive(true);
  ShowToast(transform(), FillTokens(l10n.Translate("upgrades.spent"), {{"N", std::to_string(Price())}}), {0.f, -60.f},
            48.f, kGoldColour);
}

void InUpgradeBtn::ShowWhatItIs(const UpgradeItem& offer) {
  // Two offers of one kind read apart: after the kind, the title names what
  // the upgrade is ("Ship · Attack").
  GameObject* title = parts.Text2->gameObject();
  TextTokens* what = title->GetComponent<TextTokens>();
  if (!what) what = title->AddComponent<TextTokens>();
  Localization& l10n = Localization::Instance();
  std::string part;
  if (offer.skillConfig) {
    const std::string term = offer.skillConfig->本地化id + ".title";
    if (l10n.HasTerm(term))
      part = FillTokens(l10n.Translate("upgrades.title_part"), {{"WHAT", std::string(l10n.Translate(term))}});
  }
  // Set even when empty, or the words from the card's previous offer would stay in the title.
  what->Set("WHAT", part);
  if (!offer.IsWeapon()) {
    std::string was;
    if (nowValue_) was = FillTokens(l10n.Translate("upgrades.now"), {{"V", UpgradeItem::FormatValue(*nowValue_)}});
    parts.desTokens->Set("WAS", was);
  }
}

int InUpgradeBtn::Price() const { return item ? item->Price() : 0; }

bool InUpgradeBtn::CanBuy() const {
  return item && !bought_ && gameObject()->activeSelf() && SendQuery(GoldQuery()) >= Price();
}

void InUpgradeBtn::ShowAffordability() {
  if (!item || bought_) return;
  const int gold = SendQuery(GoldQuery());
  if (gold == shownGold_) return;
  shownGold_ = gold;
  // Holding exactly the price is enough.
  const bool enough = gold >= Price();
  parts.Button->interactable(enough);
  parts.price->color(enough ? kPriceOk : kPriceShort);
}

void InUpgradeBtn::Chosen(bool on) {
  if (parts.frame) parts.frame->outline(on ? kChosenEdge : kPlainEdge, on ? 6.f : 2.f);
}

}  // namespace rift
