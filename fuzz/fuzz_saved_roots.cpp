// Fuzzes the saved roots besides the player record (which fuzz_save_records
// covers): the input's first byte picks the root (the mission board, the
// bindings, the settings) and the rest is its stored file. It is read as the
// game reads it and saved again. Problems must be the store's or the
// record's own errors; an unreadable file is moved aside, never lost.
#include <array>
#include <string>

#include "combat/player_controls.h"
#include "frame/date_time.h"
#include "fuzz_support.h"
#include "missions/mission_json.h"
#include "platform/log.h"
#include "platform/save_store.h"
#include "platform/settings/input_bindings.h"
#include "platform/settings/user_settings.h"

namespace {

void Mission(const rift::SaveStore& store) {
  rift::SaveRoot root = store.OpenForReading("Mission");
  if (root.Has("date") && root.Read("date").is_string())
    (void)rift::DateTime::Parse(root.Read("date").get<std::string>());
  rift::SaveRoot out = store.OpenForWriting("Mission");
  for (const char* slot : {"m1", "m2", "m3"}) {
    if (!root.Has(slot)) continue;
    try {
      out.Write(slot, rift::MissionToJson(*rift::MissionFromJson(root.Read(slot))));
    } catch (const rift::MissionFormatError&) {
    }
  }
  store.Commit(out);
}

void Bindings(const rift::SaveStore& store) {
  rift::InputBindings bindings(rift::ShipBindingDefaults(), &store);
  (void)bindings.Conflicts();
  bindings.SetKey(rift::ship_action::kPause, rift::KeyCode::P);
}

void Settings(const rift::SaveStore& store) {
  rift::UserSettings settings(&store);
  for (const char* key : {"windowX", "windowWidth", "volume", "language"}) {
    settings.SetFloat(key, settings.GetFloat(key, 0.f) + 1.f);
    (void)settings.GetString(key, "");
  }
  settings.Save();
}

constexpr std::array<const char*, 3> kRoots{"Bindings", "Mission", "Settings"};  // the seeds' order

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  rift::LogCapture quiet;
  rift::fuzz::ClearScratch();
  const std::size_t which = data[0] % kRoots.size();
  rift::fuzz::WriteScratch(std::string(kRoots[which]) + ".json", data + 1, size - 1);
  const rift::SaveStore store(rift::fuzz::ScratchFolder());
  try {
    if (which == 0) Bindings(store);
    else if (which == 1) Mission(store);
    else Settings(store);
  } catch (const rift::SaveStoreError&) {
  }
  return 0;
}
