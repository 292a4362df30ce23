#pragma once
// A set of small indices as bits, for the frame loop's lists of components
// to visit: a loop over the set costs one word per 64 slots plus the members,
// so thousands of inactive pooled objects cost next to nothing.
//
// `ForEach` visits members in increasing order and re-reads the set after
// every call, so a visit may add or remove members: one added past the
// current index is visited in the same pass, one removed before its turn is
// not, exactly as a loop over a list that checks each element would behave.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rift {

class SlotSet {
 public:
  void Resize(std::size_t slots) { words_.resize((slots + 63) / 64, 0); }
  void Set(std::size_t i, bool on) {
    const std::uint64_t bit = std::uint64_t{1} << (i & 63);
    std::uint64_t& w = words_[i >> 6];
    w = on ? (w | bit) : (w & ~bit);
  }
  bool Has(std::size_t i) const { return (words_[i >> 6] >> (i & 63)) & 1; }
  // Empties slots [from, end).
  void ClearFrom(std::size_t from) {
    std::size_t w = from >> 6;
    if (w < words_.size() && (from & 63)) words_[w++] &= (std::uint64_t{1} << (from & 63)) - 1;
    for (; w < words_.size(); ++w) words_[w] = 0;
  }

  template <class F>
  void ForEach(F&& visit) const {
    ForEachFrom(0, visit);
  }
  // The same, for the members from slot `from` on.
  template <class F>
  void ForEachFrom(std::size_t from, F&& visit) const {
    for (std::size_t w = from >> 6; w < words_.size(); ++w) {
      std::uint64_t bits = words_[w];
      if (w == from >> 6) bits &= ~std::uint64_t{0} << (from & 63);
      while (bits) {
        const int b = std::countr_zero(bits);
        visit(w * 64 + static_cast<std::size_t>(b));
        // Members past this one, as they are now.
        bits = w < words_.size() ? words_[w] & ((~std::uint64_t{0} << b) << 1) : 0;
      }
    }
  }

 private:
  std::vector<std::uint64_t> words_;
};

}  // namespace rift
