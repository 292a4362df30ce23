#include "platform/physics/uniform_grid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace rift {
namespace {
template <class T>
void GrowTo(std::vector<T>& v, std::size_t n) {
  if (v.size() < n) v.resize(n);
}
int CellIndex(float v, float origin, float invCell, int count) {
  return std::clamp(static_cast<int>(std::floor((v - origin) * invCell)), 0, count - 1);
}
}  // namespace

void UniformGrid::cellSize(float size) {
  if (!(size > 0.f) || !std::isfinite(size))
    throw std::invalid_argument("contact grid cell size must be positive, got " + std::to_string(size));
  cellSize_ = size;
}

void UniformGrid::FindPairs(const ProxySnapshot& proxies, const LayerMatrix& matrix, std::vector<ContactPair>& out) {
  proxies_ = &proxies;
  matrix_ = &matrix;
  out_ = &out;
  Layout(proxies);
  for (int a = 0; a < usedLayers_; ++a)
    for (int b = a; b < usedLayers_; ++b) {
      const int la = layerOfDense_[static_cast<std::size_t>(a)], lb = layerOfDense_[static_cast<std::size_t>(b)];
      if (!((matrix.Mask(la) >> lb) & 1u)) continue;
      if (a == b) SameLayer(a);
      else if (smallCount_[static_cast<std::size_t>(la)] <= smallCount_[static_cast<std::size_t>(lb)]) CrossLayers(a, b);
      else CrossLayers(b, a);
    }
  for (std::uint32_t p : large_) {
    const std::uint32_t mask = matrix.Mask(proxies.layer[p]);
    for (int d = 0; d < usedLayers_; ++d)
      if ((mask >> layerOfDense_[static_cast<std::size_t>(d)]) & 1u) LargeAgainstLayer(p, d);
  }
  LargeAgainstLarge();
}

void UniformGrid::Layout(const ProxySnapshot& p) {
  const std::size_t n = p.count;
  large_.clear();
  usedLayers_ = 0;
  if (n == 0) return;

  // Cells of the configured size over the centres' bounds, unless that would
  // make the grid too large: then fewer, larger cells.
  const float spanX = p.maxX - p.minX, spanY = p.maxY - p.minY;
  cell_ = std::max(cellSize_, std::max(spanX, spanY) / static_cast<float>(kMaxCellsPerSide - 1));
  invCell_ = 1.f / cell_;
  originX_ = p.minX;
  originY_ = p.minY;
  nx_ = std::min(static_cast<int>(spanX * invCell_) + 1, kMaxCellsPerSide);
  ny_ = std::min(static_cast<int>(spanY * invCell_) + 1, kMaxCellsPerSide);
  cells_ = nx_ * ny_;
  const float smallHalf = 0.5f * cell_;

  GrowTo(key_, n);
  smallCount_.fill(0);
  for (std::uint32_t i = 0; i < n; ++i) {
    if (std::max(p.hx[i], p.hy[i]) <= smallHalf) {
      ++smallCount_[p.layer[i]];
    } else {
      large_.push_back(i);
    }
  }
  std::uint32_t smallTotal = 0;
  for (int l = 0; l < LayerMatrix::kLayerCount; ++l) {
    const auto li = static_cast<std::size_t>(l);
    denseOfLayer_[li] = -1;
    if (!smallCount_[li]) continue;
    denseOfLayer_[li] = usedLayers_;
    layerOfDense_[static_cast<std::size_t>(usedLayers_++)] = l;
    smallTotal += smallCount_[li];
  }

  // Counting sort by (layer, cell): count, running totals, then place
  // backwards so each start ends up at the front of its run.
  const std::size_t keys = static_cast<std::size_t>(usedLayers_) * static_cast<std::size_t>(cells_);
  GrowTo(cellStart_, keys + 1);
  std::fill(cellStart_.begin(), cellStart_.begin() + static_cast<std::ptrdiff_t>(keys + 1), 0u);
  for (std::uint32_t i = 0; i < n; ++i) {
    if (std::max(p.hx[i], p.hy[i]) > smallHalf) continue;
    const int cx = CellIndex(p.x[i], originX_, invCell_, nx_);
    const int cy = CellIndex(p.y[i], originY_, invCell_, ny_);
    const auto k = static_cast<std::uint32_t>(denseOfLayer_[p.layer[i]] * cells_ + cy * nx_ + cx);
    key_[i] = k;
    ++cellStart_[k];
  }
  std::uint32_t sum = 0;
  for (std::size_t k = 0; k < keys; ++k) {
    sum += cellStart_[k];
    cellStart_[k] = sum;
  }
  cellStart_[keys] = smallTotal;

  GrowTo(sx_, smallTotal);
  GrowTo(sy_, smallTotal);
  GrowTo(sr_, smallTotal);
  GrowTo(sIdx_, smallTotal);
  GrowTo(sCell_, smallTotal);
  GrowTo(sBox_, smallTotal);
  for (std::uint32_t i = static_cast<std::uint32_t>(n); i-- > 0;) {
    if (std::max(p.hx[i], p.hy[i]) > smallHalf) continue;
    const std::uint32_t at = --cellStart_[key_[i]];
    sx_[at] = p.x[i];
    sy_[at] = p.y[i];
    sr_[at] = p.reach[i];
    sIdx_[at] = i;
    sCell_[at] = key_[i] % static_cast<std::uint32_t>(cells_);
    sBox_[at] = p.isBox[i];
  }
}

