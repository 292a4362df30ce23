// The window module's one export: the program finds it by name after
// loading the module, and owns the back-end it returns.
#include "platform/sdl/sdl_backend.h"

extern "C" rift::WindowBackend* riftshot_open_window(const rift::WindowOptions& options, std::string& error,
                                                     bool* noVideo) {
  return rift::SdlBackend::Create(options, error, noVideo).release();
}
