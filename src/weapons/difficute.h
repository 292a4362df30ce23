#pragma once
// How hard an enemy is; the pool manager sorts enemy templates by it and
// waves ask for enemies by it.
#include <cstdint>

#include "frame/enum_names.h"

namespace rift {

enum class Difficute : std::int32_t { 低 = 0, 中 = 1, 高 = 2, boss = 3 };

template <>
struct EnumNames<Difficute> {
  static constexpr std::array<std::string_view, 4> names{"低", "中", "高", "boss"};
};

}  // namespace rift
