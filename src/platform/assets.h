#pragma once
// Where the game's authored data lives (tables, templates, translations,
// sprites). The program sets it once at start-up; tests point it at the
// source tree.
#include <filesystem>

namespace rift::Assets {

void SetRoot(std::filesystem::path root);
const std::filesystem::path& Root();
// Root() / relative, e.g. Path("tables/weapons.json").
std::filesystem::path Path(const std::filesystem::path& relative);

}  // namespace rift::Assets
