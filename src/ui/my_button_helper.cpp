/*
 * Walks the object tree depth first and copies each button's label to its object's name.
 */
#include "ui/my_button_helper.h"

#include "platform/game_object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace rift {
namespace {

// The first Text in depth-first order wins; a Text on `t` itself is not considered.
Text* LabelBelow(Transform* t) {
  for (Transform* child : t->children()) {
    if (auto* text = child->gameObject()->GetComponent<Text>()) return text;
    if (Text* deeper = LabelBelow(child)) return deeper;
  }
  return nullptr;
}

void RenameBelow(Transform* t) {
  for (Transform* child : t->children()) {
    GameObject* go = child->gameObject();
    if (go->GetComponent<Button>())
      if (Text* label = LabelBelow(child); label && !label->text().empty()) go->name(label->text());
    // Goes on below a button too.
    RenameBelow(child);
  }
}

}  // namespace

void MyButtonHelper::Rename() { RenameBelow(transform()); }

}  // namespace rift
