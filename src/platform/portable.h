#pragma once
// Small stand-ins for library parts that not every standard library the game
// is built with has yet (the browser build's is older than the desktop's):
// both builds use these, so they behave the same everywhere.
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace rift {

// The bits of `from` read as a `To` of the same size.
template <class To, class From>
To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

// Writes the shortest decimal that reads back as `v` into [first, last) and
// returns the end of what was written: plain notation unless the exponent
// form is shorter ("0.1", "100", "1e+06", "-2.5e-05"), "inf", "-inf", "nan".
// Needs up to 16 characters; writes nothing past `last`.
char* ShortestFloatChars(char* first, char* last, float v);

}  // namespace rift
