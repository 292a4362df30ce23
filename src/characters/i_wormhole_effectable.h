#pragma once
// What a wormhole may act on: every bullet and every character. Wormholes
// compare these sizes with their own and leave immune things alone.

namespace rift {

class IWormholeEffectable {
 public:
  virtual ~IWormholeEffectable() = default;
  virtual float MinSize() = 0;
  virtual float MaxSize() = 0;
  virtual bool IsImmunity() const = 0;
  virtual void IsImmunity(bool immune) = 0;
};

}  // namespace rift
