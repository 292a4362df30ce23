#pragma once
// The player's device settings (sound volume, language), kept as the root
// "Settings" of the save store, so they survive restarts and are written the
// same atomic way as the saved records. Without a store they live in memory.
// A store with no settings yet gets them written at the first save, so the
// file is there from the first launch on.
#include <string>
#include <string_view>

#include "platform/save_store.h"

namespace rift {

class UserSettings {
 public:
  // Reads the stored settings; a missing or unreadable root gives defaults
  // (an unreadable file is kept aside by the store and logged).
  explicit UserSettings(const SaveStore* store = nullptr);

  float GetFloat(std::string_view key, float fallback) const;
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, std::string_view fallback) const;
  void SetString(std::string_view key, std::string_view value);

  bool dirty() const { return dirty_; }
  // Commits when something changed; returns false (logged) when it failed.
  bool Save();

  static constexpr const char* kRoot = "Settings";

  // The settings of the running program, for the screens that change them;
  // null when none were installed (most tests).
  static UserSettings* Active();
  static void Activate(UserSettings* settings);

 private:
  const SaveStore* store_;
  SaveRoot root_;
  bool dirty_ = false;
};

}  // namespace rift
