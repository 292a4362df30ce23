#pragma once
// A picture of the screen the game asks for (the game-over screen's "share
// picture"): the program takes it after the frame, since only it knows the
// back-end and where pictures go.
namespace rift {

class ScreenPicture {
 public:
  static void Ask();
  // Whether a picture was asked for since the last call.
  static bool TakeAsked();
};

}  // namespace rift
