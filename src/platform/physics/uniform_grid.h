#pragma once
// Broadphase for an arena full of small fast bodies: a uniform grid rebuilt
// every step over the proxies' bounds.
//
// Proxies no wider than half a cell are "small": each sits in the one cell
// holding its centre, so two small proxies that touch are in the same or
// neighbouring cells. Small proxies are counting-sorted by (layer, cell),
// which puts every layer's row of cells in one contiguous run, and layer
// pairs the matrix rules out are never visited at all (thousands of bullets
// never look at each other). Wider proxies (zones, wormholes, obstacles) go
// to a separate list and scan the rows they cover, and each other directly.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/physics/contact_pair.h"
#include "platform/physics/layer_matrix.h"
#include "platform/physics/proxy_snapshot.h"

namespace rift {

class UniformGrid {
 public:
  // Widest grid side in cells; proxies spread wider get larger cells.
  static constexpr int kMaxCellsPerSide = 256;

  // Edge of a cell in world units (default 1: the arena is 30 x 30).
  float cellSize() const { return cellSize_; }
  void cellSize(float size);

  // Appends every overlapping pair of proxies on different objects whose
  // layers collide. Each pair is found once.
  void FindPairs(const ProxySnapshot& proxies, const LayerMatrix& matrix, std::vector<ContactPair>& out);
  // Sizes the per-proxy buffers for this many proxies ahead of a step.
  void Reserve(std::size_t proxies);

 private:
  struct Run {
    std::uint32_t begin, end;
  };

  // Small proxies are copied in (layer, cell) order, as the inner loops read
  // them; a tag's box bit means the bounding test is not the exact one.
  using Small = ProxySnapshot::Proxy;
  static constexpr std::uint32_t kBoxBit = ProxySnapshot::kBoxBit;
  static constexpr std::uint32_t kSkip = 0xFFFFFFFFu;  // absent or large: not in a cell

  void Layout(const ProxySnapshot& proxies);
  // Runs of small proxies: a whole (dense) layer, one cell, a row of cells.
  Run LayerRun(int layer) const;
  // Reach of the widest small proxy of a (dense) layer, found once a step.
  float WidestReach(int layer);
  Run CellRun(int layer, int cell) const;
  Run RowRun(int layer, int cy, int x0, int x1) const;
  void SameLayer(int layer);
  void CrossLayers(int few, int many);
  void LargeAgainstLayer(std::uint32_t proxy, int layer);
  void LargeAgainstLarge();
  template <bool SameLayer>
  void TestRuns(Run a, Run b);
  void TestWithin(Run a);
  template <bool SameLayer>
  void TestOne(std::uint32_t i, std::uint32_t begin, std::uint32_t end);
  template <bool SameLayer>
  void Confirm(std::uint32_t a, std::uint32_t b);

  float cellSize_ = 1.f;

  // This step's layout.
  const ProxySnapshot* proxies_ = nullptr;
  const LayerMatrix* matrix_ = nullptr;
  std::vector<ContactPair>* out_ = nullptr;
  float cell_ = 1.f, invCell_ = 1.f, originX_ = 0.f, originY_ = 0.f;
  int nx_ = 1, ny_ = 1, cells_ = 1;
  int usedLayers_ = 0;
  std::array<int, LayerMatrix::kLayerCount> layerOfDense_{};  // dense index -> layer
  std::array<int, LayerMatrix::kLayerCount> denseOfLayer_{};  // layer -> dense index
  std::array<std::uint32_t, LayerMatrix::kLayerCount> smallCount_{};  // by layer
  std::array<float, LayerMatrix::kLayerCount> widest_{};               // by dense layer; < 0: not yet known

  std::vector<std::uint32_t> key_;        // per proxy: dense layer * cells + cell, or kSkip
  std::vector<std::uint32_t> cellStart_;  // per (dense layer, cell), plus one end
  std::vector<std::uint32_t> large_;
  std::vector<Small> small_;
};

}  // namespace rift
