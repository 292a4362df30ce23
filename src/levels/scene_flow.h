#pragma once
// The two scenes of a run and the step from the home scene into play.
namespace rift {

inline constexpr const char* kMenuScene = "menu";
inline constexpr const char* kPlayScene = "endlessGame";

// What the home screen's start does: asks for the play scene, then starts
// the run while the home scene is still loaded.
void StartEndlessGame();

}  // namespace rift
