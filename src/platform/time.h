#pragma once
// Game time as the frame loop advances it. All game clocks read scaled time:
// at time scale 0 frame time is 0, no physics step runs and delays stand still.

namespace rift {

struct TimeState {
  static constexpr float kFixedStep = 0.02f;
  static constexpr float kMaxFrameTime = 0.333f;

  double time = 0.0;            // scaled seconds since the world began
  double unscaledTime = 0.0;
  double fixedTime = 0.0;       // scaled time of the latest physics step
  float deltaTime = 0.f;        // scaled time of this frame
  float unscaledDeltaTime = 0.f;
  float timeScale = 1.f;
  float fixedDeltaTime = kFixedStep;
  float maximumDeltaTime = kMaxFrameTime;
  long frameCount = 0;
  bool inFixedStep = false;     // deltaTime reads the fixed step inside FixedUpdate
};

// Read access for game code, through the current world.
class Time {
 public:
  static float time();
  static float unscaledTime();
  static float fixedTime();
  // Inside FixedUpdate and contact callbacks this is the fixed step, as game
  // code written against a physics step expects.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void timeScale(float scale);
  static long frameCount();
};

}  // namespace rift
