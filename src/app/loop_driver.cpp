#include "app/loop_driver.h"

#include "platform/save_store.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <string>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/web_page.h"
#include "platform/world.h"
#endif

namespace rift {

#ifdef __EMSCRIPTEN__
namespace {
struct PageLoop {
  std::unique_ptr<FrameStepper> stepper;
  std::function<void()> afterFrame;
  bool ended = false;
};
PageLoop* g_page = nullptr;  // the page's loop, once it runs

// One frame, from an animation frame or from one of the page's events. At
// the game's end the records are written out, the frames stop and the page
// is told.
void RunPageFrame(PageLoop& loop) {
  if (loop.ended) return;
  if (!loop.stepper->Step()) {
    loop.ended = true;
    KeepSavesInPage(true);
    emscripten_cancel_main_loop();
    riftshot_page_ended(loop.stepper->result().quitRequested ? 1 : 0);
    return;
  }
  if (loop.stepper->result().frames == 1) riftshot_page_started();
  if (loop.afterFrame) loop.afterFrame();
}

void PageFrame(void* arg) { RunPageFrame(*static_cast<PageLoop*>(arg)); }

bool PageLoopRuns() { return g_page && !g_page->ended; }
}  // namespace

// Called by the page when it is hidden or closed. A hidden page gets no
// animation frames, so the pause and the save that going to the background
// brings run in a frame of their own now, and the records are on their way
// to the browser's storage before this returns.
extern "C" EMSCRIPTEN_KEEPALIVE void riftshot_page_hidden() {
  if (!PageLoopRuns()) return;
  InputEvent away;
  away.type = InputEventType::WillEnterBackground;
  g_page->stepper->world().input().Push(std::move(away));
  RunPageFrame(*g_page);
  KeepSavesInPage(true);
}

// Called by the page at the end of a touch, a click or a key press, after
// SDL has queued it: the frame that sees it runs inside the browser's event,
// so what a button asks of the browser (full screen) is asked while the
// browser allows it.
extern "C" EMSCRIPTEN_KEEPALIVE void riftshot_page_gesture() {
  if (!PageLoopRuns()) return;
  RunPageFrame(*g_page);
  if (PageLoopRuns()) g_page->stepper->ApplyWindowMode();
}

// The log's newest lines, for the page to show or hand to the player.
extern "C" EMSCRIPTEN_KEEPALIVE const char* riftshot_page_log() {
  static std::string text;
  text = Log::MemoryText();
  return text.c_str();
}

bool PageDrivesFrames() { return true; }

LoopResult DriveFrames(std::unique_ptr<FrameStepper> stepper, std::function<void()> afterFrame) {
  // Kept for the life of the page, past the unwinding below.
  g_page = new PageLoop{std::move(stepper), std::move(afterFrame)};
  emscripten_set_main_loop_arg(PageFrame, g_page, 0, 1);
  return g_page->stepper->result();  // not reached
}

void KeepSavesInPage(bool force) {
  static unsigned long synced = 0;
  const unsigned long now = SaveStore::CommitCount();
  if (!force && now == synced) return;
  synced = now;
  riftshot_page_keep_saves();
}
#else
bool PageDrivesFrames() { return false; }

LoopResult DriveFrames(std::unique_ptr<FrameStepper> stepper, std::function<void()> afterFrame) {
  while (stepper->Step())
    if (afterFrame) afterFrame();
  return stepper->result();
}

void KeepSavesInPage(bool) {}
#endif

}  // namespace rift
