#pragma once
// Which collision layers can touch. A pair whose layers cannot collide is
// never looked at, so it costs nothing and produces no events; pairs whose
// layers do collide are reported exactly as if the matrix did not exist.
// Default: every layer collides with every layer.
#include <array>
#include <cstdint>

namespace rift {

class LayerMatrix {
 public:
  static constexpr int kLayerCount = 32;

  LayerMatrix() { masks_.fill(~std::uint32_t{0}); }

  // Symmetric. Throws std::out_of_range for a layer outside 0..31.
  void Set(int layerA, int layerB, bool collide);
  bool Collide(int layerA, int layerB) const;
  // Bit b set: `layer` collides with layer b. `layer` must be valid.
  std::uint32_t Mask(int layer) const { return masks_[static_cast<std::size_t>(layer)]; }

  static bool IsValid(int layer) { return layer >= 0 && layer < kLayerCount; }

 private:
  std::array<std::uint32_t, kLayerCount> masks_;
};

}  // namespace rift
