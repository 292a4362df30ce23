/*
 * Keeps the window's frame-gap statistics and, outside the browser, gets a window back-end from a
 * shared library. AddGap fills a ring that P99Gap reads without changing it. OpenWindowModule has
 * LoadModule supply the library handle, looks up the entry point in it and hands the result to the
 * caller as owner.
 */
#include "platform/window_backend.h"

#include <algorithm>
#include <filesystem>

#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace rift {

void FrameStats::AddGap(double seconds) {
  recentGaps[nextGap] = static_cast<float>(seconds);
  nextGap = (nextGap + 1) % kRecentGaps;
  gapsKept = std::min(gapsKept + 1, kRecentGaps);
}

double FrameStats::P99Gap() const {
  if (gapsKept == 0) return 0.0;
  // Works on a copy, since nth_element reorders its range and the ring must stay in age order.
  std::array<float, kRecentGaps> sorted = recentGaps;
  // Until the ring wraps, the kept gaps fill the front, so the unused zeros behind them stay out.
  auto end = sorted.begin() + static_cast<std::ptrdiff_t>(gapsKept);
  // Nearest rank: the smallest gap with at least 99 % of them at or under it.
  std::size_t rank = (gapsKept * 99 + 99) / 100;
  // 200 gaps give rank 198, index 197; a single gap gives rank 1, index 0.
  auto at = sorted.begin() + static_cast<std::ptrdiff_t>(rank - 1);
  std::nth_element(sorted.begin(), at, end);
  return *at;
}

#if defined(__EMSCRIPTEN__)
std::unique_ptr<WindowBackend> OpenWindowModule(const WindowOptions&, std::string& error, bool* noVideo) {
  if (noVideo) *noVideo = false;
  error = "this build loads no window module (its window back-end is built in)";
  return nullptr;
}
#else
namespace {
// The module is loaded once and stays loaded: the window's code lives in it
// until the program ends.
void* LoadModule(std::string& error) {
  // A failed load leaves this null, so the next call tries again.
  static void* handle = nullptr;
  if (handle) return handle;
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const std::filesystem::path beside = self.parent_path() / kWindowModuleFile;
    if (std::filesystem::exists(beside, ec)) {
      handle = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (!handle) error = std::string("cannot load the window back-end ") + beside.string() + ": " + dlerror();
      // A module that is present here but fails to load ends the search; the library path is not
      // tried.
      return handle;
    }
  }
  handle = dlopen(kWindowModuleFile, RTLD_NOW | RTLD_LOCAL);
  if (!handle) error = std::string("cannot load the window back-end: ") + dlerror();
  return handle;
}
}  // namespace

std::unique_ptr<WindowBackend> OpenWindowModule(const WindowOptions& options, std::string& error, bool* noVideo) {
  // Cleared first, so a module that fails to load does not read as a missing display.
  if (noVideo) *noVideo = false;
  void* module = LoadModule(error);
  if (!module) return nullptr;
  auto open = reinterpret_cast<OpenWindowFn>(dlsym(module, kOpenWindowSymbol));
  if (!open) {
    error = std::string("the window back-end has no ") + kOpenWindowSymbol;
    return nullptr;
  }
  return std::unique_ptr<WindowBackend>(open(options, error, noVideo));
}
#endif

}  // namespace rift