UniformGrid::Run UniformGrid::CellRun(int layer, int cx, int cy) const {
  const auto k = static_cast<std::size_t>(layer * cells_ + cy * nx_ + cx);
  return {cellStart_[k], cellStart_[k + 1]};
}

UniformGrid::Run UniformGrid::RowRun(int layer, int cy, int x0, int x1) const {
  const auto row = static_cast<std::size_t>(layer * cells_ + cy * nx_);
  return {cellStart_[row + static_cast<std::size_t>(x0)], cellStart_[row + static_cast<std::size_t>(x1) + 1]};
}

// Each cell against itself and its forward half of the neighbours (east, and
// the three cells of the next row), so every pair is visited once.
void UniformGrid::SameLayer(int layer) {
  const std::uint32_t end = cellStart_[static_cast<std::size_t>((layer + 1) * cells_)];
  for (std::uint32_t k = cellStart_[static_cast<std::size_t>(layer * cells_)]; k < end;) {
    const auto cell = static_cast<int>(sCell_[k]);
    const int cx = cell % nx_, cy = cell / nx_;
    const Run here = CellRun(layer, cx, cy);
    TestWithin(here);
    if (cx + 1 < nx_) TestRuns(here, CellRun(layer, cx + 1, cy));
    if (cy + 1 < ny_) TestRuns(here, RowRun(layer, cy + 1, std::max(cx - 1, 0), std::min(cx + 1, nx_ - 1)));
    k = here.end;
  }
}

// Each occupied cell of the sparser layer against the 3 x 3 block around it
// in the denser one: three contiguous rows.
void UniformGrid::CrossLayers(int few, int many) {
  const std::uint32_t end = cellStart_[static_cast<std::size_t>((few + 1) * cells_)];
  for (std::uint32_t k = cellStart_[static_cast<std::size_t>(few * cells_)]; k < end;) {
    const auto cell = static_cast<int>(sCell_[k]);
    const int cx = cell % nx_, cy = cell / nx_;
    const Run here = CellRun(few, cx, cy);
    const int x0 = std::max(cx - 1, 0), x1 = std::min(cx + 1, nx_ - 1);
    for (int y = std::max(cy - 1, 0); y <= std::min(cy + 1, ny_ - 1); ++y) TestRuns(here, RowRun(many, y, x0, x1));
    k = here.end;
  }
}

