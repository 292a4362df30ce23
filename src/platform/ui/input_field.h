#pragma once
// A one-line text field. A press focuses it; typed text (UTF-8, from the
// back-end's text input, so input methods work) goes in at the end,
// Backspace removes the last character, Return submits and ends the edit,
// Escape or a press elsewhere ends it.
#include <string>

#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace rift {

class InputField : public Selectable {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

  const std::string& text() const { return text_; }
  // Replaces the text (filtered and limited like typing); notifies on change.
  void text(std::string_view t);
  void SetTextWithoutNotify(std::string_view t);

  Text* textComponent() const { return text_view_.get(); }
  void textComponent(Text* t) { text_view_ = t; }
  Text* placeholder() const { return placeholder_.get(); }
  void placeholder(Text* t) { placeholder_ = t; }

  // Characters (code points) allowed; 0 is no limit.
  int characterLimit() const { return limit_; }
  void characterLimit(int n) { limit_ = n < 0 ? 0 : n; }
  ContentType contentType() const { return type_; }
  void contentType(ContentType t) { type_ = t; }

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onSubmit;
  Event<const std::string&> onEndEdit;

  bool IsSelectable() const override { return interactable(); }
  // Enter on the focused field starts editing it.
  void OnSubmit() override { ActivateInputField(); }
  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected(const std::vector<InputEvent>& events) override;
  void OnLayout(const RectTransform& node) override;

 private:
  // Appends what may be typed at the end; returns whether anything was added.
  bool Append(std::string_view typed);
  bool Accepts(std::uint32_t codePoint, std::size_t atCodePoint) const;
  void Changed();

  std::string text_;
  Handle<Text> text_view_, placeholder_;
  int limit_ = 0;
  ContentType type_ = ContentType::Standard;
  bool focused_ = false;
  double caretStart_ = 0.0;
};

namespace utf8 {
// Number of code points in valid UTF-8 (invalid bytes count one each).
std::size_t Length(std::string_view s);
// Byte length of the last code point, 0 for an empty string.
std::size_t LastCharBytes(std::string_view s);
// Decodes the code point at `i` and advances `i`; invalid bytes give U+FFFD.
std::uint32_t Next(std::string_view s, std::size_t& i);
}  // namespace utf8

}  // namespace rift
