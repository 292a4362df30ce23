#pragma once
// Small numbers for object tags. A game has a handful of tags and compares
// them on every contact; each distinct tag gets the next number the first
// time it is seen, the same for the whole process, so comparing tags is
// comparing integers and a set of the first 64 tags fits in a mask.
#include <cstdint>
#include <string_view>

namespace rift::TagIds {

using Id = std::uint16_t;
// Every tag past the last number shares this one and is compared by its text.
constexpr Id kOverflow = 0xFFFF;
constexpr int kMaskBits = 64;

// The tag's number, given on first sight.
Id Of(std::string_view tag);

// Bit `id` of a mask, for ids that fit one; 0 otherwise.
constexpr std::uint64_t Bit(Id id) { return id < kMaskBits ? std::uint64_t{1} << id : 0; }

}  // namespace rift::TagIds
