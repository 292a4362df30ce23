#pragma once
// Enumerator names as text, for log lines and authored tables. An enumeration
// opts in by specialising EnumNames with its names in value order (the game's
// enumerations all count up from 0).
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rift {

template <class E>
struct EnumNames;  // static constexpr std::array<std::string_view, N> names;

template <class E>
std::string_view EnumName(E value) {
  const auto& names = EnumNames<E>::names;
  auto i = static_cast<std::size_t>(value);
  return i < names.size() ? names[i] : std::string_view("?");
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  const auto& names = EnumNames<E>::names;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

// "a, b, c": the accepted names, for error messages.
template <class E>
std::string EnumNameList() {
  std::string out;
  for (std::string_view n : EnumNames<E>::names) {
    if (!out.empty()) out += ", ";
    out += n;
  }
  return out;
}

}  // namespace rift
