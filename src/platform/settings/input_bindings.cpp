/*
 * Holds which key and pad button each action answers to, starting from the defaults and overlaid
 * with the saved choices. The constructor calls Load, and a setter that changes something updates
 * current_ and then calls Save, which writes all the bindings. defaults_ and current_ keep the
 * same length and order, so an index from IndexOf serves for both. Keys and buttons are saved by
 * name, and the two name tables are used in both directions.
 */
#include "platform/settings/input_bindings.h"

#include <array>
#include <exception>
#include <string>

#include "platform/log.h"

namespace rift {

namespace {

// Not owned: an object passed to Activate must outlive its use through Active, or be replaced
// first.
InputBindings* g_active = nullptr;

// In KeyCode order, so a key's name is one index away.
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kKeyNames = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Space", "Return", "Escape", "Backspace", "Tab", "Delete", "Home", "End",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "BackQuote", "Minus", "Equals", "Comma", "Period", "Slash",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

// One slot more than there are buttons: the last name, None, also answers for values out of range.
// These spellings are what Save writes, so changing one makes a name already saved unknown to
// Load.
constexpr std::array<std::string_view, static_cast<std::size_t>(PadButton::Count) + 1> kPadNames = {
    "A", "B", "X", "Y", "Back", "Start", "LeftShoulder", "RightShoulder", "LeftStick", "RightStick",
    "DPadUp", "DPadDown", "DPadLeft", "DPadRight", "LeftTrigger", "RightTrigger", "None"};

}  // namespace

std::string_view KeyName(KeyCode key) {
  const auto i = static_cast<std::size_t>(key);
  return i < kKeyNames.size() ? kKeyNames[i] : kKeyNames[0];
}

// None comes back both for the name "None" and for an unknown name, so a caller that cares has to
// look at the name as well.
KeyCode KeyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kKeyNames.size(); ++i)
    if (kKeyNames[i] == name) return static_cast<KeyCode>(i);
  return KeyCode::None;
}

std::string_view PadButtonName(PadButton button) {
  const auto i = static_cast<std::size_t>(button);
  return i < kPadNames.size() ? kPadNames[i] : kPadNames.back();
}

PadButton PadButtonFromName(std::string_view name) {
  for (std::size_t i = 0; i < kPadNames.size(); ++i)
    if (kPadNames[i] == name) return static_cast<PadButton>(i);
  return kNoPadButton;
}

InputBindings* InputBindings::Active() { return g_active; }
void InputBindings::Activate(InputBindings* bindings) { g_active = bindings; }

// Copying defaults_ into current_ needs defaults_ to be declared first in the class, since members
// are initialised in declaration order. With a null store the bindings live in memory only.
InputBindings::InputBindings(std::vector<BindingDefault> defaults, const SaveStore* store)
    : defaults_(std::move(defaults)), current_(defaults_), store_(store) {
  Load();
}

int InputBindings::IndexOf(std::string_view action) const {
  for (std::size_t i = 0; i < current_.size(); ++i)
    if (current_[i].action == action) return static_cast<int>(i);
  return -1;
}

KeyCode InputBindings::Key(std::string_view action) const {
  const int i = IndexOf(action);
  return i < 0 ? KeyCode::None : current_[i].key;
}

PadButton InputBindings::Pad(std::string_view action) const {
  const int i = IndexOf(action);
  return i < 0 ? kNoPadButton : current_[i].pad;
}

bool InputBindings::KeyIsDefault(std::string_view action) const {
  const int i = IndexOf(action);
  return i >= 0 && current_[i].key == defaults_[i].key;
}

bool InputBindings::PadIsDefault(std::string_view action) const {
  const int i = IndexOf(action);
  return i >= 0 && current_[i].pad == defaults_[i].pad;
}

bool InputBindings::SetKey(std::string_view action, KeyCode key) {
  const int i = IndexOf(action);
  // An unknown action gives false; setting the key it already has gives true without a write.
  if (i < 0 || current_[i].key == key) return i >= 0;
  // Changed before saving, so the new key is in use even when Save returns false.
  current_[i].key = key;
  return Save();
}

bool InputBindings::SetPad(std::string_view action, PadButton button) {
  const int i = IndexOf(action);
  if (i < 0 || current_[i].pad == button) return i >= 0;
  current_[i].pad = button;
  return Save();
}

bool InputBindings::RestoreDefaults() {
  current_ = defaults_;
  return Save();
}

bool InputBindings::HasConflict(std::string_view action) const {
  const int i = IndexOf(action);
  if (i < 0) return false;
  const BindingDefault& a = current_[i];
  for (std::size_t j = 0; j < current_.size(); ++j) {
    if (static_cast<int>(j) == i) continue;
    // Keys and buttons are compared separately, and unbound ones do not clash: two actions on
    // Space conflict even if their pad buttons differ, while two actions without a key do not
    // conflict through it.
    if (a.key != KeyCode::None && current_[j].key == a.key) return true;
    if (a.pad != kNoPadButton && current_[j].pad == a.pad) return true;
  }
  return false;
}

bool InputBindings::IsBound(KeyCode key) const {
  if (key == KeyCode::None) return false;
  for (const BindingDefault& b : current_)
    if (b.key == key) return true;
  return false;
}

bool InputBindings::IsBound(PadButton button) const {
  if (button == kNoPadButton) return false;
  for (const BindingDefault& b : current_)
    if (b.pad == button) return true;
  return false;
}

std::vector<std::string> InputBindings::Conflicts() const {
  std::vector<std::string> out;
  for (const BindingDefault& b : current_)
    if (HasConflict(b.action)) out.push_back(b.action);
  return out;
}

void InputBindings::Load() {
  if (!store_ || !store_->Exists(kRoot)) return;
  SaveRoot root(kRoot);
  try {
    root = store_->OpenForReading(kRoot);
  } catch (const std::exception& e) {
    Log::Warning(std::string("The key and button bindings could not be read, so the defaults are in use: ") + e.what());
    return;
  }
  for (BindingDefault& b : current_) {
    // An action absent from the save keeps its default binding.
    if (!root.Has(b.action)) continue;
    const SaveJson& v = root.Read(b.action);
    if (!v.is_object()) continue;
    // A name this build does not know keeps the default rather than
    // leaving the action with nothing.
    if (auto k = v.find("key"); k != v.end() && k->is_string()) {
      const std::string name = k->get<std::string>();
      const KeyCode key = KeyFromName(name);
      // The second test tells a cleared key from an unknown name: "Space" binds Space, "None"
      // unbinds the key, and "Foo" leaves the default.
      if (key != KeyCode::None || name == "None") b.key = key;
    }
    if (auto p = v.find("pad"); p != v.end() && p->is_string()) {
      const std::string name = p->get<std::string>();
      const PadButton pad = PadButtonFromName(name);
      if (pad != kNoPadButton || name == "None") b.pad = pad;
    }
  }
}

bool InputBindings::Save() const {
  if (!store_) return true;
  SaveRoot root(kRoot);
  // Actions still on their defaults are written too, so once saved, a binding wins over a default
  // that is changed later.
  for (const BindingDefault& b : current_)
    root.Write(b.action, SaveJson{{"key", std::string(KeyName(b.key))}, {"pad", std::string(PadButtonName(b.pad))}});
  try {
    store_->Commit(root);
    return true;
  } catch (const std::exception& e) {
    Log::Error(e.what());
    return false;
  }
}

}  // namespace rift
