#include "ui/bound_key_caption.h"

#include <utility>

#include "combat/player_controls.h"
#include "platform/game_object.h"
#include "platform/i18n/localization.h"
#include "platform/settings/input_bindings.h"
#include "platform/ui/text.h"

namespace rift {


BoundKeyCaption::BoundKeyCaption(std::string action, std::string defaultTerm, bool mouseFires)
    : action_(std::move(action)), defaultTerm_(std::move(defaultTerm)), mouseFires_(mouseFires) {}

std::string BoundKeyCaption::Caption(const std::string& action, const std::string& defaultTerm, bool mouseFires) {
  const InputBindings& b = ShipBindings();
  const std::string standing(Localization::Instance().Translate(defaultTerm));
  if (b.KeyIsDefault(action)) return standing;
  const KeyCode key = b.Key(action);
  // Unbound: the mouse slots still fire by their button; the other has no key to name.
  if (key == KeyCode::None) return mouseFires ? standing : std::string();
  const std::string name(KeyName(key));
  return mouseFires ? standing + " · " + name : name;
}

void BoundKeyCaption::Awake() {
  text_ = gameObject()->GetComponent<Text>();
  Handle<BoundKeyCaption> self(this);
  subscription_ = Localization::Instance().onLanguageChanged.Add([self] {
    if (BoundKeyCaption* c = self.get()) c->Show();
  });
}

int BoundKeyCaption::State() const {
  const InputBindings& b = ShipBindings();
  return b.KeyIsDefault(action_) ? -1 : static_cast<int>(b.Key(action_));
}

void BoundKeyCaption::Update() {
  if (State() != shown_) Show();
}

void BoundKeyCaption::Show() {
  shown_ = State();
  if (Text* t = text_.get()) t->text(Caption(action_, defaultTerm_, mouseFires_));
}

}  // namespace rift
