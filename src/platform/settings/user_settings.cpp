/*
 * Keeps settings as keyed values in one in-memory root, filled from the store at construction when
 * there is one. Getters fall back when a value is missing or of the wrong type, setters skip a
 * value that is already stored, and Save commits only a root marked dirty.
 */
#include "platform/settings/user_settings.h"

#include <cmath>
#include <limits>

#include "platform/log.h"

namespace rift {

namespace {
UserSettings* g_active = nullptr;
}

UserSettings* UserSettings::Active() { return g_active; }
void UserSettings::Activate(UserSettings* settings) { g_active = settings; }

UserSettings::UserSettings(const SaveStore* store) : store_(store), root_(kRoot) {
  if (!store_) return;
  if (!store_->Exists(kRoot)) {
    dirty_ = true;
    return;
  }
  try {
    root_ = store_->OpenForReading(kRoot);
  } catch (const std::exception& e) {
    // root_ stays as first constructed and dirty_ stays false, so Save leaves the store alone
    // until a setter changes something.
    Log::Error(e.what());
  }
}

float UserSettings::GetFloat(std::string_view key, float fallback) const {
  if (!root_.Has(key)) return fallback;
  const SaveJson& v = root_.Read(key);
  if (!v.is_number()) return fallback;
  // A stored number beyond float range (an edited file) is no setting.
  const double d = v.get<double>();
  return std::fabs(d) <= std::numeric_limits<float>::max() ? static_cast<float>(d) : fallback;
}

void UserSettings::SetFloat(std::string_view key, float value) {
  if (GetFloat(key, std::numeric_limits<float>::quiet_NaN()) == value) return;  // NaN: not stored
  root_.Write(key, value);
  dirty_ = true;
}

std::string UserSettings::GetString(std::string_view key, std::string_view fallback) const {
  if (!root_.Has(key)) return std::string(fallback);
  const SaveJson& v = root_.Read(key);
  return v.is_string() ? v.get<std::string>() : std::string(fallback);
}

void UserSettings::SetString(std::string_view key, std::string_view value) {
  // The type check comes first because get<std::string> throws on any other JSON type.
  if (root_.Has(key) && root_.Read(key).is_string() && root_.Read(key).get<std::string>() == value) return;
  root_.Write(key, std::string(value));
  dirty_ = true;
}

bool UserSettings::Save() {
  if (!dirty_) return true;
  if (!store_) {
    dirty_ = false;
    return true;
  }
  try {
    store_->Commit(root_);
    dirty_ = false;
    return true;
  } catch (const std::exception& e) {
    // dirty_ stays set, so the next Save tries again.
    Log::Error(e.what());
    return false;
  }
}

}  // namespace rift
