#pragma once
// The player's bindings: each named action has one keyboard key and one
// gamepad button. The engine knows the actions only by the names and the
// defaults the game hands it. Kept as the save store's root "Bindings" and
// written whenever a binding changes, so a rebinding survives a crash too.
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"
#include "platform/save_store.h"

namespace rift {

// "No pad button bound" (an action the sticks already drive, say).
inline constexpr PadButton kNoPadButton = PadButton::Count;

struct BindingDefault {
  std::string action;
  KeyCode key = KeyCode::None;
  PadButton pad = kNoPadButton;
};

// Names as stored and shown: "W", "Space", "LeftArrow"; "RightTrigger". An
// unknown name reads as None / kNoPadButton.
std::string_view KeyName(KeyCode key);
KeyCode KeyFromName(std::string_view name);
std::string_view PadButtonName(PadButton button);
PadButton PadButtonFromName(std::string_view name);

class InputBindings {
 public:
  // Reads the stored bindings over the defaults. A record that cannot be
  // read gives the defaults (the store keeps the file aside) with one
  // warning; a stored name the game does not know keeps that default.
  InputBindings(std::vector<BindingDefault> defaults, const SaveStore* store = nullptr);

  const std::vector<BindingDefault>& actions() const { return current_; }
  // None / kNoPadButton for an action nobody declared.
  KeyCode Key(std::string_view action) const;
  PadButton Pad(std::string_view action) const;
  // Whether the action still has its default key / button, so the game may
  // keep the companion controls it always had (arrows beside WASD).
  bool KeyIsDefault(std::string_view action) const;
  bool PadIsDefault(std::string_view action) const;

  // Rebinding writes the store at once; false (logged) when that failed.
  bool SetKey(std::string_view action, KeyCode key);
  bool SetPad(std::string_view action, PadButton button);
  bool RestoreDefaults();

  // Actions sharing a key or a pad button with another action, in declared
  // order (both of a pair are listed). Unbound ones never conflict.
  bool HasConflict(std::string_view action) const;
  // Whether some action is bound to the key / button (so a companion control
  // the game keeps beside a default gives way to the player's choice).
  bool IsBound(KeyCode key) const;
  bool IsBound(PadButton button) const;
  std::vector<std::string> Conflicts() const;

  static constexpr const char* kRoot = "Bindings";

  // The bindings of the running program, for the controls and the screens
  // that rebind them; null when none were installed (most tests).
  static InputBindings* Active();
  static void Activate(InputBindings* bindings);

 private:
  int IndexOf(std::string_view action) const;
  void Load();
  bool Save() const;

  std::vector<BindingDefault> defaults_, current_;
  const SaveStore* store_;
};

}  // namespace rift
