#include "platform/physics/uniform_grid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/physics/grow_buffer.h"

namespace rift {
namespace {
int CellIndex(float v, float origin, float invCell, int count) {
  return std::clamp(static_cast<int>(std::floor((v - origin) * invCell)), 0, count - 1);
}

// The bounding tests collect their hits without branching and the hits are
// confirmed afterwards: in a crowded arena whether two neighbours touch is
// close to a coin toss, and a mispredicted branch per test costs several
// times the test itself. Runs are taken in chunks of this many.
constexpr std::uint32_t kHitChunk = 64;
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
      if (!smallCount_[static_cast<std::size_t>(la)] || !smallCount_[static_cast<std::size_t>(lb)]) continue;
      if (a == b) SameLayer(a);
      else if (smallCount_[static_cast<std::size_t>(la)] <= smallCount_[static_cast<std::size_t>(lb)]) CrossLayers(a, b);
      else CrossLayers(b, a);
    }
  for (std::uint32_t p : large_) {
    const std::uint32_t mask = matrix.Mask(proxies.layer[p]);
    for (int d = 0; d < usedLayers_; ++d) {
      const int l = layerOfDense_[static_cast<std::size_t>(d)];
      if (((mask >> l) & 1u) && smallCount_[static_cast<std::size_t>(l)]) LargeAgainstLayer(p, d);
    }
  }
  LargeAgainstLarge();
}

void UniformGrid::Reserve(std::size_t proxies) {
  GrowTo(key_, proxies);
  GrowTo(small_, proxies);
  if (large_.capacity() < proxies) large_.reserve(proxies + proxies / 2 + 16);
}

void UniformGrid::Layout(const ProxySnapshot& p) {
  const auto n = static_cast<std::uint32_t>(p.count);
  large_.clear();
  usedLayers_ = 0;
  if (!(p.minX <= p.maxX)) return;  // nothing present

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

  // Dense layer indices from the layers present, so that one pass can key
  // each small proxy by (dense layer, cell) straight away.
  std::uint32_t layerBase[LayerMatrix::kLayerCount] = {};
  smallCount_.fill(0);
  for (int l = 0; l < LayerMatrix::kLayerCount; ++l) {
    const auto li = static_cast<std::size_t>(l);
    denseOfLayer_[li] = -1;
    if (!((p.layers >> l) & 1u)) continue;
    denseOfLayer_[li] = usedLayers_;
    layerBase[l] = static_cast<std::uint32_t>(usedLayers_ * cells_);
    widest_[static_cast<std::size_t>(usedLayers_)] = -1.f;
    layerOfDense_[static_cast<std::size_t>(usedLayers_++)] = l;
  }
  const std::size_t keys = static_cast<std::size_t>(usedLayers_) * static_cast<std::size_t>(cells_);
  // Sized at once for the most cells a layer can have (256 KiB a layer), so
  // a spread that widens in a fight never regrows it.
  if (cellStart_.size() < keys + 1)
    cellStart_.resize(static_cast<std::size_t>(usedLayers_) * kMaxCellsPerSide * kMaxCellsPerSide + 1);
  std::uint32_t* start = cellStart_.data();
  std::fill(start, start + keys + 1, 0u);

  // Pass 1: absent, small or large, and the key of each small proxy, counted
  // for the counting sort. A shape's bounding box never reaches past its
  // bounding circle, so a reach of half a cell keeps every touching small
  // pair in neighbouring cells. Centres are never below the origin (it is
  // their minimum), so truncation is floor.
  GrowTo(key_, n);
  std::uint32_t* key = key_.data();
  const Small* proxy = p.proxy.data();
  const std::uint8_t* layer = p.layer.data();
  const float ox = originX_, oy = originY_, inv = invCell_;
  const int maxX = nx_ - 1, maxY = ny_ - 1, stride = nx_;
  for (std::uint32_t i = 0; i < n; ++i) {
    if (layer[i] == ProxySnapshot::kAbsent) {
      key[i] = kSkip;
      continue;
    }
    if (proxy[i].reach > smallHalf) {
      key[i] = kSkip;
      large_.push_back(i);
      continue;
    }
    const int cx = std::min(static_cast<int>((proxy[i].x - ox) * inv), maxX);
    const int cy = std::min(static_cast<int>((proxy[i].y - oy) * inv), maxY);
    key[i] = layerBase[layer[i]] + static_cast<std::uint32_t>(cy * stride + cx);
    ++start[key[i]];
  }

  // Pass 2: running totals, then place backwards so each start ends up at
  // the front of its run.
  std::uint32_t sum = 0;
  for (std::size_t k = 0; k < keys; ++k) {
    sum += start[k];
    start[k] = sum;
  }
  start[keys] = sum;
  for (int d = 0; d < usedLayers_; ++d)
    smallCount_[static_cast<std::size_t>(layerOfDense_[static_cast<std::size_t>(d)])] =
        start[static_cast<std::size_t>((d + 1) * cells_) - 1] - (d ? start[static_cast<std::size_t>(d * cells_) - 1] : 0u);

  GrowTo(small_, sum);
  Small* small = small_.data();
  for (std::uint32_t i = n; i-- > 0;)
    if (key[i] != kSkip) small[--start[key[i]]] = proxy[i];
}

