#pragma once
// The play scene "endlessGame": pools, the ship in its arena with the camera
// following it, the obstacles, the level manager, and the screens that frame
// the fight (the plain HUD, level-cleared and game-over screens until the
// full ones replace them).
namespace rift {

class World;

void BuildEndlessGameScene(World& world);

}  // namespace rift
