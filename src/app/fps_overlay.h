#pragma once
// The --fps overlay of the window front-end: the median frame time of the
// last second and the live bullet count, at the left edge over everything else.
// It keeps its samples in a fixed ring and its line in a fixed buffer, and
// rewrites the line four times a second, so a frame allocates nothing for it.
#include <array>
#include <cstddef>
#include <functional>
#include <utility>

#include "platform/render/render_system.h"

namespace rift {

class FpsOverlay final : public RenderLayer {
 public:
  // `clock`: the time now in seconds (the back-end's clock).
  explicit FpsOverlay(std::function<double()> clock) : clock_(std::move(clock)) {}
  int layerOrder() const override { return 1000; }  // over the UI
  void PaintLayer(Painter& painter, World& world) override;

  // The median of the frame gaps of the last second (seconds; 0 with none).
  double MedianGap() const;

 private:
  void AddGap(double now);
  void Refresh(double now);

  // A second of frames at up to 240 fps.
  static constexpr std::size_t kGaps = 240;
  static constexpr double kRefreshSeconds = 0.25;
  std::function<double()> clock_;
  std::array<float, kGaps> gaps_{};      // seconds, ring
  std::array<double, kGaps> gapEnds_{};  // when each gap ended
  std::size_t kept_ = 0, next_ = 0;
  double lastFrame_ = -1.0, lastRefresh_ = -1.0;
  std::array<char, 64> line_{};
  std::size_t lineLength_ = 0;
};

}  // namespace rift
