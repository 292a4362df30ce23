#pragma once
// What a wormhole may act on: every bullet and every character. Wormholes
// compare these sizes with their own and leave immune things alone.
#include <cstdint>

namespace rift {

class IWormholeEffectable {
 public:
  virtual ~IWormholeEffectable() = default;
  virtual float MinSize() = 0;
  virtual float MaxSize() = 0;
  virtual bool IsImmunity() const = 0;
  virtual void IsImmunity(bool immune) = 0;

  // The launch of the deflect wormhole that last turned this object (its
  // own number, never reused; 0 for none). The hole keeps its full set of
  // what it turned, and this lets it see a returning object of its own
  // without searching that set, which a long-lived hole makes large.
  std::uint64_t deflectedByLaunch = 0;
};

}  // namespace rift
