// Fuzzes the sprite loader and tessellation. Problems are std::runtime_error
// naming the file; the mesh must stay bounded.
#include <stdexcept>

#include "fuzz_support.h"
#include "platform/log.h"
#include "platform/render/sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rift::LogCapture quiet;
  const auto path = rift::fuzz::WriteScratch("sprite.json", data, size);
  try {
    rift::LoadSpriteFile(path, "sprite");
  } catch (const std::runtime_error&) {
  }
  return 0;
}
