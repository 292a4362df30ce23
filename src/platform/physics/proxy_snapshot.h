#pragma once
// World-space shapes of every collider slot, sampled once at the start of a
// contact step (arrays indexed by the collider table's slot), so that the
// broadphase and the exact tests never touch transforms or components. Each
// slot costs one 16-byte record (centre, the radius of a circle holding the
// shape, the slot and a box flag) and its layer; boxes also keep their
// oriented shape.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/physics/collider_table.h"
#include "platform/physics/shape_geometry.h"

namespace rift {

struct ProxySnapshot {
  // Layer of a slot that takes no part in this step: free, on a layer
  // outside the matrix, or at a position that is not finite.
  static constexpr std::uint8_t kAbsent = 0xFF;
  // Set in a proxy's tag when the shape is a box (the exact test differs
  // from the bounding circle's).
  static constexpr std::uint32_t kBoxBit = 0x80000000u;

  // A slot's shape as the broadphase reads it.
  struct Proxy {
    float x, y;         // shape centre
    float reach;        // radius of a circle holding the shape
    std::uint32_t tag;  // the slot, with kBoxBit for a box
  };

  std::size_t count = 0;  // slots sampled
  std::vector<Proxy> proxy;
  std::vector<std::uint8_t> layer;
  std::vector<WorldBox> box;  // boxes only
  // The table's own per-slot arrays, valid for this step.
  const std::uint32_t* id = nullptr;
  const GameObject* const* owner = nullptr;
  float minX = 0.f, minY = 0.f, maxX = 0.f, maxY = 0.f;  // bounds of the centres present
  std::uint32_t layers = 0;                              // bit l: a slot present on layer l

  bool isBox(std::uint32_t i) const { return (proxy[i].tag & kBoxBit) != 0; }
  // Half size of the axis-aligned box holding proxy i.
  Vector2 AabbHalf(std::uint32_t i) const {
    return isBox(i) ? box[i].AabbHalf() : Vector2{proxy[i].reach, proxy[i].reach};
  }
  // Exact overlap of proxies i and j.
  bool Overlap(std::uint32_t i, std::uint32_t j) const;
  WorldCircle Circle(std::uint32_t i) const { return {{proxy[i].x, proxy[i].y}, proxy[i].reach}; }

  // Makes room for `n` slots; the arrays only ever grow.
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
    bool identity = false;  // a parent at the world's origin, unturned and unscaled
  };
  const ParentFrame& FrameOf(const Transform* parent);
  bool PlaceGeneral(const ColliderTable& table, std::uint32_t slot, ProxySnapshot& out);

  std::array<ParentFrame, 64> cache_{};
  std::uint32_t stamp_ = 0;
};

}  // namespace rift
