#pragma once
// The screen tour (--tour DIR): every screen of the game, in each of its
// four languages, at a desktop size (1280x720) and a phone's, upright
// (390x844) and sideways (844x390),
// written as DIR/<screen>_<language>_<width>x<height>.png. It is how anyone
// checks the whole look of the game in one command.
//
// Each screen is a named step that brings the running game to it (loads a
// scene, opens a panel, plays a few seconds); a new screen is one more line
// in TourScreens().
#include <functional>
#include <string>
#include <vector>

namespace rift {

class World;

// What a step may do to reach its screen.
class TourStage {
 public:
  virtual ~TourStage() = default;
  virtual World& world() = 0;
  // Runs frames of 1/60 s.
  virtual void Frames(int n) = 0;
  // The home scene, with the privacy terms accepted (or not), any run ended.
  void Home(bool consented = true);
  // A run in play, `seconds` after its start.
  void Fight(float seconds = 6.f);
};

struct TourScreen {
  std::string name;
  // Brings the game to the screen; false when this build has no such screen
  // (it is skipped).
  std::function<bool(TourStage&)> show;
};

// The screens in the order they are shot.
const std::vector<TourScreen>& TourScreens();

}  // namespace rift