float UniformGrid::WidestReach(int layer) {
  float& known = widest_[static_cast<std::size_t>(layer)];
  if (known >= 0.f) return known;
  const Run all = LayerRun(layer);
  // Four running maxima, so the loop is not one long chain of dependent
  // comparisons.
  float w[4] = {0.f, 0.f, 0.f, 0.f};
  std::uint32_t i = all.begin;
  for (; i + 4 <= all.end; i += 4)
    for (std::uint32_t u = 0; u < 4; ++u) w[u] = std::max(w[u], small_[i + u].reach);
  for (; i < all.end; ++i) w[0] = std::max(w[0], small_[i].reach);
  known = std::max(std::max(w[0], w[1]), std::max(w[2], w[3]));
  return known;
}

UniformGrid::Run UniformGrid::LayerRun(int layer) const {
  return {cellStart_[static_cast<std::size_t>(layer * cells_)], cellStart_[static_cast<std::size_t>((layer + 1) * cells_)]};
}

UniformGrid::Run UniformGrid::CellRun(int layer, int cell) const {
  const auto k = static_cast<std::size_t>(layer * cells_ + cell);
  return {cellStart_[k], cellStart_[k + 1]};
}

UniformGrid::Run UniformGrid::RowRun(int layer, int cy, int x0, int x1) const {
  const auto row = static_cast<std::size_t>(layer * cells_ + cy * nx_);
  return {cellStart_[row + static_cast<std::size_t>(x0)], cellStart_[row + static_cast<std::size_t>(x1) + 1]};
}

// Each cell against itself and its forward half of the neighbours (east, and
// the three cells of the next row), so every pair is visited once.
void UniformGrid::SameLayer(int layer) {
  for (int cy = 0; cy < ny_; ++cy)
    for (int cx = 0; cx < nx_; ++cx) {
      const Run here = CellRun(layer, cy * nx_ + cx);
      if (here.begin == here.end) continue;
      TestWithin(here);
      if (cx + 1 < nx_) TestRuns<true>(here, CellRun(layer, cy * nx_ + cx + 1));
      if (cy + 1 < ny_) TestRuns<true>(here, RowRun(layer, cy + 1, std::max(cx - 1, 0), std::min(cx + 1, nx_ - 1)));
    }
}

// Each proxy of the sparser layer against the cells of the denser one that
// its reach plus the denser layer's widest reach can meet: a tighter window
// than the 3 x 3 block around its cell (about half the tests when the two
// reaches are well under a cell), one contiguous run per row.
void UniformGrid::CrossLayers(int few, int many) {
  const Run all = LayerRun(few);
  // A thousandth of a cell of slack, so rounding at a cell border never
  // drops a pair the exact test would keep.
  const Small* small = small_.data();
  const float extra = WidestReach(many) + 1e-3f * cell_;
  for (std::uint32_t i = all.begin; i < all.end; ++i) {
    const float reach = small[i].reach + extra;
    const int x0 = CellIndex(small[i].x - reach, originX_, invCell_, nx_);
    const int x1 = CellIndex(small[i].x + reach, originX_, invCell_, nx_);
    const int y0 = CellIndex(small[i].y - reach, originY_, invCell_, ny_);
    const int y1 = CellIndex(small[i].y + reach, originY_, invCell_, ny_);
    for (int cy = y0; cy <= y1; ++cy) {
      const Run row = RowRun(many, cy, x0, x1);
      TestOne<false>(i, row.begin, row.end);
    }
  }
}

