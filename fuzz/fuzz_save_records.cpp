// Fuzzes the save store's reading and the player record on top of it: the
// input is the stored PlayerData.json. Problems are SaveStoreError or
// RecordFormatError; an unreadable file is moved aside, never lost.
#include "frame/player_data.h"
#include "frame/player_data_json.h"
#include "fuzz_support.h"
#include "platform/log.h"
#include "platform/save_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rift::LogCapture quiet;
  rift::fuzz::ClearScratch();
  rift::fuzz::WriteScratch("PlayerData.json", data, size);
  const rift::SaveStore store(rift::fuzz::ScratchFolder());
  try {
    rift::SaveRoot root = store.OpenForReading("PlayerData");
    rift::PlayerData record;
    if (root.Has("PlayerData")) rift::ReadPlayerData(root.Read("PlayerData"), record);
    // What was read must save again.
    rift::SaveRoot out = store.OpenForWriting("PlayerData");
    out.Write("PlayerData", rift::PlayerDataToJson(record));
    store.Commit(out);
  } catch (const rift::SaveStoreError&) {
  } catch (const rift::RecordFormatError&) {
  }
  return 0;
}
