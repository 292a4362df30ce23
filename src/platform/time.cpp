/*
 * Forwards each read to the current world's TimeState, so switching worlds switches the clock. The
 * seconds are kept as doubles and narrowed to float only on return, which keeps small frame steps
 * from being lost in the running sum.
 */
#include "platform/time.h"

#include "platform/world.h"

namespace rift {
namespace {
TimeState& Now() { return World::Current().time(); }
}  // namespace

float Time::time() { return static_cast<float>(Now().time); }
float Time::unscaledTime() { return static_cast<float>(Now().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(Now().fixedTime); }
float Time::deltaTime() { return Now().inFixedStep ? Now().fixedDeltaTime : Now().deltaTime; }
float Time::unscaledDeltaTime() { return Now().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Now().fixedDeltaTime; }
float Time::timeScale() { return Now().timeScale; }
// A negative scale becomes 0, which pauses instead of running time backwards.
void Time::timeScale(float scale) { Now().timeScale = scale < 0.f ? 0.f : scale; }
long Time::frameCount() { return Now().frameCount; }

}  // namespace rift
