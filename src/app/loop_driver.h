#pragma once
// Who turns the frames: the program's own loop on the desktop, the page's
// animation frames in the browser. Both run the same FrameStepper.
#include <functional>
#include <memory>

#include "app/run_loop.h"

namespace rift {

// True when the program runs in a web page, where the page drives the frames.
bool PageDrivesFrames();

// Runs `stepper` to its end and returns its result, then calls nothing more.
// In the browser it hands the stepper to the page and never returns: the C++
// stack unwinds, so everything the steps use must live on the heap.
// `afterFrame` (may be null) runs after every frame in both.
LoopResult DriveFrames(std::unique_ptr<FrameStepper> stepper, std::function<void()> afterFrame = nullptr);

// Copies the data folder to the page's lasting storage when a save was
// committed since the last call (and always when `force`); nothing on the desktop.
// The page also calls in on its own (loop_driver.cpp): when it is hidden or
// closed, at the end of a gesture, and for the log kept in memory.
void KeepSavesInPage(bool force = false);

}  // namespace rift
