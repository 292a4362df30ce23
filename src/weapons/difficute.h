#pragma once
// "Difficute" is the game's spelling of difficulty. (docs/glossary.md lists every such name.)
//
// How hard an enemy is; the pool manager sorts enemy templates by it and
// waves ask for enemies by it. The level table declares it (its waves name a
// difficulty), so there is one type for both.
#include "frame/tables/level_table.h"
