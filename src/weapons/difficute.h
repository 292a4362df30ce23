#pragma once
// How hard an enemy is; the pool manager sorts enemy templates by it and
// waves ask for enemies by it. The level table declares it (its waves name a
// difficulty), so there is one type for both.
#include "frame/tables/level_table.h"
