#pragma once
// World-space shapes of every enabled collider, sampled once at the start of
// a contact step (structure of arrays, dense index per proxy), so that the
// broadphase and the exact tests never touch transforms or components.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/physics/collider_table.h"
#include "platform/physics/shape_geometry.h"

namespace rift {

struct ProxySnapshot {
  std::size_t count = 0;
  std::vector<float> x, y;       // shape centre
  std::vector<float> reach;      // radius of a circle holding the shape
  std::vector<float> hx, hy;     // half size of the axis-aligned box holding it
  std::vector<std::uint8_t> isBox;
  std::vector<float> axisX, axisY, halfX, halfY;  // boxes: local +x direction, half size
  std::vector<std::uint8_t> layer;
  std::vector<std::uint32_t> slot, id;
  std::vector<const GameObject*> owner;
  float minX = 0.f, minY = 0.f, maxX = 0.f, maxY = 0.f;  // bounds of the centres

  // Exact overlap of proxies i and j.
  bool Overlap(std::uint32_t i, std::uint32_t j) const;
  WorldCircle Circle(std::uint32_t i) const { return {{x[i], y[i]}, reach[i]}; }
  WorldBox Box(std::uint32_t i) const { return {{x[i], y[i]}, {axisX[i], axisY[i]}, {halfX[i], halfY[i]}}; }

  // Makes room for `n` proxies; the arrays only ever grow.
  void Reserve(std::size_t n);
};

// Fills a snapshot from the collider table. World placement is composed from
// the transform's local values and a per-step cache of parent frames, so
// thousands of pooled objects under one parent cost one parent look-up each.
class ColliderSampler {
 public:
  void Sample(const ColliderTable& table, ProxySnapshot& out);

 private:
  // The affine map of a parent transform to world space.
  struct ParentFrame {
    const Transform* key = nullptr;
    std::uint32_t stamp = 0;
    Vector2 origin, axisX, axisY, lossyScale;
    float rotation = 0.f;
  };
  const ParentFrame& FrameOf(const Transform* parent);

  std::array<ParentFrame, 64> cache_{};
  std::uint32_t stamp_ = 0;
};

}  // namespace rift
