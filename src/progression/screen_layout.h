#pragma once
// Lays a between-runs panel out for the screen it is on: a wide card on
// desktops and landscape phones, a narrower, taller one on portrait phones,
// so the text stays readable on a 390-pixel-wide screen. The canvas follows
// the width in portrait and a blend of width and height otherwise. A
// PhoneFlow among the panel's objects then spreads it over the height. On a
// phone held sideways the canvas follows the height alone, so the panel's
// own short, wide arrangement (see sidewaysPhone()) fills the safe height.
#include <functional>

#include "platform/component.h"
#include "platform/ui/graphic.h"

namespace rift {

class Canvas;

class ScreenLayout : public Component {
 public:
  // `arrange(portrait)` places the panel's widgets; it runs on the first
  // frame and again whenever the screen turns.
  // A panel with a layout of its own for a phone held sideways says so;
  // others keep the wide window's canvas there.
  ScreenLayout(Canvas* canvas, std::function<void(bool portrait)> arrange, bool hasSidewaysPhoneLayout = false)
      : canvas_(canvas), arrange_(std::move(arrange)), hasSidewaysPhoneLayout_(hasSidewaysPhoneLayout) {}

  // Canvas units across a portrait screen.
  static constexpr float kPortraitWidth = 700.f;
  // Canvas units up a phone held sideways: a panel for one stays within
  // about 800 of them, so it clears a home bar's inset with room to spare.
  static constexpr float kSidewaysPhoneHeight = 920.f;

  bool portrait() const { return portrait_; }
  // Replaces the arrangement (one that reads this layout is given after it
  // exists) and applies it at once.
  void arrange(std::function<void(bool portrait)> arrange) {
    arrange_ = std::move(arrange);
    arranged_ = false;
    Apply();
  }
  // A wide window no taller than a phone held sideways, for a panel with a
  // layout of its own there; `arrange` reads it to lay the panel out short
  // and wide.
  bool sidewaysPhone() const { return sidewaysPhone_; }

 protected:
  void Awake() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();
  Canvas* canvas_;
  std::function<void(bool)> arrange_;
  bool portrait_ = false;
  bool hasSidewaysPhoneLayout_ = false;
  bool sidewaysPhone_ = false;
  bool arranged_ = false;
};

// A diamond, drawn as the "◆" glyph in the diamond colour.
class Text;
class Transform;
Text* CreateDiamondGlyph(Transform* parent, const char* name, float size);
// The colour of diamond counts and of what a press gains.
inline constexpr Color kDiamondColour{0.7f, 0.93f, 1.f, 1.f};
inline constexpr Color kGoldColour{1.f, 0.88f, 0.4f, 1.f};
inline constexpr Color kGainColour{0.55f, 1.f, 0.6f, 1.f};
inline constexpr Color kRefusalColour{1.f, 0.55f, 0.5f, 1.f};

}  // namespace rift
