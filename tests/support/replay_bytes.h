#pragma once
// Pieces of recordings written by hand, for tests that feed the reader what
// no writer would: varints, length-prefixed blocks, JSON nested deep.
#include <cstdint>
#include <string>

namespace rift::testing {

inline std::string Varint(std::uint64_t v) {
  std::string out;
  for (; v >= 0x80; v >>= 7) out.push_back(static_cast<char>((v & 0x7F) | 0x80));
  out.push_back(static_cast<char>(v));
  return out;
}
inline std::string Block(const std::string& bytes) { return Varint(bytes.size()) + bytes; }
inline std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }
// The end mark: frames run, and the closing text.
inline std::string EndMark(std::uint64_t frames, const std::string& closing) {
  return std::string(1, '\x11') + Varint(frames) + Block(closing);
}

}  // namespace rift::testing
