/*
 * Decodes UTF-8, edits a line of text at its end and tells listeners about changes. Text set from
 * code and typed input both pass through Append, which filters code points by content type and
 * stops at the limit. Activation asks the UI system to select the field; OnSelect sets the focus
 * flag that OnUpdateSelected needs before it takes events. The layout pass copies the text into
 * the visible label, so edits don't touch the label directly.
 */
#include "platform/ui/input_field.h"

#include <cmath>

#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/world.h"

namespace rift {

namespace utf8 {
std::uint32_t Next(std::string_view s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
  // A bad lead byte, or a sequence cut off by the end of the string, uses up one byte only, so the
  // caller's loop still advances. The caller must pass i below the size.
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // Masks the length bits off the lead byte: 0x1F, 0x0F or 0x07 for one, two or three more bytes.
  // E4 BD A0 starts at 4, becomes 0x13D, then 0x4F60.
  std::uint32_t cp = extra == 0 ? b0 : b0 & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char b = byte(i + static_cast<std::size_t>(k));
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

std::size_t Length(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++n) Next(s, i);
  return n;
}

std::size_t LastCharBytes(std::string_view s) {
  if (s.empty()) return 0;
  std::size_t i = s.size() - 1;
  // Step back over continuation bytes (at most three).
  while (i > 0 && s.size() - i < 4 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return s.size() - i;
}
}  // namespace utf8

bool InputField::Accepts(std::uint32_t cp, std::size_t at) const {
  if (cp < 0x20 || cp == 0x7F || cp == 0xFFFD) return false;  // control characters, broken bytes
  auto digit = cp >= '0' && cp <= '9';
  switch (type_) {
    case ContentType::Standard: return true;
    case ContentType::IntegerNumber: return digit || (cp == '-' && at == 0);
    case ContentType::DecimalNumber:
      // The dot test sees the text as Append grows it, so pasting 1.2.3 gives 1.23.
      return digit || (cp == '-' && at == 0) || (cp == '.' && text_.find('.') == std::string::npos);
    case ContentType::Alphanumeric: return digit || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
  }
  return false;
}

bool InputField::Append(std::string_view typed) {
  std::size_t count = utf8::Length(text_);
  bool added = false;
  for (std::size_t i = 0; i < typed.size();) {
    std::size_t start = i;
    std::uint32_t cp = utf8::Next(typed, i);
    // Existing text counts too; a limit lowered below it blocks more typing but cuts nothing.
    if (limit_ > 0 && count >= static_cast<std::size_t>(limit_)) break;
    if (!Accepts(cp, count)) continue;
    text_.append(typed.substr(start, i - start));
    ++count;
    added = true;
  }
  return added;
}

void InputField::Changed() { onValueChanged.Raise(text_); }

void InputField::SetTextWithoutNotify(std::string_view t) {
  text_.clear();
  Append(t);
}

void InputField::text(std::string_view t) {
  std::string before = text_;
  SetTextWithoutNotify(t);
  // Compares the filtered result: setting 12a on an integer field that holds 12 raises nothing.
  if (text_ != before) Changed();
}

void InputField::ActivateInputField() {
  if (UiSystem* ui = UiSystem::Of(world())) ui->Select(this);
}

void InputField::DeactivateInputField() {
  if (UiSystem* ui = UiSystem::Of(world()); ui && ui->selected() == this) ui->Select(nullptr);
}

void InputField::OnSelect() {
  focused_ = true;
  caretStart_ = world().time().unscaledTime;
}

void InputField::OnDeselect() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Raise(text_);
}

void InputField::OnUpdateSelected(const std::vector<InputEvent>& events) {
  if (!focused_ || !Usable()) return;
  for (const InputEvent& e : events) {
    if (e.type == InputEventType::TextInput) {
      if (Append(e.text)) {
        caretStart_ = world().time().unscaledTime;
        Changed();
      }
    } else if (e.type == InputEventType::KeyDown) {
      if (e.key == KeyCode::Backspace && !text_.empty()) {
        text_.erase(text_.size() - utf8::LastCharBytes(text_));
        caretStart_ = world().time().unscaledTime;
        Changed();
      } else if (e.key == KeyCode::Return) {
        // Raised before the field gives up its focus; events left in the batch are then dropped.
        onSubmit.Raise(text_);
        DeactivateInputField();
        return;
      } else if (e.key == KeyCode::Escape) {
        DeactivateInputField();
        return;
      }
    }
  }
}

void InputField::OnLayout(const RectTransform& node) {
  Selectable::OnLayout(node);
  if (Text* t = text_view_.get()) {
    t->text(text_);
    // The caret blinks twice a second and stays on right after typing.
    double since = world().time().unscaledTime - caretStart_;
    // Shown for the first half of each second: 1.3 s after an edit leaves 0.3, so it shows; 1.7
    // leaves 0.7, so it hides.
    t->caret(focused_ && std::fmod(since, 1.0) < 0.5);
  }
  if (Text* p = placeholder_.get()) p->enabled(text_.empty() && !focused_);
}

}  // namespace rift
