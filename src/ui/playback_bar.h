#pragma once
// The controls shown over a recorded run being watched: pause or play,
// 1x/2x/4x, restart and back, with a line saying a recording plays. The run
// itself hears only its recorded input, so the bar does not take presses
// through the UI: the player of the recording finds which control a press
// of the viewer's landed on (Hit), and keys do the same (KeyOf).
#include <array>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/object.h"

namespace rift {

class Canvas;
class Image;
class LocalizedText;
class Text;
class TextTokens;
class World;

enum class PlaybackControl { None, PauseOrPlay, Speed, Restart, Back };

class PlaybackBar : public Component {
 public:
  // The control under a press at `pixel` (window pixels, origin bottom
  // left) of a window `screen` pixels wide and high.
  PlaybackControl Hit(Vector2 pixel, Vector2 screen) const;
  // The control a key or pad button stands for: Space or P, the number
  // keys 1, 2 and 4 (as Speed), R, Escape or Backspace.
  static PlaybackControl KeyOf(const InputEvent& e);
  void ShowState(bool paused, int speed);
  // Sizes the bar for the one watching: `pixelsPerPoint` of the recorded
  // window make a point of the viewer's screen, and the strip stands
  // `liftPixels` (recorded) above the bottom edge, clear of the viewer's
  // safe-area inset. Each control is a thumb's size on that screen.
  void FitToViewer(float pixelsPerPoint, float liftPixels);

  Handle<Canvas> canvas;
  Handle<Image> strip;
  Handle<Text> caption;
  std::array<Handle<Image>, 4> controls;  // pause/play, speed, restart, back
  Handle<LocalizedText> pauseLabel;
  Handle<TextTokens> speedLabel;

 private:
  Vector2 fitted_;  // the screen, pixels per point and lift last fitted to
  float fittedPerPoint_ = 0.f, fittedLift_ = -1.f;
};

PlaybackBar* AddPlaybackBar(World& world);

}  // namespace rift
