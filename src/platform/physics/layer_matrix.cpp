/*
 * Keeps the layer masks symmetric, and range-checks each layer before using it as an index or
 * shift count.
 */
#include "platform/physics/layer_matrix.h"

#include <stdexcept>
#include <string>

namespace rift {
namespace {
void CheckLayer(int layer) {
  if (!LayerMatrix::IsValid(layer))
    throw std::out_of_range("collision layer must be in 0..31, got " + std::to_string(layer));
}
}  // namespace

void LayerMatrix::Set(int layerA, int layerB, bool collide) {
  // Both checks precede any write, so a throw leaves the matrix unchanged.
  CheckLayer(layerA);
  CheckLayer(layerB);
  const std::uint32_t bitA = std::uint32_t{1} << layerA;
  const std::uint32_t bitB = std::uint32_t{1} << layerB;
  auto& a = masks_[static_cast<std::size_t>(layerA)];
  auto& b = masks_[static_cast<std::size_t>(layerB)];
  // Set(2, 5, false) clears bit 5 in layer 2's mask and bit 2 in layer 5's.
  if (collide) {
    a |= bitB;
    b |= bitA;
  } else {
    a &= ~bitB;
    b &= ~bitA;
  }
}

bool LayerMatrix::Collide(int layerA, int layerB) const {
  CheckLayer(layerA);
  CheckLayer(layerB);
  // Set updates both masks, so reading one is enough.
  return (masks_[static_cast<std::size_t>(layerA)] >> layerB) & 1u;
}

}  // namespace rift
