#pragma once
// A wormhole's own effect on an object that entered it: true when the
// effect took place, which is what the shared contact handling counts.
namespace rift {

class Collider2D;

class IWormhole {
 public:
  virtual ~IWormhole() = default;
  virtual bool Active(Collider2D* collision) = 0;
};

}  // namespace rift
