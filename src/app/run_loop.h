#pragma once
// Drives a world frame by frame on a back-end until a stop condition.
#include <functional>
#include <optional>

namespace rift {

class World;
class Backend;
class DrawList;

struct LoopSettings {
  std::optional<long> frames;      // stop after this many frames
  std::optional<double> seconds;   // stop after this much unscaled frame time
  // Frame pacing: real time (measured frame time), or fixed 1/60 s frames at
  // `speed` times real time (0: as fast as possible, for tests and bots).
  bool realTime = false;
  double speed = 1.0;
};

struct LoopResult {
  long frames = 0;
  double seconds = 0.0;
  bool quitRequested = false;
};

// `drawList` (may be null) is presented after every frame. `keepGoing` is
// asked before each frame; `afterFrame` runs after each (with the frames and
// seconds so far) and may stop the loop by answering false.
LoopResult RunLoop(World& world, Backend& backend, const LoopSettings& settings, const DrawList* drawList,
                   const std::function<bool()>& keepGoing = nullptr,
                   const std::function<bool(const LoopResult&)>& afterFrame = nullptr);

}  // namespace rift
