#pragma once
// F12 on a desktop, or the game-over screen's share picture button, writes
// the frame on screen as a PNG into the pictures folder:
// $XDG_PICTURES_DIR/riftshot, else ~/Pictures/riftshot (the data folder's
// "pictures" when there is no home folder). In a page the picture is a
// download.
#include <filesystem>

namespace rift {

class Backend;
class World;

std::filesystem::path PicturesFolder();
// After a frame: when F12 went down in it, writes the frame just presented.
void ScreenshotOnKey(World& world, Backend& backend);
// After a frame: when the game asked for a picture (ScreenPicture), writes
// the frame just presented; in a page it is offered as a download instead.
void ScreenshotOnRequest(Backend& backend);

}  // namespace rift
