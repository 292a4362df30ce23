// Fuzzes the recording reader: the input is a whole recording. Its header,
// frames, checkpoints and end mark are read as a replay reads them, and what
// it holds is walked as the replay walks it (the header dumped, the closing
// summary parsed). Problems must be ReplayErrors or refusals with a reason.
#include <string>

#include "platform/json_read.h"
#include "platform/replay/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto reader = rift::ReplayReader::FromBytes(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!reader) return 0;
  (void)reader->header().dump();
  try {
    rift::ReplayFrame frame;
    while (reader->NextFrame(frame)) {
      for (const rift::InputEvent& e : frame.events) (void)rift::DescribeEvent(e);
      (void)reader->TakeCheckpoint(reader->framesRead());
    }
  } catch (const rift::ReplayError&) {
    return 0;
  }
  if (reader->ended() && !reader->closing().empty()) (void)rift::ParseJson(reader->closing()).dump();
  return 0;
}
