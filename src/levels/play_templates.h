#pragma once
// The template library of the play scene: bullets, zones, pickups, effects,
// obstacles, the ship and the enemies, read from assets/templates and checked
// against the tuning tables (every enemy weapon has a row, every difficulty
// the levels name has an enemy).
#include <filesystem>

namespace rift {

struct GameTables;
class TemplateLibrary;

// Registers every kind, reads `folder` and checks it; the first fault is a
// DataError naming the file, the entry and the field. `tables` must outlive
// the library (the enemy builder reads the weapon table).
void LoadPlayTemplates(TemplateLibrary& library, const GameTables& tables, const std::filesystem::path& folder);

// The game's library, loaded from the assets with the boot tables on first
// use; it lives until the program ends. Throws DataError on the first use
// when the data is bad (the program calls it at start-up to stop early).
const TemplateLibrary& PlayTemplates();

}  // namespace rift
