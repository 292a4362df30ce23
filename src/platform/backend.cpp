/*
 * Default frame pacing: sleeps off what is left of the target time by Now(), or returns at once
 * when late.
 */
#include "platform/backend.h"

#include <chrono>
#include <thread>

namespace rift {

void Backend::WaitForNextFrame(double frameStartSeconds, double targetSeconds) {
  double remaining = targetSeconds - (Now() - frameStartSeconds);
  if (remaining > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}

}  // namespace rift
