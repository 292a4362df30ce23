#pragma once
// The game side of start-up, called by the program before the first frame,
// and the objects the home scene needs from it.
#include <memory>
#include <string>

namespace rift {

class World;
struct GameTables;

// Chooses the save store folder (`dataDirOption`, else RIFTSHOT_DATA_DIR,
// else the user's data folder), loads and checks the tuning tables from the
// assets, and arranges the saves at suspension and on SIGINT/SIGTERM.
// Returns an empty string on success, else a message for the user: start-up
// must stop.
std::string BootGame(World& world, const std::string& dataDirOption);

// The tables loaded by BootGame; loaded from the assets on first use when the
// boot did not run (tests that build the home scene directly).
std::shared_ptr<const GameTables> BootTables();

// Adds to the home scene, after its update hub: the configuration centre,
// then the component whose creation starts the game root.
void AddHomeSceneObjects(World& world);

}  // namespace rift
