#pragma once
// F12 on a desktop writes the frame on screen as a PNG into the pictures
// folder: $XDG_PICTURES_DIR/riftshot, else ~/Pictures/riftshot (the data
// folder's "pictures" when there is no home folder).
#include <filesystem>

namespace rift {

class Backend;
class World;

std::filesystem::path PicturesFolder();
// After a frame: when F12 went down in it, writes the frame just presented.
void ScreenshotOnKey(World& world, Backend& backend);

}  // namespace rift
