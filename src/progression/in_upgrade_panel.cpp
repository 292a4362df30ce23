/*
 * Runs the upgrade screen: hands the drawn offers to the cards and merges mouse hover and menu
 * keys into one focus index, where 0 to kCards - 1 are the cards and kCards is the exit button.
 * ShowNewOffers fills the cards and picks the first focus. Each Update then lays out again if the
 * window size changed, refreshes the gold, applies hover, reads keys and draws the focus last, so
 * the outline shows this frame's choice.
 */
#include "progression/in_upgrade_panel.h"

#include <string>

#include "combat/player.h"
#include "frame/run_queries.h"
#include "levels/level_mgr.h"
#include "platform/game_object.h"
#include "platform/i18n/localized_text.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui/selectable.h"
#include "platform/world.h"
#include "progression/in_up_offer_draw.h"
#include "progression/in_upgrade_btn.h"
#include "progression/level_in_upgrade_system.h"
#include "progression/upgrade_item.h"

namespace rift {

InUpgradeBtn* InUpgradePanel::Item(int i) const {
  switch (i) {
    case 0: return Item1.get();
    case 1: return Item2.get();
    case 2: return Item3.get();
    default: return nullptr;
  }
}

void InUpgradePanel::Start() {
  if (rift::Button* exit = Exit.get()) {
    Handle<InUpgradePanel> self(this);
    exit->onClick.Add([self] {
      if (InUpgradePanel* panel = self.get()) panel->Leave();
    });
  }
}

void InUpgradePanel::OnEnable() {
  focus_ = 0;
  // With both at -1, the first Update after opening writes the gold text and treats a pointer
  // already on a buy button as newly arrived.
  hovered_ = -1;
  shownGold_ = -1;
}

void InUpgradePanel::ShowNewOffers() {
  LevelInUpgradeSystem* system = LevelInUpgradeSystem::instance();
  if (!system) {
    Log::Warning("no in-level upgrade system in the scene: the upgrade screen has no offers");
    return;
  }
  const Player* ship = Player::instance.get();
  const auto offers = DrawInUpOffers(*system, ship ? ship->GetWormholeType() : 0);
  for (int i = 0; i < kCards; ++i)
    if (InUpgradeBtn* card = Item(i)) card->Init(offers[static_cast<std::size_t>(i)]);
  // Comes after Init, which switches the cards on, since Selectable tests for that. If no card
  // qualifies, the search stops at kCards, the exit button.
  focus_ = 0;
  while (focus_ < kCards && !Selectable(focus_)) ++focus_;
  ShowFocus();
}

int InUpgradePanel::GoldHeld() const { return SendQuery(GoldQuery()); }

IInUpgradeScreen::Card InUpgradePanel::CardAt(int index) const {
  Card out;
  const InUpgradeBtn* card = Item(index);
  if (!card || !card->item || !card->gameObject()->activeSelf()) return out;
  out.shown = true;
  out.bought = card->Bought();
  out.affordable = card->CanBuy();
  out.price = card->Price();
  out.kind = card->item->m_ItemType;
  if (card->item->skillConfig) out.key = card->item->skillConfig->升级描述;
  if (card->item->weaponConfig) out.slot = card->item->weaponConfig->装备种类;
  return out;
}

void InUpgradePanel::Update() {
  const Vector2 screen = world().screenSize();
  if (screen != arrangedFor_) {
    arrangedFor_ = screen;
    // A square window, say 1000 by 1000, counts as landscape.
    Arrange(screen.y > screen.x);
  }
  if (TextTokens* gold = layout.goldTokens) {
    const int now = SendQuery(GoldQuery());
    if (now != shownGold_) {
      shownGold_ = now;
      gold->Set("GOLD", std::to_string(now));
    }
  }
  // A pointer coming to rest on a card's buy button chooses that card too,
  // so the keyboard carries on from where the mouse is; a pointer left
  // resting there does not hold the choice against the keys.
  int hovered = -1;
  for (int i = 0; i < kCards; ++i)
    if (const InUpgradeBtn* card = Item(i); card && card->parts.Button && card->parts.Button->IsHighlighted())
      hovered = i;
  // With the pointer resting on card 1 and a key having moved the focus to 2, hovered equals
  // hovered_ and the focus stays on 2. Leaving the buttons gives -1, which keeps the focus too.
  if (hovered != hovered_ && hovered >= 0) focus_ = hovered;
  hovered_ = hovered;
  ReadKeys();
  ShowFocus();
}

void InUpgradePanel::ReadKeys() {
  // A pause or guide screen over this one (time stands still) has the keys.
  if (Time::timeScale() <= 0.f) return;
  // Arrows are read before Return, so both in one frame press the newly focused entry.
  if (Input::GetMenuKeyDown(KeyCode::LeftArrow) || Input::GetMenuKeyDown(KeyCode::UpArrow)) MoveFocus(-1);
  if (Input::GetMenuKeyDown(KeyCode::RightArrow) || Input::GetMenuKeyDown(KeyCode::DownArrow)) MoveFocus(+1);
  if (Input::GetMenuKeyDown(KeyCode::Return)) PressFocus();
  else if (Input::GetMenuKeyDown(KeyCode::Escape)) Leave();
}

bool InUpgradePanel::Selectable(int index) const {
  if (index == kCards) return true;  // the exit button
  const InUpgradeBtn* card = Item(index);
  return card && card->item && card->gameObject()->activeSelf();
}

void InUpgradePanel::MoveFocus(int step) {
  // Around the cards and the exit button, skipping cards without an offer.
  for (int tries = 0; tries <= kCards; ++tries) {
    // There are kCards + 1 positions. From 0 with step -1 this gives (0 - 1 + 4) % 4 = 3, the exit
    // button; without the added kCards + 1 the remainder would be negative.
    focus_ = (focus_ + step + kCards + 1) % (kCards + 1);
    if (Selectable(focus_)) return;
  }
}

void InUpgradePanel::PressFocus() {
  if (focus_ == kCards) {
    Leave();
    return;
  }
  // Short of gold, the card says so.
  if (InUpgradeBtn* card = Item(focus_); card && card->item && !card->Bought()) card->Purchase();
}

void InUpgradePanel::Leave() {
  // The exit click, Return on the exit button and Escape all end here; once the screen is off, a
  // further call does nothing.
  if (!gameObject()->activeSelf()) return;
  if (LevelMgr* levels = LevelMgr::Instance()) levels->ExitInUpgrade();
  else gameObject()->SetActive(false);
}

void InUpgradePanel::ShowFocus() {
  for (int i = 0; i < kCards; ++i)
    if (InUpgradeBtn* card = Item(i)) card->Chosen(i == focus_);
  // The target graphic may be something other than an Image; the cast then gives null and the
  // outline is skipped.
  if (rift::Button* exit = Exit.get())
    if (Image* look = dynamic_cast<Image*>(exit->targetGraphic()))
      look->outline(focus_ == kCards ? Color{1.f, 0.84f, 0.35f, 1.f} : Color{1.f, 1.f, 1.f, 0.18f},
                    focus_ == kCards ? 5.f : 2.f);
}

}  // namespace rift
