#include "platform/physics/contact_pair.h"

#include "platform/physics/grow_buffer.h"

#include <algorithm>
#include <array>
#include <bit>

namespace rift {
namespace {
constexpr int kDigitBits = 11;
constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
// Contact ids are 32 bits, so a packed pair key has at most 64.
constexpr std::size_t kMaxDigits = (64 + kDigitBits - 1) / kDigitBits;
// Below this many pairs the histogram set-up costs more than it saves.
constexpr std::size_t kRadixThreshold = 96;

bool Same(const ContactPair& a, const ContactPair& b) { return a.idLo == b.idLo && a.idHi == b.idHi; }

// Least significant digit first over a key packed to as few bits as the
// largest id needs, skipping digits that are equal for every pair.
void RadixSort(std::vector<ContactPair>& pairs, std::vector<ContactPair>& scratch) {
  const std::size_t n = pairs.size();
  std::uint32_t maxId = 0;
  for (const ContactPair& p : pairs) maxId = std::max(maxId, p.idHi);
  const int idBits = std::max(1, static_cast<int>(std::bit_width(maxId)));
  auto packed = [idBits](const ContactPair& p) { return (std::uint64_t{p.idLo} << idBits) | p.idHi; };

  GrowTo(scratch, n);
  ContactPair* src = pairs.data();
  ContactPair* dst = scratch.data();
  // Every digit's histogram in one read of the pairs: a digit's counts do not
  // depend on the order earlier passes leave the pairs in.
  const int digits = (2 * idBits + kDigitBits - 1) / kDigitBits;
  std::array<std::array<std::uint32_t, kBuckets>, kMaxDigits> counts;
  for (int d = 0; d < digits; ++d) counts[static_cast<std::size_t>(d)].fill(0);
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint64_t key = packed(src[i]);
    for (int d = 0; d < digits; ++d) ++counts[static_cast<std::size_t>(d)][(key >> (d * kDigitBits)) & (kBuckets - 1)];
  }
  for (int d = 0; d < digits; ++d) {
    const int shift = d * kDigitBits;
    std::array<std::uint32_t, kBuckets>& count = counts[static_cast<std::size_t>(d)];
    if (count[(packed(src[0]) >> shift) & (kBuckets - 1)] == n) continue;
    std::uint32_t sum = 0;
    for (auto& c : count) {
      const std::uint32_t here = c;
      c = sum;
      sum += here;
    }
    for (std::size_t i = 0; i < n; ++i) dst[count[(packed(src[i]) >> shift) & (kBuckets - 1)]++] = src[i];
    std::swap(src, dst);
  }
  if (src != pairs.data()) std::copy(src, src + n, pairs.data());
}
}  // namespace

void SortAndDedupe(std::vector<ContactPair>& pairs, std::vector<ContactPair>& scratch) {
  if (pairs.size() < 2) return;
  if (pairs.size() < kRadixThreshold) {
    std::sort(pairs.begin(), pairs.end(), [](const ContactPair& a, const ContactPair& b) {
      return PairKey(a.idLo, a.idHi) < PairKey(b.idLo, b.idHi);
    });
  } else {
    RadixSort(pairs, scratch);
  }
  pairs.erase(std::unique(pairs.begin(), pairs.end(), Same), pairs.end());
}

}  // namespace rift
