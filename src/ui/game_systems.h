#pragma once
// The shell's part in starting the game: it is the one floor that sees every
// other, so it plugs the game systems into the frame (the buff system and the
// mission board at start-up, a fresh energy system for every run) and the
// buffs' answers into the damage formula. Call it
// once before the root is first touched; calling it again changes nothing.
namespace rift {

void PlugInGameSystems();

}  // namespace rift