void UniformGrid::LargeAgainstLayer(std::uint32_t proxy, int layer) {
  const ProxySnapshot& p = *proxies_;
  const float x = p.x[proxy], y = p.y[proxy], hx = p.hx[proxy], hy = p.hy[proxy];
  // Small centres lie within half a cell of anything they touch.
  const float reachX = hx + 0.5f * cell_, reachY = hy + 0.5f * cell_;
  const float gridMaxX = originX_ + static_cast<float>(nx_) * cell_, gridMaxY = originY_ + static_cast<float>(ny_) * cell_;
  if (x + reachX < originX_ || y + reachY < originY_ || x - reachX > gridMaxX || y - reachY > gridMaxY) return;
  const int x0 = CellIndex(x - reachX, originX_, invCell_, nx_), x1 = CellIndex(x + reachX, originX_, invCell_, nx_);
  const int y0 = CellIndex(y - reachY, originY_, invCell_, ny_), y1 = CellIndex(y + reachY, originY_, invCell_, ny_);
  for (int cy = y0; cy <= y1; ++cy) {
    const Run run = RowRun(layer, cy, x0, x1);
    for (std::uint32_t j = run.begin; j < run.end; ++j) {
      const float r = sr_[j];
      if (std::fabs(sx_[j] - x) > hx + r || std::fabs(sy_[j] - y) > hy + r) continue;
      Confirm(proxy, sIdx_[j], true);
    }
  }
}

void UniformGrid::LargeAgainstLarge() {
  const ProxySnapshot& p = *proxies_;
  for (std::size_t a = 0; a < large_.size(); ++a) {
    const std::uint32_t i = large_[a];
    const std::uint32_t mask = matrix_->Mask(p.layer[i]);
    for (std::size_t b = a + 1; b < large_.size(); ++b) {
      const std::uint32_t j = large_[b];
      if (!((mask >> p.layer[j]) & 1u)) continue;
      if (std::fabs(p.x[i] - p.x[j]) > p.hx[i] + p.hx[j] || std::fabs(p.y[i] - p.y[j]) > p.hy[i] + p.hy[j]) continue;
      Confirm(i, j, true);
    }
  }
}

// Bounding circles first (exact for two circles), the exact test only when
// a box is involved.
void UniformGrid::TestRuns(Run a, Run b) {
  for (std::uint32_t i = a.begin; i < a.end; ++i) {
    const float x = sx_[i], y = sy_[i], r = sr_[i];
    const bool box = sBox_[i];
    for (std::uint32_t j = b.begin; j < b.end; ++j) {
      const float dx = sx_[j] - x, dy = sy_[j] - y, rr = r + sr_[j];
      if (dx * dx + dy * dy <= rr * rr) Confirm(sIdx_[i], sIdx_[j], box || sBox_[j]);
    }
  }
}

void UniformGrid::TestWithin(Run a) {
  for (std::uint32_t i = a.begin; i < a.end; ++i) {
    const float x = sx_[i], y = sy_[i], r = sr_[i];
    const bool box = sBox_[i];
    for (std::uint32_t j = i + 1; j < a.end; ++j) {
      const float dx = sx_[j] - x, dy = sy_[j] - y, rr = r + sr_[j];
      if (dx * dx + dy * dy <= rr * rr) Confirm(sIdx_[i], sIdx_[j], box || sBox_[j]);
    }
  }
}

void UniformGrid::Confirm(std::uint32_t i, std::uint32_t j, bool exactNeeded) {
  const ProxySnapshot& p = *proxies_;
  if (p.owner[i] == p.owner[j]) return;  // colliders of one object never pair
  if (exactNeeded && !p.Overlap(i, j)) return;
  if (p.id[i] < p.id[j]) out_->push_back({p.id[i], p.id[j], p.slot[i], p.slot[j]});
  else out_->push_back({p.id[j], p.id[i], p.slot[j], p.slot[i]});
}

}  // namespace rift
