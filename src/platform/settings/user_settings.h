#pragma once
// The player's device settings (sound volume, language), kept as the root
// "Settings" of the save store, so they survive restarts and are written the
// same atomic way as the saved records. Without a store they live in memory.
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

 private:
  const SaveStore* store_;
  SaveRoot root_;
  bool dirty_ = false;
};

}  // namespace rift
