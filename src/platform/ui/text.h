#pragma once
// A text label: UTF-8 text laid out by the back-end's font (Latin, Chinese,
// Japanese and Korean glyphs) inside the widget's rectangle.
#include <string>
#include <string_view>

#include "platform/ui/graphic.h"

namespace rift {

class Text : public Graphic {
 public:
  Text() { raycastTarget(false); }

  const std::string& text() const { return text_; }
  void text(std::string_view t) { text_.assign(t.data(), t.size()); }
  float fontSize() const { return fontSize_; }
  void fontSize(float s) { fontSize_ = s; }
  TextAlign alignment() const { return align_; }
  void alignment(TextAlign a) { align_ = a; }
  TextVAlign verticalAlignment() const { return valign_; }
  void verticalAlignment(TextVAlign v) { valign_ = v; }
  bool wrap() const { return wrap_; }
  void wrap(bool on) { wrap_ = on; }
  // A soft drop shadow behind the glyphs, for text over busy backgrounds.
  void shadow(Color c, Vector2 offset = {2.f, -2.f}) { shadow_ = c; shadowOffset_ = offset; }
  // Set by input fields while editing.
  void caret(bool on) { caret_ = on; }

  void PaintUi(Painter& painter, const RectTransform& node) override;

  // The player's UI text size (1, 1.25, 1.5): every label grows by it and
  // shrinks back toward its own size where its box has no room.
  static float scale();
  static void scale(float factor);

 private:
  std::string text_;
  float fontSize_ = 28.f;
  TextAlign align_ = TextAlign::Left;
  TextVAlign valign_ = TextVAlign::Middle;
  bool wrap_ = true;
  bool caret_ = false;
  Color shadow_ = Color::clear();
  Vector2 shadowOffset_;
};

}  // namespace rift
