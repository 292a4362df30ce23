#pragma once
#include "app/options.h"

namespace rift {

// Builds the world, registers the scenes, chooses the back-end and runs.
// Returns the process exit code.
int RunApp(const Options& options);

bool HasDisplay();

}  // namespace rift
