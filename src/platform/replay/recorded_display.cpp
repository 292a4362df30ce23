/*
 * Stores a screen's pixels per point and insets as JSON and reads them back all or nothing: one
 * missing or unusable figure gives the default display.
 */
#include "platform/replay/recorded_display.h"

#include <cmath>

namespace rift {
namespace {

constexpr float kMinPixelsPerPoint = 0.25f;
constexpr float kMaxPixelsPerPoint = 8.f;
constexpr float kMaxInsetPixels = 4096.f;

bool Readable(const nlohmann::json& v, float lo, float hi, float& out) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  // Checked as a double before narrowing, so a number too large for a float, 1e300 say, is refused
  // rather than converted.
  if (!std::isfinite(d) || d < lo || d > hi) return false;
  out = static_cast<float>(d);
  return true;
}

}  // namespace

nlohmann::json RecordedDisplay(const DisplayInfo& display) {
  const EdgeInsets& i = display.safeInsets;
  return {{"pixelsPerPoint", display.pixelsPerPoint}, {"insets", {i.left, i.bottom, i.right, i.top}}};
}

DisplayInfo DisplayFromRecording(const nlohmann::json& header) {
  DisplayInfo display;
  if (!header.is_object()) return display;
  const auto found = header.find("display");
  if (found == header.end() || !found->is_object()) return display;
  // Filled apart from `display`, so an early return never mixes recorded figures with default
  // ones.
  DisplayInfo read;
  const nlohmann::json& insets = found->value("insets", nlohmann::json());
  if (!Readable(found->value("pixelsPerPoint", nlohmann::json()), kMinPixelsPerPoint, kMaxPixelsPerPoint,
                read.pixelsPerPoint) ||
      !insets.is_array() || insets.size() != 4)
    return display;
  // The order must match the array RecordedDisplay writes: left, bottom, right, top.
  float* edges[4] = {&read.safeInsets.left, &read.safeInsets.bottom, &read.safeInsets.right, &read.safeInsets.top};
  for (std::size_t k = 0; k < 4; ++k)
    if (!Readable(insets[k], 0.f, kMaxInsetPixels, *edges[k])) return display;
  return read;
}

}  // namespace rift
