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

// One frame per call, so that whoever owns the loop can drive it: the
// desktop's own loop (RunLoop) or the browser, once per animation frame.
class FrameStepper {
 public:
  // `drawList` (may be null) is presented after every frame. `keepGoing` is
  // asked before each frame; `afterFrame` runs after each (with the frames
  // and seconds so far) and may stop the loop by answering false.
  FrameStepper(World& world, Backend& backend, const LoopSettings& settings, const DrawList* drawList,
               std::function<bool()> keepGoing = nullptr,
               std::function<bool(const LoopResult&)> afterFrame = nullptr);
  // Runs one frame and says whether to go on: false before any frame once a
  // stop condition holds, or after the frame that quit or that `afterFrame`
  // stopped.
  bool Step();
  // While `hold` answers true no frame runs: the last one stays on screen
  // (a recorded run being watched is paused).
  void holdWhile(std::function<bool()> hold) { hold_ = std::move(hold); }
  // Brings the window and the game's full-screen choice into line (each
  // frame does, before its update). A page calls it again right after a
  // frame run inside a touch or click, while the browser still lets the
  // page go full screen.
  void ApplyWindowMode();
  World& world() { return world_; }
  const LoopResult& result() const { return result_; }

 private:
  World& world_;
  Backend& backend_;
  LoopSettings settings_;
  const DrawList* drawList_;
  std::function<bool()> keepGoing_;
  std::function<bool(const LoopResult&)> afterFrame_;
  std::function<bool()> hold_;
  LoopResult result_;
  double last_;
  bool windowFull_;
  bool stopped_ = false;
};

// Steps until a stop condition (see FrameStepper).
LoopResult RunLoop(World& world, Backend& backend, const LoopSettings& settings, const DrawList* drawList,
                   const std::function<bool()>& keepGoing = nullptr,
                   const std::function<bool(const LoopResult&)>& afterFrame = nullptr);

}  // namespace rift
