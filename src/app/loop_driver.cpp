#include "app/loop_driver.h"

#include "platform/save_store.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace rift {

#ifdef __EMSCRIPTEN__
namespace {
struct PageLoop {
  std::unique_ptr<FrameStepper> stepper;
  std::function<void()> afterFrame;
};

void PageFrame(void* arg) {
  auto* loop = static_cast<PageLoop*>(arg);
  if (!loop->stepper->Step()) {
    // A page has no program end: keep the records and stop turning frames.
    KeepSavesInPage(true);
    emscripten_cancel_main_loop();
    EM_ASM({
      if (typeof riftshotEnded === "function") riftshotEnded();
    });
    return;
  }
  if (loop->stepper->result().frames == 1) {
    // When the first picture is on screen, for the page's load-time figure.
    EM_ASM({ Module.firstFrameMs = performance.now(); });
  }
  if (loop->afterFrame) loop->afterFrame();
}
}  // namespace

bool PageDrivesFrames() { return true; }

LoopResult DriveFrames(std::unique_ptr<FrameStepper> stepper, std::function<void()> afterFrame) {
  // Kept for the life of the page, past the unwinding below.
  auto* loop = new PageLoop{std::move(stepper), std::move(afterFrame)};
  emscripten_set_main_loop_arg(PageFrame, loop, 0, 1);
  return loop->stepper->result();  // not reached
}

void KeepSavesInPage(bool force) {
  static unsigned long synced = 0;
  const unsigned long now = SaveStore::CommitCount();
  if (!force && now == synced) return;
  synced = now;
  // The page's script mounts the data folder on IndexedDB; this writes it out.
  EM_ASM({
    if (typeof riftshotKeepSaves === "function") riftshotKeepSaves();
  });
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
