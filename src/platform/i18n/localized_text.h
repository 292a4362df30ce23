#pragma once
// Makes a Text widget show the translation of a term in the current
// language, with its {NAME} tokens filled from a TextTokens component on the
// same object or one of its children. It follows language changes.
#include <string>

#include "platform/event.h"
#include "platform/i18n/localization.h"
#include "platform/object.h"
#include "platform/ui/text.h"

namespace rift {

class LocalizedText : public Component {
 public:
  LocalizedText() = default;
  explicit LocalizedText(std::string term) : term_(std::move(term)) {}

  const std::string& term() const { return term_; }
  void term(std::string t);
  // Re-reads the translation and the tokens into the text.
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void OnDestroy() override { subscription_.UnRegister(); }

 private:
  std::string term_;
  std::string filled_;  // the last text with its tokens filled, kept for its storage
  Handle<Text> text_;
  EventToken subscription_;
};

// Token values for the localised text on this object or above it.
class TextTokens : public Component {
 public:
  // Sets one token and refreshes the text when the value changed.
  void Set(std::string_view name, std::string_view value);
  const std::string* Get(std::string_view name) const;
  const TokenValues& values() const { return values_; }

 private:
  TokenValues values_;
};

}  // namespace rift
