#pragma once
// The zones the pool manager hands out by name.
#include <cstdint>

#include "frame/enum_names.h"

namespace rift {

enum class ZoneName : std::int32_t { 炸弹 = 0, 加速 = 1, 减速 = 2 };

template <>
struct EnumNames<ZoneName> {
  static constexpr std::array<std::string_view, 3> names{"炸弹", "加速", "减速"};
};

}  // namespace rift