void UniformGrid::LargeAgainstLayer(std::uint32_t proxy, int layer) {
  const ProxySnapshot& p = *proxies_;
  const Vector2 half = p.AabbHalf(proxy);
  const float x = p.proxy[proxy].x, y = p.proxy[proxy].y, hx = half.x, hy = half.y;
  // Small centres lie within half a cell of anything they touch.
  const float reachX = hx + 0.5f * cell_, reachY = hy + 0.5f * cell_;
  const float gridMaxX = originX_ + static_cast<float>(nx_) * cell_, gridMaxY = originY_ + static_cast<float>(ny_) * cell_;
  if (x + reachX < originX_ || y + reachY < originY_ || x - reachX > gridMaxX || y - reachY > gridMaxY) return;
  const int x0 = CellIndex(x - reachX, originX_, invCell_, nx_), x1 = CellIndex(x + reachX, originX_, invCell_, nx_);
  const int y0 = CellIndex(y - reachY, originY_, invCell_, ny_), y1 = CellIndex(y + reachY, originY_, invCell_, ny_);
  // A wide circle against a small circle is decided here, by the same
  // arithmetic as the exact test; a box on either side is left to Confirm.
  const bool largeIsBox = p.isBox(proxy);
  const float radius = p.proxy[proxy].reach;
  const std::uint32_t exactBit = largeIsBox ? kBoxBit : 0u;
  const Small* small = small_.data();
  std::uint32_t hits[kHitChunk];
  for (int cy = y0; cy <= y1; ++cy) {
    const Run run = RowRun(layer, cy, x0, x1);
    for (std::uint32_t j0 = run.begin; j0 < run.end; j0 += kHitChunk) {
      const std::uint32_t j1 = std::min(run.end, j0 + kHitChunk);
      std::uint32_t m = 0;
      for (std::uint32_t j = j0; j < j1; ++j) {
        const Small& s = small[j];
        const float dx = s.x - x, dy = s.y - y, rr = radius + s.reach;
        const bool inBounds = !(std::fabs(dx) > hx + s.reach) & !(std::fabs(dy) > hy + s.reach);
        const bool leftToConfirm = largeIsBox | ((s.tag & kBoxBit) != 0);
        hits[m] = j;
        m += static_cast<std::uint32_t>(inBounds & (leftToConfirm | (dx * dx + dy * dy <= rr * rr)));
      }
      for (std::uint32_t h = 0; h < m; ++h) Confirm<true>(proxy, small[hits[h]].tag | exactBit);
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
      const Vector2 hi = p.AabbHalf(i), hj = p.AabbHalf(j);
      if (std::fabs(p.proxy[i].x - p.proxy[j].x) > hi.x + hj.x || std::fabs(p.proxy[i].y - p.proxy[j].y) > hi.y + hj.y)
        continue;
      Confirm<true>(i, j | kBoxBit);
    }
  }
}

// Bounding circles first (exact for two circles), the exact test only when
// a box is involved.
template <bool SameLayer>
void UniformGrid::TestRuns(Run a, Run b) {
  for (std::uint32_t i = a.begin; i < a.end; ++i) TestOne<SameLayer>(i, b.begin, b.end);
}

void UniformGrid::TestWithin(Run a) {
  for (std::uint32_t i = a.begin; i < a.end; ++i) TestOne<true>(i, i + 1, a.end);
}

// Small proxy `i` against the small proxies [begin, end).
template <bool SameLayer>
void UniformGrid::TestOne(std::uint32_t i, std::uint32_t begin, std::uint32_t end) {
  const Small* small = small_.data();
  const Small s = small[i];
  std::uint32_t hits[kHitChunk];
  for (std::uint32_t j0 = begin; j0 < end; j0 += kHitChunk) {
    const std::uint32_t j1 = std::min(end, j0 + kHitChunk);
    std::uint32_t m = 0;
    for (std::uint32_t j = j0; j < j1; ++j) {
      const float dx = small[j].x - s.x, dy = small[j].y - s.y, rr = s.reach + small[j].reach;
      hits[m] = j;
      m += static_cast<std::uint32_t>(dx * dx + dy * dy <= rr * rr);
    }
    for (std::uint32_t h = 0; h < m; ++h) Confirm<SameLayer>(s.tag, small[hits[h]].tag);
  }
}

// `a` and `b` are proxy indices, with kBoxBit on either when the bounding
// test so far is not the exact one. Colliders of one object share its layer,
// so only a same-layer test can meet two of them.
template <bool SameLayer>
void UniformGrid::Confirm(std::uint32_t a, std::uint32_t b) {
  const ProxySnapshot& p = *proxies_;
  const std::uint32_t i = a & ~kBoxBit, j = b & ~kBoxBit;
  if (SameLayer && p.owner[i] == p.owner[j]) return;  // colliders of one object never pair
  if (((a | b) & kBoxBit) && !p.Overlap(i, j)) return;
  const std::uint32_t idI = p.id[i], idJ = p.id[j];
  if (idI < idJ) out_->push_back({idI, idJ, i, j});
  else out_->push_back({idJ, idI, j, i});
}

}  // namespace rift
