#pragma once
// The two scenes of a run and the step from the home scene into play.
#include <functional>

namespace rift {

inline constexpr const char* kMenuScene = "menu";
inline constexpr const char* kPlayScene = "endlessGame";

// What the home screen's start does: asks for the play scene, then starts
// the run while the home scene is still loaded.
void StartEndlessGame();

// Runs first in every StartEndlessGame: the program begins a run's
// recording from here. Empty by default.
void OnRunRequested(std::function<void()> hook);

}  // namespace rift
