#pragma once
// Who a character is: a bullet's owner kind and the target kind of the
// hit-point commands.
#include <cstdint>

namespace rift {

enum class CharaType : std::int32_t { none = 0, player = 1, boss = 2, enemy = 3 };

}  // namespace rift
