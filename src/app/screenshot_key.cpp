#include "app/screenshot_key.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/backend.h"
#include "platform/log.h"
#include "platform/save_store.h"
#include "platform/screen_picture.h"
#include "platform/world.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace rift {

std::filesystem::path PicturesFolder() {
  if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures)
    return std::filesystem::path(pictures) / "riftshot";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / "Pictures" / "riftshot";
  return SaveStore::Current().folder() / "pictures";
}

namespace {

// Writes the frame just presented into the pictures folder; its file, or an
// empty path when it could not be written.
std::filesystem::path WritePicture(Backend& backend) {
  const std::filesystem::path folder = PicturesFolder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char name[64];
  std::strftime(name, sizeof name, "riftshot-%Y%m%d-%H%M%S", &local);
  // Two in one second get a number rather than overwrite each other.
  std::filesystem::path file = folder / (std::string(name) + ".png");
  for (int n = 2; std::filesystem::exists(file, ec); ++n) file = folder / (std::string(name) + "-" + std::to_string(n) + ".png");
  if (ec || !backend.SaveScreenshot(file.string())) {
    Log::Warning("screenshot: cannot write " + file.string() + (ec ? ": " + ec.message() : std::string()));
    return {};
  }
  Log::Info("screenshot: " + file.string());
  std::printf("riftshot: screenshot %s\n", file.string().c_str());
  std::fflush(stdout);
  return file;
}

}  // namespace

void ScreenshotOnKey(World& world, Backend& backend) {
  if (world.input().GetKeyDown(KeyCode::F12)) WritePicture(backend);
}

void ScreenshotOnRequest(Backend& backend) {
  if (!ScreenPicture::TakeAsked()) return;
  const std::filesystem::path file = WritePicture(backend);
#ifdef __EMSCRIPTEN__
  // A page keeps no pictures folder: the picture is offered as a download
  // (scripts/web/sharing.js) and then let go.
  if (file.empty()) return;
  EM_ASM({ if (window.riftshotDownload) window.riftshotDownload(UTF8ToString($0), "image/png"); }, file.string().c_str());
  std::error_code ec;
  std::filesystem::remove(file, ec);
#else
  (void)file;
#endif
}

}  // namespace rift
