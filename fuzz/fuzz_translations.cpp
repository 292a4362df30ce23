// Fuzzes the translation loader: the input is the only translation file of
// a folder. A bad file is reported and left out; nothing may escape.
#include "fuzz_support.h"
#include "platform/i18n/localization.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rift::LogCapture quiet;
  rift::fuzz::WriteScratch("terms.json", data, size);
  rift::Localization::Instance().Load(rift::fuzz::ScratchFolder());
  return 0;
}
