#pragma once
#include <string_view>

#include "app/options.h"

namespace rift {

class World;

inline constexpr std::string_view kFirstScene = "menu";

// Registers every scene the program can load.
void RegisterScenes(World& world, const Options& options);

}  // namespace rift
