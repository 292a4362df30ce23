/*
 * Puts bound keys and pad buttons into words for hints and fire-button captions, and keeps those
 * words in step with the bindings. Show stores State, the numbers its text depends on, and then
 * writes the text; Update takes State again and calls Show when the two differ. A change of
 * language leaves those numbers as they are, so Awake registers a callback of its own for it.
 * Hints and captions alike get their names from ControlName.
 */
#include "ui/bound_key_caption.h"

#include <array>
#include <utility>

#include "combat/player_controls.h"
#include "platform/game_object.h"
#include "platform/i18n/localization.h"
#include "platform/i18n/localized_text.h"
#include "platform/settings/input_bindings.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace rift {
namespace {

// The term is the prefix joined to the name, so a name X under "key." is looked up as "key.X". If
// there is no such term the plain name is shown, so a key needs no translation to be readable.
std::string Named(std::string_view prefix, std::string_view name) {
  if (name == "None") return "—";
  Localization& l10n = Localization::Instance();
  const std::string term = std::string(prefix) + std::string(name);
  return l10n.HasTerm(term) ? std::string(l10n.Translate(term)) : std::string(name);
}

}  // namespace

std::string ControlName(KeyCode key) { return Named("key.", KeyName(key)); }
std::string ControlName(PadButton button) { return Named("pad.", PadButtonName(button)); }

std::vector<std::pair<std::string, std::string>> BoundControlTokens::Values() {
  using namespace ship_action;
  const InputBindings& b = ShipBindings();
  std::string move;
  // Names are run together only if all four are one character long: W, A, S and D give "WASD",
  // while a single longer name puts slashes between all four. The length is taken from KeyName,
  // not from the translated name.
  bool letters = true;
  for (const char* action : {kMoveUp, kMoveLeft, kMoveDown, kMoveRight})
    letters = letters && KeyName(b.Key(action)).size() == 1;
  for (const char* action : {kMoveUp, kMoveLeft, kMoveDown, kMoveRight}) {
    if (!letters && !move.empty()) move += "/";
    move += ControlName(b.Key(action));
  }
  // The separator belongs to the value, so a hint can place the token right after the mouse
  // button's name and an unbound key leaves no stray slash.
  auto beside = [&b](const char* action) {
    const KeyCode key = b.Key(action);
    return key == KeyCode::None ? std::string() : " / " + ControlName(key);
  };
  return {{"MOVE", move},
          {"FIRE_KEY", beside(kFireMain)},
          {"SPECIAL_KEY", beside(kFireSpecial)},
          {"WORMHOLE", ControlName(b.Key(kFireWormhole))},
          {"PAUSE", ControlName(b.Key(kPause))},
          {"PAD_FIRE", ControlName(b.Pad(kFireMain))},
          {"PAD_SPECIAL", ControlName(b.Pad(kFireSpecial))},
          {"PAD_WORMHOLE", ControlName(b.Pad(kFireWormhole))},
          {"PAD_PAUSE", ControlName(b.Pad(kPause))}};
}

void FollowsBindings::Awake() {
  // Comes before the registration, so the widgets are already found when a language change calls
  // Show.
  Attach();
  Handle<FollowsBindings> self(this);
  languageWatch_ = Localization::Instance().onLanguageChanged.Add([self] {
    if (FollowsBindings* f = self.get()) f->Show();
  });
}

void BoundControlTokens::Attach() {
  tokens_ = gameObject()->GetComponent<TextTokens>();
  if (!tokens_) tokens_ = gameObject()->AddComponent<TextTokens>();
}

// Entries 0 to 7 are the keys, 8 to 11 the pad buttons and 12 the pad flag, which Show reads with
// back(), so the flag must stay last. A control added to Values belongs here too, with the array
// size raised, or rebinding it would not refresh the text.
std::array<int, 13> BoundControlTokens::State() const {
  using namespace ship_action;
  const InputBindings& b = ShipBindings();
  std::array<int, 13> state{};
  std::size_t i = 0;
  for (const char* action : {kMoveUp, kMoveLeft, kMoveDown, kMoveRight, kFireMain, kFireSpecial, kFireWormhole, kPause})
    state[i++] = static_cast<int>(b.Key(action));
  for (const char* action : {kFireMain, kFireSpecial, kFireWormhole, kPause}) state[i++] = static_cast<int>(b.Pad(action));
  state[i] = world().input().padInUse() ? 1 : 0;
  return state;
}

void BoundControlTokens::Show() {
  // Stored before the early return below, so Update does not find the same change again every
  // frame.
  shown_ = State();
  if (TextTokens* t = tokens_.get())
    for (const auto& [name, value] : Values()) t->Set(name, value);
  // The words for the device in hand (a text showing some other term, the
  // touch screen's, is left alone).
  LocalizedText* words = gameObject()->GetComponent<LocalizedText>();
  if (!words || padTerm_.empty() || (words->term() != keyboardTerm_ && words->term() != padTerm_)) return;
  words->term(shown_.back() ? padTerm_ : keyboardTerm_);
}

BoundKeyCaption::BoundKeyCaption(std::string action, std::string defaultTerm, bool mouseFires)
    : action_(std::move(action)), defaultTerm_(std::move(defaultTerm)), mouseFires_(mouseFires) {}

// With K bound, a slot the mouse fires reads "Left click · K" if its default term is "Left click",
// and another slot reads just "K".
std::string BoundKeyCaption::Caption(const std::string& action, const std::string& defaultTerm, bool mouseFires) {
  const InputBindings& b = ShipBindings();
  const std::string standing(Localization::Instance().Translate(defaultTerm));
  if (b.KeyIsDefault(action)) return standing;
  const KeyCode key = b.Key(action);
  // Unbound: the mouse slots still fire by their button; the other has no key to name.
  if (key == KeyCode::None) return mouseFires ? standing : std::string();
  const std::string name = ControlName(key);
  return mouseFires ? standing + " · " + name : name;
}

void BoundKeyCaption::Attach() { text_ = gameObject()->GetComponent<Text>(); }

int BoundKeyCaption::State() const {
  // Show tells pad from key only by the kPadState threshold, so key codes have to stay below 1000;
  // a pad button of value 3 is stored as 1003.
  const InputBindings& b = ShipBindings();
  // A pad in hand: the caption names its button instead.
  if (world().input().padInUse()) return kPadState + static_cast<int>(b.Pad(action_));
  return b.KeyIsDefault(action_) ? -1 : static_cast<int>(b.Key(action_));
}

void BoundKeyCaption::Show() {
  shown_ = State();
  Text* t = text_.get();
  if (!t) return;
  if (shown_ >= kPadState) {
    const PadButton pad = ShipBindings().Pad(action_);
    // A slot with no pad button gets an empty caption.
    t->text(pad == kNoPadButton ? std::string() : ControlName(pad));
  } else {
    t->text(Caption(action_, defaultTerm_, mouseFires_));
  }
}

}  // namespace rift
