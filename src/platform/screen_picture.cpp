/*
 * A single flag passes the request on: repeated asks before a take count once.
 */
#include "platform/screen_picture.h"

namespace rift {
namespace {
bool& asked() {
  static bool a = false;
  return a;
}
}  // namespace

void ScreenPicture::Ask() { asked() = true; }

bool ScreenPicture::TakeAsked() {
  const bool was = asked();
  asked() = false;
  return was;
}

}  // namespace rift
