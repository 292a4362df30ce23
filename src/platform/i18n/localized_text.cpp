/*
 * Writes a term's translation into the Text on the same object. Language changes arrive through
 * the subscription made in Awake, other changes through term() and TextTokens::Set, and all of
 * them end in Refresh, which reads everything again.
 */
#include "platform/i18n/localized_text.h"

#include "platform/game_object.h"

namespace rift {

void LocalizedText::Awake() {
  text_ = gameObject()->GetComponent<Text>();
  // The callback holds a handle and checks it, rather than trusting a raw pointer to this
  // component.
  Handle<LocalizedText> self(this);
  subscription_ = Localization::Instance().onLanguageChanged.Add([self] {
    if (LocalizedText* t = self.get()) t->Refresh();
  });
}

void LocalizedText::term(std::string t) {
  if (t == term_) return;
  term_ = std::move(t);
  Refresh();
}

void LocalizedText::Refresh() {
  Text* text = text_.get();
  // The Text may have been added after Awake, or Refresh called before it, so look again.
  if (!text) {
    text_ = gameObject()->GetComponent<Text>();
    text = text_.get();
  }
  if (!text) return;
  std::string_view translated = Localization::Instance().Translate(term_);
  // Passing true also finds tokens on inactive children. The first component found supplies all
  // the values, this object's own before a child's.
  const TextTokens* tokens = gameObject()->GetComponentInChildren<TextTokens>(true);
  if (!tokens) return text->text(translated);
  FillTokensInto(filled_, translated, tokens->values());
  text->text(filled_);
}

void TextTokens::Set(std::string_view name, std::string_view value) {
  for (auto& [n, v] : values_)
    if (n == name) {
      // An unchanged value costs no refresh, so callers may set it every frame.
      if (v == value) return;
      v.assign(value.data(), value.size());
      if (auto* owner = gameObject()->GetComponentInParent<LocalizedText>()) owner->Refresh();
      return;
    }
  values_.emplace_back(std::string(name), std::string(value));
  if (auto* owner = gameObject()->GetComponentInParent<LocalizedText>()) owner->Refresh();
}

const std::string* TextTokens::Get(std::string_view name) const {
  for (const auto& [n, v] : values_)
    if (n == name) return &v;
  return nullptr;
}

}  // namespace rift
