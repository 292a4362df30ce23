/*
 * Reads a steady clock as seconds, so time never runs backwards.
 */
#include "platform/headless/headless_backend.h"

#include <chrono>

namespace rift {

double HeadlessBackend::Now() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace rift
