#include "app/fps_overlay.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/world.h"
#include "weapons/pool_mgr.h"

namespace rift {

void FpsOverlay::AddGap(double now) {
  if (lastFrame_ >= 0.0) {
    gaps_[next_] = static_cast<float>(now - lastFrame_);
    gapEnds_[next_] = now;
    next_ = (next_ + 1) % kGaps;
    kept_ = std::min(kept_ + 1, kGaps);
  }
  lastFrame_ = now;
}

double FpsOverlay::MedianGap() const {
  if (kept_ == 0) return 0.0;
  // The gaps that ended within the last second of the newest one.
  const double newest = gapEnds_[(next_ + kGaps - 1) % kGaps];
  std::array<float, kGaps> recent;
  std::size_t n = 0;
  for (std::size_t i = 0; i < kept_; ++i)
    if (newest - gapEnds_[i] <= 1.0) recent[n++] = gaps_[i];
  auto mid = recent.begin() + static_cast<std::ptrdiff_t>(n / 2);
  std::nth_element(recent.begin(), mid, recent.begin() + static_cast<std::ptrdiff_t>(n));
  return *mid;
}

void FpsOverlay::Refresh(double now) {
  lastRefresh_ = now;
  const PoolMgr* pools = PoolMgr::Instance();
  const unsigned long bullets = pools ? static_cast<unsigned long>(pools->LiveBullets()) : 0ul;
  int written = std::snprintf(line_.data(), line_.size(), "%.1f ms  %lu bullets", MedianGap() * 1000.0, bullets);
  lineLength_ = written > 0 ? std::min(static_cast<std::size_t>(written), line_.size() - 1) : 0;
}

void FpsOverlay::PaintLayer(Painter& painter, World& world) {
  const double now = clock_();
  AddGap(now);
  if (lastRefresh_ < 0.0 || now - lastRefresh_ >= kRefreshSeconds) Refresh(now);
  // Window pixels, y up like every layer; small, at the left edge under the
  // HUD's bars, where neither the fight's view nor the touch controls are busy.
  const Vector2 screen = world.screenSize();
  painter.SetView({1, 0, 0, -1, 0, screen.y});
  const float size = std::max(13.f, std::min(screen.x, screen.y) / 45.f);
  const Rect box{size * 0.5f, screen.y * 0.82f - size * 1.4f, size * 11.f, size * 1.4f};
  painter.RoundedRect(box, size * 0.3f, Color{0.f, 0.f, 0.f, 0.55f});
  TextStyle style;
  style.size = size;
  style.color = Color{0.75f, 1.f, 0.75f, 1.f};
  style.valign = TextVAlign::Middle;
  painter.Text(std::string_view(line_.data(), lineLength_), Rect{box.x + size * 0.4f, box.y, box.w, box.h}, style);
}

}  // namespace rift
