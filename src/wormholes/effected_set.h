#pragma once
// The set of objects a deflect wormhole has already turned in this life.
// A stream of bullets runs through one wormhole, so membership must stay
// cheap however many it has seen: an open-addressed table of pointers,
// emptied in one step by moving to a new generation, and grown (the only
// allocation) when it reaches a new peak.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rift {

class IWormholeEffectable;

class EffectedSet {
 public:
  EffectedSet() { slots_.resize(64); }

  bool Contains(const IWormholeEffectable* e) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Hash(e) & mask;; i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (s.generation != generation_) return false;
      if (s.object == e) return true;
    }
  }
  // Adds `e` unless it is there already.
  void Insert(const IWormholeEffectable* e) {
    if (Contains(e)) return;
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    Place(e);
  }
  void Clear() {
    count_ = 0;
    if (++generation_ == 0) {  // wrapped: forget every stamp for real
      for (Slot& s : slots_) s = Slot{};
      generation_ = 1;
    }
  }
  std::size_t size() const { return count_; }

 private:
  struct Slot {
    const IWormholeEffectable* object = nullptr;
    std::uint32_t generation = 0;
  };
  static std::size_t Hash(const IWormholeEffectable* e) {
    auto v = reinterpret_cast<std::uintptr_t>(e);
    return static_cast<std::size_t>((v >> 4) * 0x9E3779B97F4A7C15ull >> 16);
  }
  void Place(const IWormholeEffectable* e) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Hash(e) & mask;
    while (slots_[i].generation == generation_) i = (i + 1) & mask;
    slots_[i] = Slot{e, generation_};
    ++count_;
  }
  void Grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.resize(old.size() * 2);
    const std::uint32_t live = generation_;
    count_ = 0;
    for (const Slot& s : old)
      if (s.generation == live) Place(s.object);
  }

  std::vector<Slot> slots_;
  std::uint32_t generation_ = 1;
  std::size_t count_ = 0;
};

}  // namespace rift
