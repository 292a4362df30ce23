// F12 writes the frame into the pictures folder, a new file each time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/screenshot_key.h"
#include "platform/headless/headless_backend.h"
#include "platform/world.h"
#include "support/temp_folder.h"

namespace rift::testing {
namespace {

// Stands in for a device and presses F12 through the world's input, checking that each press
// leaves one more file in a temporary pictures folder. Saving writes a stub, so the test counts
// files and does not look at images.
class Shots final : public Backend {
 public:
  const char* name() const override { return "shots"; }
  void PumpEvents(InputState&) override {}
  void Present(const DrawList&) override {}
  AudioOut& audio() override { return silent_; }
  Vector2 screenSize() const override { return {64.f, 64.f}; }
  bool hasTouchScreen() const override { return false; }
  double Now() const override { return 0.0; }
  bool SaveScreenshot(const std::string& path) override {
    std::ofstream(path) << "png";
    return true;
  }

 private:
  SilentAudio silent_;
};

TEST(ScreenshotKey, F12WritesANewPictureIntoThePicturesFolder) {
  const std::filesystem::path pictures = MakeUniqueTempFolder("riftshot-pictures");
  // Must come before the folder is first asked for; the 1 replaces a value already set.
  setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
  EXPECT_EQ(PicturesFolder(), pictures / "riftshot");
  World world;
  Shots device;
  InputEvent f12;
  f12.type = InputEventType::KeyDown;
  f12.key = KeyCode::F12;
  for (int frame = 0; frame < 3; ++frame) {
    // Rounds 0 and 2 press the key and round 1 does not, so two files are expected. A reused name
    // would overwrite the first and leave one.
    if (frame != 1) world.input().Push(f12);
    world.Frame(1.f / 60.f);
    ScreenshotOnKey(world, device);
    // The release gets a frame of its own, so the next press counts as new, and that frame must
    // take no picture.
    InputEvent up = f12;
    up.type = InputEventType::KeyUp;
    world.input().Push(up);
    world.Frame(1.f / 60.f);
    ScreenshotOnKey(world, device);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures / "riftshot"), {}), 2);
  unsetenv("XDG_PICTURES_DIR");
  world.Shutdown();
  std::filesystem::remove_all(pictures);
}

}  // namespace
}  // namespace rift::testing
