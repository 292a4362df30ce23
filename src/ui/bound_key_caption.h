#pragma once
// The control named over a fire button on the desktop HUD. While the slot's
// action keeps its default key it shows the default control's translated
// name ("Left click", "Space"); once the player binds another key it names
// that key, after the mouse button for the slots the mouse fires too
// ("Left click · K"). While a gamepad is in use it names the slot's bound
// pad button ("Right trigger"). Bindings can change in the settings while a run is
// paused, so the caption looks again every frame (two numbers compared).
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/input.h"
#include "platform/object.h"

namespace rift {

class Text;
class TextTokens;

// The names a player reads for a key or a pad button, in the current
// language ("Space", "空格"; "Right trigger", "右扳机"); "—" for none.
std::string ControlName(KeyCode key);
std::string ControlName(PadButton button);

// What the hints that name controls share: they show when enabled and when
// the language changes, and again as soon as the bindings they read change
// (bindings can change in the settings while a run is paused, so they look
// every frame, comparing a few numbers).
class FollowsBindings : public Component {
 protected:
  std::uint8_t FrameHooks() const override { return kUpdate; }
  void Awake() override;
  void OnEnable() override { Show(); }
  void Update() override {
    if (Changed()) Show();
  }
  void OnDestroy() override { languageWatch_.UnRegister(); }
  // Finds the widgets it writes (from Awake).
  virtual void Attach() {}
  virtual bool Changed() const = 0;
  virtual void Show() = 0;

 private:
  EventToken languageWatch_;
};

// Fills the tokens of a hint that names the ship's controls with the keys
// the player bound, and follows a rebinding at once:
//   {MOVE}      the four move keys ("WASD", or "I/J/K/L" once rebound)
//   {WORMHOLE}  the wormhole key, {PAUSE} the pause key
//   {FIRE_KEY}, {SPECIAL_KEY}  " / K" when a key fires that slot beside
//               its mouse button, else nothing
//   {PAD_FIRE}, {PAD_SPECIAL}, {PAD_WORMHOLE}, {PAD_PAUSE}  the pad buttons
// Given a keyboard term and a pad term, it also switches the text between
// them as a gamepad comes into use or is put down.
class BoundControlTokens : public FollowsBindings {
 public:
  BoundControlTokens() = default;
  BoundControlTokens(std::string keyboardTerm, std::string padTerm)
      : keyboardTerm_(std::move(keyboardTerm)), padTerm_(std::move(padTerm)) {}
  // The token values for the bindings in force now (tests).
  static std::vector<std::pair<std::string, std::string>> Values();

 protected:
  void Attach() override;
  bool Changed() const override { return State() != shown_; }
  void Show() override;

 private:
  // The bound keys and buttons and whether a pad is in use, compared every
  // frame (nothing allocated).
  std::array<int, 13> State() const;
  std::array<int, 13> shown_{};
  std::string keyboardTerm_, padTerm_;
  Handle<TextTokens> tokens_;
};

class BoundKeyCaption : public FollowsBindings {
 public:
  // `defaultTerm`: the translated name of the default control. `mouseFires`:
  // the slot fires by mouse button whatever key is bound.
  BoundKeyCaption(std::string action, std::string defaultTerm, bool mouseFires);
  // What the caption shows now (tests).
  static std::string Caption(const std::string& action, const std::string& defaultTerm, bool mouseFires);

 protected:
  void Attach() override;
  bool Changed() const override { return State() != shown_; }
  void Show() override;

 private:
  // -1 while the action keeps its default key, else the bound key's code;
  // with a pad in use, kPadState plus the bound pad button.
  int State() const;
  static constexpr int kPadState = 1000;

  std::string action_, defaultTerm_;
  bool mouseFires_;
  int shown_ = -1;
  Handle<Text> text_;
};

}  // namespace rift
